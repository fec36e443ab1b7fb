/*
 * Turns the task progress record into JSON text and back. Both directions spell out the same key
 * names, so a field renamed on one side only comes back as its default at the next load.
 */
#include "game/meta/rewards/TaskData.h"

#include <nlohmann/json.hpp>

#include "game/meta/rewards/RecordJson.h"

namespace Tolvane {

std::optional<TaskData> TaskData::FromJson(const std::string& text) {
  // With exceptions switched off, bad text parses to a discarded value. That is no object, so it
  // takes the same exit as an array or a bare number.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  TaskData d;
  using RecordJson::Int;
  // The chain stops at the first reader that returns false, and the half-filled d is dropped: a
  // caller gets a whole record or none.
  const bool ok = Int(j, "archPointV", d.archPointV) && Int(j, "playerCurArchieveRank", d.playerCurArchieveRank) &&
                  Int(j, "comulGetCoin", d.comulGetCoin) && Int(j, "getKeyTimes", d.getKeyTimes) &&
                  Int(j, "getRaceFirstTimes", d.getRaceFirstTimes) && Int(j, "maxTopRank", d.maxTopRank) &&
                  Int(j, "signDay", d.signDay) && Int(j, "comSpecialLvNum", d.comSpecialLvNum) &&
                  Int(j, "videoPlayTimes", d.videoPlayTimes) && RecordJson::Ints(j, "curGetTaskIds", d.curGetTaskIds) &&
                  Int(j, "achiBoxStartIndex", d.achiBoxStartIndex) && Int(j, "comStickNum", d.comStickNum) &&
                  Int(j, "comTimeLmitLevelNum", d.comTimeLmitLevelNum);
  if (!ok) return std::nullopt;
  return d;
}

std::string TaskData::ToJson() const {
  nlohmann::ordered_json j;
  j["archPointV"] = archPointV;
  j["playerCurArchieveRank"] = playerCurArchieveRank;
  j["comulGetCoin"] = comulGetCoin;
  j["getKeyTimes"] = getKeyTimes;
  j["getRaceFirstTimes"] = getRaceFirstTimes;
  j["maxTopRank"] = maxTopRank;
  j["signDay"] = signDay;
  j["comSpecialLvNum"] = comSpecialLvNum;
  j["videoPlayTimes"] = videoPlayTimes;
  j["curGetTaskIds"] = curGetTaskIds;
  j["achiBoxStartIndex"] = achiBoxStartIndex;
  j["comStickNum"] = comStickNum;
  j["comTimeLmitLevelNum"] = comTimeLmitLevelNum;
  return j.dump();
}

}  // namespace Tolvane
