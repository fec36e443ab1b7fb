#include "net/base/NetLogMask.h"

#include <cctype>

namespace GameFramework {

namespace {
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

bool NetLogMask::IsSecretName(std::string_view name) { return EqualsNoCase(name, "token"); }

std::string NetLogMask::MaskValue(std::string_view value) { return value.empty() ? std::string() : std::string("***"); }

std::string NetLogMask::MaskText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // A quoted name "token" (any case) followed by a colon and a string value.
    if (text[i] == '"' && i + 7 <= text.size() && EqualsNoCase(text.substr(i + 1, 5), "token") && text[i + 6] == '"') {
      std::size_t j = i + 7;
      while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
      if (j < text.size() && text[j] == ':') {
        ++j;
        while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        if (j < text.size() && text[j] == '"') {
          std::size_t k = j + 1;
          std::string value;
          while (k < text.size() && text[k] != '"') {
            if (text[k] == '\\' && k + 1 < text.size()) value += text[k++];
            value += text[k++];
          }
          out.append(text.substr(i, j + 1 - i));
          out += MaskValue(value);
          if (k < text.size()) out += '"';
          i = k < text.size() ? k + 1 : k;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace GameFramework
