/*
 * Works out stages from a count of seconds and a list of thresholds, and converts the saved record
 * to and from JSON. CurStage is the base of the other calculations, and only Collect changes the
 * record.
 */
#include "game/meta/rewards/offers/OnlineStages.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/meta/rewards/RecordJson.h"

namespace Tolvane {

std::optional<OnlineRewardData> OnlineRewardData::FromJson(const std::string& text) {
  // Exceptions are turned off, so broken text comes back as a discarded value. One field that
  // fails to read rejects the whole record.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  OnlineRewardData d;
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  if (!RecordJson::Bool(j, "isAreadyUnlock", d.isAreadyUnlock) ||
      !RecordJson::Int(j, "getDayLimitTimeSpam_Max", d.getDayLimitTimeSpam_Max) ||
      !RecordJson::Int(j, "getDayLimitTimeSpam_Min", d.getDayLimitTimeSpam_Min) ||
      !RecordJson::Int(j, "curDayOnlienTime", d.curDayOnlienTime) ||
      !RecordJson::Ints(j, "curAlreadGetStage", d.curAlreadGetStage))
    return std::nullopt;
  return d;
}

std::string OnlineRewardData::ToJson() const {
  nlohmann::json j;
  j["isAreadyUnlock"] = isAreadyUnlock;
  j["getDayLimitTimeSpam_Max"] = getDayLimitTimeSpam_Max;
  j["getDayLimitTimeSpam_Min"] = getDayLimitTimeSpam_Min;
  j["curDayOnlienTime"] = curDayOnlienTime;
  j["curAlreadGetStage"] = curAlreadGetStage;
  return j.dump();
}

// The search stops at the first threshold not reached, so the list must ascend. With 300, 600 and
// 1200, 299 seconds gives -1, 300 gives 0 and 650 gives 1.
int OnlineStages::CurStage(int seconds) const {
  int stage = -1;
  for (size_t i = 0; i < stageTimes_.size(); ++i) {
    if (seconds < stageTimes_[i]) break;
    stage = static_cast<int>(i);
  }
  return stage;
}

// With those thresholds 650 seconds leaves 550; after the last stage the gap is 0.
int OnlineStages::NextGap(int seconds) const {
  const size_t next = static_cast<size_t>(CurStage(seconds) + 1);
  return next < stageTimes_.size() ? stageTimes_[next] - seconds : 0;
}

// Compares counts, not indexes, which relies on Collect taking all reached stages without
// duplicates.
bool OnlineStages::HasReady(const OnlineRewardData& d) const {
  return static_cast<int>(d.curAlreadGetStage.size()) != CurStage(d.curDayOnlienTime) + 1;
}

bool OnlineStages::AllGot(const OnlineRewardData& d) const {
  return d.curAlreadGetStage.size() == stageTimes_.size();
}

// At 650 seconds with stage 0 collected, this adds and returns only stage 1; the caller must grant
// what is returned.
std::vector<int> OnlineStages::Collect(OnlineRewardData& d) const {
  std::vector<int> taken;
  const int stage = CurStage(d.curDayOnlienTime);
  for (int i = 0; i <= stage; ++i) {
    if (std::find(d.curAlreadGetStage.begin(), d.curAlreadGetStage.end(), i) != d.curAlreadGetStage.end()) continue;
    d.curAlreadGetStage.push_back(i);
    taken.push_back(i);
  }
  return taken;
}

float OnlineStages::Fill(int seconds) const {
  const int n = static_cast<int>(stageTimes_.size());
  if (n == 0) return 0;
  static constexpr int kLast = 4;
  // Stages past the fifth share the last mark, so the bar stands still between them.
  const auto fillAt = [](int s) { return kOnlineStageFill[std::clamp(s, 0, kLast)]; };
  const int s = CurStage(seconds);
  const float gap = static_cast<float>(NextGap(seconds));
  if (s < 0) return stageTimes_[0] > 0 ? (1 - gap / stageTimes_[0]) * fillAt(0) : 0;
  if (s + 1 >= n) return 1;
  const float span = static_cast<float>(stageTimes_[s + 1] - stageTimes_[s]);
  if (span <= 0) return fillAt(s);
  // At 900 seconds the gap is 300 of a 600-second span, so the bar stands halfway between marks 1
  // and 2.
  return fillAt(s) + (1 - gap / span) * (fillAt(s + 1) - fillAt(s));
}

}  // namespace Tolvane
