/*
 * Sets, tests and stores a one-day time window as JSON. SetToday derives both bounds from a single
 * date, and FromJson accepts a record only when both bounds can be read.
 */
#include "game/meta/rewards/offers/DayWindow.h"

#include <nlohmann/json.hpp>

#include "game/level/modes/ModeTime.h"
#include "game/meta/rewards/RecordJson.h"

namespace Tolvane {

void EvDayRewardData::SetToday() {
  // Read once, so that both bounds fall on the same day even if midnight passes between the two
  // calls.
  const auto today = ModeTime::NowDate();
  getDayLimitTimeSpam_Min = ModeTime::DayStart(today);
  getDayLimitTimeSpam_Max = ModeTime::DayEnd(today);
}

bool EvDayRewardData::Read(const nlohmann::json& j) {
  return j.is_object() && RecordJson::Int(j, "getDayLimitTimeSpam_Max", getDayLimitTimeSpam_Max) &&
         RecordJson::Int(j, "getDayLimitTimeSpam_Min", getDayLimitTimeSpam_Min);
}

void EvDayRewardData::Write(nlohmann::json& j) const {
  j["getDayLimitTimeSpam_Max"] = getDayLimitTimeSpam_Max;
  j["getDayLimitTimeSpam_Min"] = getDayLimitTimeSpam_Min;
}

std::optional<EvDayRewardData> EvDayRewardData::FromJson(const std::string& text) {
  // With exceptions switched off, malformed text yields a discarded value, which becomes nullopt
  // below.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  EvDayRewardData d;
  if (j.is_discarded() || !d.Read(j)) return std::nullopt;
  return d;
}

std::string EvDayRewardData::ToJson() const {
  nlohmann::json j;
  Write(j);
  return j.dump();
}

}  // namespace Tolvane
