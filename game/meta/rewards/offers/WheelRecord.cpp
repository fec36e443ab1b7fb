/*
 * Turns the wheel's record into JSON and back, and settles its countdown over time away. StampAway
 * and TakeAwayTime work as a pair: the first notes the moment of leaving, the second takes off the
 * seconds since then and clears the stamp, so one absence is counted once.
 */
#include "game/meta/rewards/offers/WheelRecord.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/level/modes/ModeTime.h"
#include "game/meta/rewards/RecordJson.h"

namespace Tolvane {

void WheelEvDayRewardData::StampAway(std::int64_t now) {
  if (wheelRewardTimeCount >= 1) lastExitTimeSpan = now;
}

bool WheelEvDayRewardData::TakeAwayTime(std::int64_t now) {
  if (wheelRewardTimeCount < 1 || lastExitTimeSpan == 0) return false;
  const std::int64_t away = ModeTime::SecondsBetween(lastExitTimeSpan, now);
  // With 600 seconds left, 45 away leave 555 and 900 away leave 0. The clamp is done in 64 bits,
  // before the value is narrowed to int.
  wheelRewardTimeCount = static_cast<int>(std::max<std::int64_t>(0, wheelRewardTimeCount - away));
  lastExitTimeSpan = 0;
  return true;
}

std::optional<WheelEvDayRewardData> WheelEvDayRewardData::FromJson(const std::string& text) {
  const auto j = nlohmann::json::parse(text, nullptr, false);
  WheelEvDayRewardData d;
  // All or nothing: broken JSON or a single refused field gives nullopt instead of a half-filled
  // record.
  if (j.is_discarded() || !d.Read(j) || !RecordJson::Ints(j, "wheelRewards", d.wheelRewards) ||
      !RecordJson::Int(j, "isCanFreeGet", d.isCanFreeGet) ||
      !RecordJson::Int(j, "canVideoGetCount", d.canVideoGetCount) ||
      !RecordJson::Int(j, "wheelRewardTimeCount", d.wheelRewardTimeCount) ||
      !RecordJson::Int(j, "lastExitTimeSpan", d.lastExitTimeSpan))
    return std::nullopt;
  d.wheelRewardTimeCount = std::max(0, d.wheelRewardTimeCount);
  return d;
}

std::string WheelEvDayRewardData::ToJson() const {
  nlohmann::json j;
  // The base part writes its own fields first. The keys below must match those in FromJson, or a
  // saved record is not read back as it was.
  Write(j);
  j["wheelRewards"] = wheelRewards;
  j["isCanFreeGet"] = isCanFreeGet;
  j["canVideoGetCount"] = canVideoGetCount;
  j["wheelRewardTimeCount"] = wheelRewardTimeCount;
  j["lastExitTimeSpan"] = lastExitTimeSpan;
  return j.dump();
}

}  // namespace Tolvane
