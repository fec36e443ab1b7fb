/*
 * Keeps the gift offer's record: reads and writes it as JSON, fills in its packs, and decides when
 * an offer starts and ends. SpecialGiftOffer works on the caller's record by reference, so changes
 * show there at once and the record must outlive it. The rules turn on isStart: Start sets it, and
 * CatchUp, Tick and SellOut clear it by time or by sale. The current time comes in as an argument,
 * so the rules read no clock themselves.
 */
#include "game/meta/rewards/offers/SpecialGiftOffer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/level/modes/ModeTime.h"
#include "game/meta/rewards/RecordJson.h"

namespace Tolvane {

namespace {

// A null row is accepted and leaves the defaults, which CheckPack later treats as not drawn.
// Anything else that is not an object fails, and with it the whole record.
bool ReadRow(const nlohmann::json& j, SpecialGiftConfig& r) {
  if (j.is_null()) return true;
  return j.is_object() && RecordJson::Int(j, "id", r.id) && RecordJson::Ints(j, "gift1", r.gift1) &&
         RecordJson::Ints(j, "gift2", r.gift2) && RecordJson::Ints(j, "gift3", r.gift3) &&
         RecordJson::Int(j, "giftNum", r.giftNum) && RecordJson::Int(j, "GiftType", r.GiftType) &&
         RecordJson::Int(j, "GiftPrice", r.GiftPrice);
}

nlohmann::json WriteRow(const SpecialGiftConfig& r) {
  return {{"id", r.id},         {"gift1", r.gift1},       {"gift2", r.gift2},        {"gift3", r.gift3},
          {"giftNum", r.giftNum}, {"GiftType", r.GiftType}, {"GiftPrice", r.GiftPrice}};
}

// A row with id 0 and giftNum 0 was never drawn and is filled without a log line. One with id 7
// and giftNum 5 is logged, then replaced. If the list is empty the row stays unusable, and the
// next call tries again.
void CheckPack(SpecialGiftConfig& row, const SpecialGiftList& list, const char* what) {
  if (SpecialGiftRowUsable(row)) return;
  const bool drawn = row.id != 0 || row.giftNum != 0;
  if (drawn)
    GameFramework::CLog::Error(std::string("特惠礼包存档的") + what + "礼包无效(id " + std::to_string(row.id) +
                             ")，改用随机礼包");
  row = RandomSpecialGiftRow(list);
}

}  // namespace

std::optional<SpecialGiftUIData> SpecialGiftUIData::FromJson(const std::string& text) {
  // Parsing with exceptions off turns broken text into a discarded value, so a damaged save ends
  // in nullopt, not in a throw.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  SpecialGiftUIData d;
  const auto row = [&](const char* key, SpecialGiftConfig& r) {
    auto it = j.find(key);
    return it == j.end() || ReadRow(*it, r);
  };
  if (!RecordJson::Int(j, "curTimeCount", d.curTimeCount) || !RecordJson::Int(j, "lastTimeSpan", d.lastTimeSpan) ||
      !RecordJson::Int(j, "startTimeSpan", d.startTimeSpan) || !RecordJson::Int(j, "rePlayTime", d.rePlayTime) ||
      !row("specialGiftConfig_coin", d.specialGiftConfig_coin) || !row("specialGiftConfig_Ad", d.specialGiftConfig_Ad) ||
      !RecordJson::Int(j, "startLevel", d.startLevel) || !RecordJson::Int(j, "startLimitLevel", d.startLimitLevel) ||
      !RecordJson::Bool(j, "isStart", d.isStart) || !RecordJson::Bool(j, "isSellOut1", d.isSellOut1) ||
      !RecordJson::Bool(j, "isSellOut2", d.isSellOut2) || !RecordJson::Bool(j, "isActiveLevel", d.isActiveLevel))
    return std::nullopt;
  d.curTimeCount = std::max(0, d.curTimeCount);
  return d;
}

std::string SpecialGiftUIData::ToJson() const {
  nlohmann::json j;
  j["curTimeCount"] = curTimeCount;
  j["lastTimeSpan"] = lastTimeSpan;
  j["startTimeSpan"] = startTimeSpan;
  j["rePlayTime"] = rePlayTime;
  j["specialGiftConfig_coin"] = WriteRow(specialGiftConfig_coin);
  j["specialGiftConfig_Ad"] = WriteRow(specialGiftConfig_Ad);
  j["startLevel"] = startLevel;
  j["startLimitLevel"] = startLimitLevel;
  j["isStart"] = isStart;
  j["isSellOut1"] = isSellOut1;
  j["isSellOut2"] = isSellOut2;
  j["isActiveLevel"] = isActiveLevel;
  return j.dump();
}

// Only the first giftNum boosters are checked: with giftNum 2, gift3 may hold anything. The range
// test comes first because it also keeps the loop inside the array of three.
bool SpecialGiftRowUsable(const SpecialGiftConfig& row) {
  if (row.giftNum < 1 || row.giftNum > 3 || row.GiftPrice < 0) return false;
  const std::vector<int>* gifts[] = {&row.gift1, &row.gift2, &row.gift3};
  for (int k = 0; k < row.giftNum; ++k)
    if (gifts[k]->size() != 2) return false;
  return true;
}

// Picks by position, not by key, so gaps between the map's keys do no harm. The row is copied, and
// a null entry gives an empty row.
SpecialGiftConfig RandomSpecialGiftRow(const SpecialGiftList& list) {
  if (list.empty()) return {};
  const int n = GameFramework::RandomHelper::Random(0, static_cast<int>(list.size()) - 1);
  auto it = std::next(list.begin(), n);
  return it->second ? *it->second : SpecialGiftConfig{};
}

SpecialGiftUIData NewSpecialGiftRecord(const SpecialGiftSettings& s) {
  SpecialGiftUIData d;
  d.startLevel = d.startLimitLevel = s.startLevel;
  return d;
}

void CheckSpecialGiftPacks(SpecialGiftUIData& d, const SpecialGiftList& coin, const SpecialGiftList& ad) {
  CheckPack(d.specialGiftConfig_coin, coin, "金币");
  CheckPack(d.specialGiftConfig_Ad, ad, "视频");
}

// With 600 seconds left, 250 away leave 350 and the offer runs on; 700 away are cut to 0 and end
// it. lastTimeSpan is not moved here, so call this once for each pause.
bool SpecialGiftOffer::CatchUp(std::int64_t now) {
  const std::int64_t away = ModeTime::SecondsBetween(d_.lastTimeSpan, now);
  d_.curTimeCount = static_cast<int>(std::max<std::int64_t>(0, d_.curTimeCount - away));
  if (d_.curTimeCount > 0) return true;
  d_.isStart = false;
  return false;
}

bool SpecialGiftOffer::CheckActivity(std::int64_t now, int level, bool popQueueEmpty) {
  if (d_.isStart) return false;
  // A record that never started counts as having waited the full interval, so the first offer
  // depends on levels alone.
  const std::int64_t since =
      d_.startTimeSpan == 0 ? s_.intervalTime : ModeTime::SecondsBetween(d_.startTimeSpan, now);
  if (since < s_.intervalTime) return false;
  if (level >= d_.startLevel) {
    // A busy queue puts the offer off by a level: at level 10 the threshold becomes 11, and an
    // interval of 5 is later added to that.
    if (!popQueueEmpty) {
      d_.startLevel = level + 1;
      return false;
    }
    Start(now);
    // The step is added to the threshold, not to the level reached: from 10 with an interval of 5
    // it becomes 15, even if the player is at 12.
    d_.startLevel += s_.intervalLevel;
    return true;
  }
  // Reached only below startLevel. It leaves that threshold as it is, and isActiveLevel blocks a
  // second start this way for as long as it stays set.
  if (level >= d_.startLimitLevel && d_.rePlayTime >= s_.replayTime && !d_.isActiveLevel && popQueueEmpty) {
    Start(now);
    d_.isActiveLevel = true;
    return true;
  }
  return false;
}

void SpecialGiftOffer::Start(std::int64_t now) {
  d_.isStart = true;
  d_.isSellOut1 = d_.isSellOut2 = false;
  // Stamped at the start, so the least interval runs from start to start and includes the offer's
  // own length.
  d_.startTimeSpan = now;
  d_.curTimeCount = s_.limitTime;
}

bool SpecialGiftOffer::Tick() {
  d_.curTimeCount = std::max(0, d_.curTimeCount - 1);
  if (d_.curTimeCount > 0) return true;
  d_.isStart = false;
  return false;
}

// The first pack sold returns false and the offer runs on; only the second ends it. The seconds
// left are not touched, so isStart is what tells that it is over.
bool SpecialGiftOffer::SellOut(bool coinPack) {
  (coinPack ? d_.isSellOut1 : d_.isSellOut2) = true;
  if (!(d_.isSellOut1 && d_.isSellOut2)) return false;
  d_.isStart = false;
  return true;
}

}  // namespace Tolvane
