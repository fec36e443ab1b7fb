#include "net/base/NetLogMask.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace GameFramework {

namespace {
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

void SkipSpace(std::string_view text, std::size_t& j) {
  while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
}

// JSON written as a text inside JSON: \"name\":\"value\" members.
std::string MaskEscaped(const std::string& text) {
  static const std::string kQuote = "\\\"";
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find(kQuote, i);
    if (open == std::string::npos) break;
    const std::size_t close = text.find(kQuote, open + 2);
    if (close == std::string::npos) break;
    const std::string_view name(text.data() + open + 2, close - open - 2);
    const bool masked = NetLogMask::IsSecretName(name) || NetLogMask::IsIdName(name);
    if (masked && text.compare(close + 2, 3, ":" + kQuote) == 0) {
      const std::size_t start = close + 5, end = text.find(kQuote, start);
      out.append(text, i, start - i);
      out += NetLogMask::MaskValue(std::string_view(text).substr(start, (end == std::string::npos ? text.size() : end) - start));
      i = end == std::string::npos ? text.size() : end;
      continue;
    }
    out.append(text, i, close - i);
    i = close;
  }
  out.append(text, std::min(i, text.size()), std::string::npos);
  return out;
}

bool IsNumberChar(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }
}  // namespace

bool NetLogMask::IsSecretName(std::string_view name) { return EqualsNoCase(name, "token"); }

bool NetLogMask::IsIdName(std::string_view name) {
  for (std::string_view id : {"deviceID", "device", "uid", "userId", "openId", "shortId", "login_uid", "login_usreid"})
    if (EqualsNoCase(name, id)) return true;
  return false;
}

std::string NetLogMask::MaskValue(std::string_view value) { return value.empty() ? std::string() : std::string("***"); }

namespace {
std::string MaskOnce(std::string_view text);
}  // namespace

// A damaged text can pair its quotes anew once a value is masked, showing a
// member the pass before did not see: passes run until nothing changes (a
// bound keeps a hostile text from taking long; each pass only hides more).
std::string NetLogMask::MaskText(std::string_view text) {
  std::string out = MaskOnce(text);
  for (int pass = 0; pass < 16; ++pass) {
    std::string again = MaskOnce(out);
    if (again == out) break;
    out = std::move(again);
  }
  return out;
}

namespace {
std::string MaskOnce(std::string_view text) {
  using GameFramework::NetLogMask;
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // A quoted member name of a secret or an id, a colon, and its value.
    const std::size_t close = text[i] == '"' ? text.find('"', i + 1) : std::string_view::npos;
    if (close != std::string_view::npos) {
      const std::string_view name = text.substr(i + 1, close - i - 1);
      const bool secret = NetLogMask::IsSecretName(name), id = !secret && NetLogMask::IsIdName(name);
      std::size_t j = close + 1;
      SkipSpace(text, j);
      if ((secret || id) && j < text.size() && text[j] == ':') {
        ++j;
        SkipSpace(text, j);
        if (j < text.size() && text[j] == '"') {
          std::size_t k = j + 1;
          std::string value;
          while (k < text.size() && text[k] != '"') {
            if (text[k] == '\\' && k + 1 < text.size()) value += text[k++];
            value += text[k++];
          }
          out.append(text.substr(i, j + 1 - i));
          out += NetLogMask::MaskValue(value);
          if (k < text.size()) out += '"';
          i = k < text.size() ? k + 1 : k;
          continue;
        }
        // An id may be a number: it is shown as the masked text.
        if (id && j < text.size() && IsNumberChar(text[j])) {
          std::size_t k = j;
          while (k < text.size() && IsNumberChar(text[k])) ++k;
          out.append(text.substr(i, j - i));
          out += "\"***\"";
          i = k;
          continue;
        }
      }
      // Not a masked member: the name is copied as it is.
      out.append(text.substr(i, close + 1 - i));
      i = close + 1;
      continue;
    }
    out += text[i++];
  }
  return MaskEscaped(out);
}
}  // namespace

}  // namespace GameFramework
