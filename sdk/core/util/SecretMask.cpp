#include "sdk/core/util/SecretMask.h"

#include <algorithm>
#include <cctype>

namespace ZanthSDK {

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool IsKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The key that ends right before position `end` (letters, digits, '_').
std::string KeyBefore(const std::string& text, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && IsKeyChar(text[start - 1])) --start;
  return text.substr(start, end - start);
}

}  // namespace

bool SecretMask::IsSecretKey(const std::string& key) {
  const std::string k = Lower(key);
  // The ids of the device and the account are masked as the secrets are.
  return k == "password" || k == "token" || k == "deviceid" || k == "userid" || k == "uid" || k == "openid" ||
         k == "shortid" || k == "login_uid" || k == "login_usreid" || k == "device" || k == "androidid" ||
         k == "uuid";
}

std::string SecretMask::Blank(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // JSON: "key" <spaces> : <spaces> value
    if (c == '"') {
      std::size_t close = text.find('"', i + 1);
      if (close == std::string::npos) break;
      const std::string key = text.substr(i + 1, close - i - 1);
      std::size_t j = close + 1;
      while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
      const bool isKey = j < text.size() && text[j] == ':';
      // A string value may itself be key=value user text.
      out += '"';
      out += isKey ? key : Blank(key);
      out += '"';
      i = close + 1;
      if (isKey && IsSecretKey(key)) {
        ++j;
        while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        out.append(text, i, j - i);
        if (j < text.size() && text[j] == '"') {
          std::size_t k = j + 1;
          while (k < text.size() && text[k] != '"') k += text[k] == '\\' ? 2 : 1;
          out += "\"\"";
          i = std::min(k + 1, text.size());
        } else {
          std::size_t k = j;
          while (k < text.size() && text[k] != ',' && text[k] != '}' && text[k] != ']') ++k;
          out += "\"\"";
          i = k;
        }
      }
      continue;
    }
    // key=value (value up to ',' '}' '&' or the end)
    if (c == '=' && IsSecretKey(KeyBefore(text, i))) {
      out += '=';
      std::size_t k = i + 1;
      while (k < text.size() && text[k] != ',' && text[k] != '}' && text[k] != '&') ++k;
      i = k;
      continue;
    }
    out += c;
    ++i;
  }
  if (i < text.size()) out.append(text, i, std::string::npos);
  return out;
}

}  // namespace ZanthSDK
