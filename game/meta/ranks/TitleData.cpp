/*
 * Converts the title record to and from JSON, and the earn dates to and from the strings kept
 * inside it. FromJson accepts a record whole or not at all. Dates are edited in the parser's map
 * and reach the record only through SaveDataInfos, which therefore has to run before ToJson.
 */
#include "game/meta/ranks/TitleData.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "framework/text/TextHelpers.h"
#include "game/meta/rewards/RecordJson.h"

namespace Tolvane {

namespace {
// The whole part must be a number that fits an int: "12" gives 12, while "12a", an empty part or
// an overflow gives 0.
int PartOr0(const std::vector<std::string>& parts, size_t i) {
  if (i >= parts.size()) return 0;
  int v = 0;
  const auto& s = parts[i];
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() ? v : 0;
}
}  // namespace

std::optional<TitleData> TitleData::FromJson(const std::string& text) {
  // With exceptions off, bad text yields a discarded value, which fails the object test below.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  TitleData d;
  using namespace RecordJson;
  const bool ok = Int(j, "curUseTitleID", d.curUseTitleID) && Int(j, "changeNameCount", d.changeNameCount) &&
                  Int(j, "getCoinNum", d.getCoinNum) && Int(j, "signDayNum", d.signDayNum) &&
                  Int(j, "videoPlayNum", d.videoPlayNum) &&
                  Ints(j, "noNeedShowRedPointTitleIDs", d.noNeedShowRedPointTitleIDs) &&
                  Ints(j, "comLevelNoItem", d.comLevelNoItem) && Texts(j, "getTitleDateRecord", d.getTitleDateRecord);
  if (!ok) return std::nullopt;
  return d;
}

// The keys must match those FromJson reads.
std::string TitleData::ToJson() const {
  nlohmann::ordered_json j;
  j["curUseTitleID"] = curUseTitleID;
  j["changeNameCount"] = changeNameCount;
  j["getCoinNum"] = getCoinNum;
  j["signDayNum"] = signDayNum;
  j["videoPlayNum"] = videoPlayNum;
  j["noNeedShowRedPointTitleIDs"] = noNeedShowRedPointTitleIDs;
  j["comLevelNoItem"] = comLevelNoItem;
  j["getTitleDateRecord"] = getTitleDateRecord;
  return j.dump();
}

void GetTitleDataParser::ReadDataInfos() {
  dataDir.clear();
  if (!dataStr_) return;
  for (const auto& s : *dataStr_) {
    const auto parts = GameFramework::Text::Split(s, '_');
    const int id = PartOr0(parts, 0);
    if (id == 0) continue;
    // "101003_2024_5_7" is stored under 101003 as year 2024, month 5, day 7.
    dataDir[id] = DataInfo{PartOr0(parts, 1), PartOr0(parts, 2), PartOr0(parts, 3)};
  }
}

// Rewrites the list from the map in ascending id order, so strings that ReadDataInfos skipped or
// replaced are dropped.
void GetTitleDataParser::SaveDataInfos() {
  if (!dataStr_) return;
  dataStr_->clear();
  for (const auto& [id, d] : dataDir)
    dataStr_->push_back(std::to_string(id) + "_" + std::to_string(d.year) + "_" + std::to_string(d.month) + "_" +
                        std::to_string(d.day));
}

}  // namespace Tolvane
