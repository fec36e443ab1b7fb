#pragma once
// Outside text that becomes part of a file name or path (game names, pack
// names) must be a plain name: letters, digits, '_', '-' and '.', not empty,
// and neither "." nor "..".

#include <string>

namespace ZanthSDK {

class PlainName {
 public:
  static bool Is(const std::string& name);
};

}  // namespace ZanthSDK
