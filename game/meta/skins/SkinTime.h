#pragma once
// Whole seconds between two millisecond stamps, for the skin cool-downs.

#include <climits>
#include <cstdint>

namespace Tolvane {

// 64-bit all the way (a 32-bit difference wraps after 24.8 days); a clock
// moved back or less than a second gives 0, a huge gap stays at INT_MAX.
inline int ElapsedWholeSeconds(std::int64_t nowMs, std::int64_t stampMs) {
  const std::int64_t diff = nowMs - stampMs;
  if (diff < 1000) return 0;
  const std::int64_t s = diff / 1000;
  return s > INT_MAX ? INT_MAX : static_cast<int>(s);
}

}  // namespace Tolvane
