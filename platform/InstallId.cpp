#include "platform/InstallId.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "engine/core/DamagedCopy.h"
#include "engine/core/Debug.h"
#include "engine/core/StoredFile.h"

namespace platform {

namespace {
constexpr size_t kHexDigits = 32;

std::map<std::string, std::string>& Known() {
  static std::map<std::string, std::string> known;
  return known;
}

bool IsHex(const std::string& s) {
  if (s.size() != kHexDigits) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string Draw() {
  std::random_device device;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (size_t i = 0; i < kHexDigits; ++i) hex += kDigits[device() & 15u];
  return hex;
}

// The 32 hex digits of the install, read or drawn.
const std::string& Bits(const std::string& file) {
  auto it = Known().find(file);
  if (it != Known().end()) return it->second;
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::string text(64, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    const std::string prefix = "desktop-";
    if (text.size() == prefix.size() + kHexDigits + 1 && text.rfind(prefix, 0) == 0 && text.back() == '\n' &&
        IsHex(text.substr(prefix.size(), kHexDigits)))
      return Known()[file] = text.substr(prefix.size(), kHexDigits);
    engine::Debug::LogWarning("desktop-java: the device id in " + file + " is damaged; a new one is drawn");
    // Without its copy the file stays, and this run keeps the id it drew to itself.
    if (engine::DamagedCopy::Keep(file) == engine::DamagedCopy::Result::Failed) return Known()[file] = Draw();
  }
  const std::string hex = Draw();
  engine::StoredFile::Replace(file, "desktop-" + hex + "\n");
  return Known()[file] = hex;
}
}  // namespace

std::string InstallId::DeviceId(const std::string& file) { return "desktop-" + Bits(file); }

std::string InstallId::Uuid(const std::string& file) {
  std::string h = Bits(file);
  h[12] = '4';                                                        // version 4
  h[16] = "89ab"[std::stoi(std::string(1, h[16]), nullptr, 16) & 3];  // the variant
  return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" + h.substr(20);
}

void InstallId::Forget() { Known().clear(); }

}  // namespace platform
