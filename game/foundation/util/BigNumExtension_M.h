#pragma once
// A large-number display text with its unit suffix turned back into the
// digits of its value in hundredths (the form big amounts are stored in).

#include <string>

namespace Tolvane {

class BigNumExtension_M {
 public:
  // The unit's size is the `mag` of its row in the large-number table; a unit
  // without a row counts as none.
  static std::string GetLargeNumStr(const std::string& text);
};

}  // namespace Tolvane
