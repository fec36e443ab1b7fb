#include "sdk/core/util/PlainName.h"

#include <cctype>

namespace ZanthSDK {

bool PlainName::Is(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 128) return false;
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

}  // namespace ZanthSDK
