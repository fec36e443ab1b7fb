#pragma once
// The saved record of the triple pour-speed offer.

#include <cstdint>
#include <optional>
#include <string>

namespace Tolvane {

struct ThreeRatioUIData {
  std::int32_t curTimeCount = 0;  // seconds left of the timed speed-up
  std::int64_t lastTimeSpan = 0;  // ms stamp when the count-down was suspended; 0 = not
  bool isUnlock = false;
  std::int32_t curRatio = 1;      // a stored 0 reads as 1

  // nullopt when the text is no record; a missing field keeps its default.
  static std::optional<ThreeRatioUIData> FromJson(const std::string& text);
  std::string ToJson() const;
};

}  // namespace Tolvane
