#pragma once
// The online-time reward's day: seconds played today against the stage
// thresholds, the stages collected, and the progress bar's fill.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tolvane {

struct OnlineRewardData {
  bool isAreadyUnlock = false;
  std::int64_t getDayLimitTimeSpam_Max = 0;
  std::int64_t getDayLimitTimeSpam_Min = 0;
  int curDayOnlienTime = 0;            // seconds counted today
  std::vector<int> curAlreadGetStage;  // stages collected today, in order

  static std::optional<OnlineRewardData> FromJson(const std::string& text);
  std::string ToJson() const;
};

// The bar's fill at each threshold; more stages than this read the last.
inline constexpr float kOnlineStageFill[5] = {0.2f, 0.38f, 0.56f, 0.74f, 0.924f};

class OnlineStages {
 public:
  explicit OnlineStages(std::vector<int> stageSeconds) : stageTimes_(std::move(stageSeconds)) {}
  // The last stage reached, -1 before the first.
  int CurStage(int seconds) const;
  // Seconds to the next stage; 0 when all are reached.
  int NextGap(int seconds) const;
  bool HasReady(const OnlineRewardData& d) const;
  bool AllGot(const OnlineRewardData& d) const;
  // The stages a collect takes now, appended to the record.
  std::vector<int> Collect(OnlineRewardData& d) const;
  float Fill(int seconds) const;
  const std::vector<int>& Times() const { return stageTimes_; }

 private:
  std::vector<int> stageTimes_;
};

}  // namespace Tolvane
