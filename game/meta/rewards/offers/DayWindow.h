#pragma once
// The day whose every-day reward is used up: while now lies inside
// [Min, Max] nothing is offered. A clock set back before Min counts as a new day.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Tolvane {

struct EvDayRewardData {
  std::int64_t getDayLimitTimeSpam_Max = 0;  // 23:59:59 of the used day
  std::int64_t getDayLimitTimeSpam_Min = 0;  // 00:00:00 of that day

  bool Inside(std::int64_t now) const { return getDayLimitTimeSpam_Min <= now && now <= getDayLimitTimeSpam_Max; }
  bool Unset() const { return getDayLimitTimeSpam_Min == 0 || getDayLimitTimeSpam_Max == 0; }
  // The window moves to the day of now.
  void SetToday();

  static std::optional<EvDayRewardData> FromJson(const std::string& text);
  std::string ToJson() const;
  bool Read(const nlohmann::json& j);
  void Write(nlohmann::json& j) const;
};

}  // namespace Tolvane
