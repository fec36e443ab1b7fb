/*
 * Turns the rank record into JSON text and back, and splits its stored competitor strings into
 * fields. FromJson and ToJson must agree on each key. StaticRankInfoParser works on a vector it
 * does not own: ReadDataInfos fills dataList from it, and SaveDataInfos writes the list back, in
 * memory only.
 */
#include "game/meta/ranks/RankData.h"

#include <nlohmann/json.hpp>

#include "framework/CLog.h"
#include "framework/text/TextHelpers.h"
#include "game/meta/rewards/RecordJson.h"

namespace Tolvane {

std::optional<RankData> RankData::FromJson(const std::string& text) {
  // With exceptions off, broken text parses to a discarded value, which is no object and so ends
  // as nullopt.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  RankData d;
  using namespace RecordJson;
  const bool ok = Int(j, "playerCurRank", d.playerCurRank) && Text(j, "curPlayerScore", d.curPlayerScore) &&
                  Int(j, "getDayLimitTimeSpam_Max", d.getDayLimitTimeSpam_Max) &&
                  Int(j, "getDayLimitTimeSpam_Min", d.getDayLimitTimeSpam_Min) && Text(j, "playerName", d.playerName) &&
                  Bool(j, "isHaveChangeName", d.isHaveChangeName) && Texts(j, "staticRankAIName", d.staticRankAIName) &&
                  Texts(j, "staticArchieRankAIName", d.staticArchieRankAIName) &&
                  Int(j, "refreshRankDataTime", d.refreshRankDataTime) &&
                  Int(j, "refreshRankDataTime_Archi", d.refreshRankDataTime_Archi);
  // One failed field rejects the whole record, so a half-filled d does not get out.
  if (!ok) return std::nullopt;
  return d;
}

std::string RankData::ToJson() const {
  nlohmann::ordered_json j;
  j["playerCurRank"] = playerCurRank;
  j["curPlayerScore"] = curPlayerScore;
  j["getDayLimitTimeSpam_Max"] = getDayLimitTimeSpam_Max;
  j["getDayLimitTimeSpam_Min"] = getDayLimitTimeSpam_Min;
  j["playerName"] = playerName;
  j["isHaveChangeName"] = isHaveChangeName;
  j["staticRankAIName"] = staticRankAIName;
  j["staticArchieRankAIName"] = staticArchieRankAIName;
  j["refreshRankDataTime"] = refreshRankDataTime;
  j["refreshRankDataTime_Archi"] = refreshRankDataTime_Archi;
  return j.dump();
}

// "Ann;h1;f2" fills all three fields and "Ann" only the name. ";h1" is left out of dataList, but
// its string stays in the record until SaveDataInfos.
void StaticRankInfoParser::ReadDataInfos() {
  dataList.clear();
  if (!dataStr_) return;
  for (const auto& s : *dataStr_) {
    const auto parts = GameFramework::Text::Split(s, ';');
    StaticRankData d;
    if (parts.size() > 0) d.name = parts[0];
    if (parts.size() > 1) d.headImgName = parts[1];
    if (parts.size() > 2) d.headFrameImgName = parts[2];
    if (d.name.empty()) {
      GameFramework::CLog::Warning("static rank name dropped, it has no name: \"" + s + "\"");
      continue;
    }
    dataList.push_back(std::move(d));
  }
}

// A name must hold no ';': "Ann;B" would read back as name "Ann" with head "B".
void StaticRankInfoParser::SaveDataInfos() {
  if (!dataStr_) return;
  dataStr_->clear();
  for (const auto& d : dataList) dataStr_->push_back(d.name + ";" + d.headImgName + ";" + d.headFrameImgName);
}

}  // namespace Tolvane
