#pragma once

#include <string_view>
#include <vector>

namespace Tolvane {

// The small text readers of the level, step and board strings.
class BoardText {
 public:
  // Optional spaces around an optionally signed run of decimal digits that fits
  // in 32 bits. Anything else fails.
  static bool TryParseInt(std::string_view text, int& value);

  // Splits at every separator; empty pieces are kept.
  static std::vector<std::string_view> SplitText(std::string_view text, char separator);
};

}  // namespace Tolvane
