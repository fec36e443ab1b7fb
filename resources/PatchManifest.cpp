#include "resources/PatchManifest.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "framework/CLog.h"
#include "framework/text/TextHelpers.h"

namespace GameFramework {

namespace {

using GameFramework::Text::Split;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Decimal with optional surrounding white space and sign, as the list's numbers are written.
template <class T>
T ParseNumber(const std::string& field, const char* what) {
  std::size_t b = 0, e = field.size();
  while (b < e && IsSpace(field[b])) ++b;
  while (e > b && IsSpace(field[e - 1])) --e;
  if (b < e && field[b] == '+') ++b;
  T value{};
  auto r = std::from_chars(field.data() + b, field.data() + e, value);
  if (b == e || r.ec != std::errc() || r.ptr != field.data() + e)
    throw std::runtime_error(std::string("Input string was not in a correct format: ") + what + " '" + field + "'");
  return value;
}

}  // namespace

std::string PatchElement::GetFileString() const {
  return EName + "|" + ObfuscatorName + "|" + MD5 + "|" + std::to_string(Size) + "|" + std::to_string(Version);
}

PatchManifest::PatchManifest(const std::string& text) {
  if (text.empty()) {
    CLog::AssetBundlesLog("清单文件为空");
    return;
  }
  auto lines = Split(text, '\n');
  auto header = Split(lines[0], '|');
  ResourceVersion = ParseNumber<std::int32_t>(header[0], "ResourceVersion");
  if (header.size() >= 4) {
    IsEncrypAB = true;
    randomSeed_ = header[3];
  }
  if (header.size() < 2) throw std::runtime_error("Index was outside the bounds of the array: bundle list header");
  ResourceVersionData = header[1];
  for (std::size_t i = 1; i < lines.size(); ++i) ParseLine(lines[i]);
}

void PatchManifest::ParseLine(const std::string& line) {
  auto f = Split(line, '|');
  if (f.size() <= 3) return;
  if (!IsSafeStoredName(f[1])) {
    // The stored name becomes a file path: refuse anything outside the packer's alphabet.
    CLog::Error("清单条目的文件名不合法，已忽略：[" + f[0] + "] [" + f[1] + "]");
    return;
  }
  PatchElement e;
  e.EName = f[0];
  e.ObfuscatorName = f[1];
  e.MD5 = f[2];
  e.Size = ParseNumber<std::uint64_t>(f[3], "Size");
  e.Version = f.size() == 5 ? ParseNumber<std::int32_t>(f[4], "Version") : ResourceVersion;
  if (dic_.count(e.EName))
    throw std::runtime_error("An item with the same key has already been added. Key: " + e.EName);
  dic_.emplace(e.EName, std::move(e));
}

bool PatchManifest::TryGetValue(const std::string& name, PatchElement& element) const {
  auto it = dic_.find(name);
  if (it == dic_.end()) return false;
  element = it->second;
  return true;
}

const PatchElement* PatchManifest::Find(const std::string& name) const {
  auto it = dic_.find(name);
  return it == dic_.end() ? nullptr : &it->second;
}

int PatchManifest::CheckVer(const PatchElement& element) const {
  const PatchElement* mine = Find(element.EName);
  if (!mine || mine->Version < element.Version) return 1;
  if (mine->Version == element.Version) return 0;
  return 2;
}

bool PatchManifest::ContainsByMD5(const PatchElement& element) const {
  const PatchElement* mine = Find(element.EName);
  return mine && mine->MD5 == element.MD5;
}

bool PatchManifest::IsSafeStoredName(std::string_view name) {
  if (name.empty() || name.size() > 1024) return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                c == '.';
      if (!ok) return false;
    }
    start = end + 1;
  }
  return true;
}

}  // namespace GameFramework
