#include "debug/core/SecretMask.h"

#include <array>
#include <cctype>
#include <string_view>

namespace GameFramework {

namespace {
constexpr std::array<std::string_view, 10> kKeys = {"token",  "password", "passwd",  "secret",     "authorization",
                                                    "api_key", "apikey",   "api-key", "sessionid", "session_id"};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool MatchAt(const std::string& s, size_t at, std::string_view key) {
  if (at + key.size() > s.size()) return false;
  for (size_t i = 0; i < key.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[at + i])) != key[i]) return false;
  return true;
}

// Where the value after a key starts (its separator and any quote skipped),
// or npos when the key is not followed by one.
size_t ValueStart(const std::string& s, size_t at, bool& quoted) {
  size_t i = at;
  // The key may end in more word characters ("accessToken", "token_type" are
  // keys too; a longer word such as "tokens" is not a key/value pair unless a
  // separator follows).
  while (i < s.size() && IsWordChar(s[i])) ++i;
  if (i < s.size() && s[i] == '"') ++i;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i >= s.size() || (s[i] != ':' && s[i] != '=')) return std::string::npos;
  ++i;
  while (i < s.size() && s[i] == ' ') ++i;
  quoted = i < s.size() && s[i] == '"';
  if (quoted) ++i;
  return i;
}
}  // namespace

std::string MaskSecrets(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    bool hit = false;
    for (std::string_view key : kKeys) {
      if (!MatchAt(text, i, key)) continue;
      bool quoted = false;
      const size_t v = ValueStart(text, i + key.size(), quoted);
      if (v == std::string::npos) continue;
      size_t end = v;
      if (quoted) {
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' && end + 1 < text.size() ? 2 : 1;
      } else {
        // "Bearer abc" keeps its scheme word masked with the rest.
        while (end < text.size() && text[end] != ',' && text[end] != '&' && text[end] != ';' && text[end] != '}' &&
               text[end] != '\n' && text[end] != '\r' && !(text[end] == ' ' && end > v && text.compare(v, 7, "Bearer ") != 0))
          ++end;
      }
      if (end == v) continue;  // nothing to hide
      out.append(text, i, v - i);
      out += "***";
      i = end;
      hit = true;
      break;
    }
    if (!hit) out += text[i++];
  }
  return out;
}

}  // namespace GameFramework
