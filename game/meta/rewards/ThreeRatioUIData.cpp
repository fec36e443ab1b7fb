/*
 * Turns the speed-up record into JSON text and back, with the same four keys on both sides.
 */
#include "game/meta/rewards/ThreeRatioUIData.h"

#include <nlohmann/json.hpp>

#include "game/meta/rewards/RecordJson.h"

namespace Tolvane {

std::optional<ThreeRatioUIData> ThreeRatioUIData::FromJson(const std::string& text) {
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  ThreeRatioUIData d;
  using namespace RecordJson;
  // The first reader that returns false ends the chain, and d is dropped with whatever it had
  // taken in, so no partly read record gets out.
  if (!Int(j, "curTimeCount", d.curTimeCount) || !Int(j, "lastTimeSpan", d.lastTimeSpan) ||
      !Int(j, "curRatio", d.curRatio) || !Bool(j, "isUnlock", d.isUnlock))
    return std::nullopt;
  if (d.curRatio == 0) d.curRatio = 1;
  return d;
}

std::string ThreeRatioUIData::ToJson() const {
  nlohmann::ordered_json j;
  j["curTimeCount"] = curTimeCount;
  j["lastTimeSpan"] = lastTimeSpan;
  j["isUnlock"] = isUnlock;
  j["curRatio"] = curRatio;
  return j.dump();
}

}  // namespace Tolvane
