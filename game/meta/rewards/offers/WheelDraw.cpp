/*
 * Builds the wheel's sectors and picks the one a spin lands on. DrawWheel takes each level's
 * count, draws that many prizes from the level's ids and slips them in among those already drawn.
 * PickWheelSector makes a weighted draw over the finished list, so its index holds only while that
 * list stays unchanged.
 */
#include "game/meta/rewards/offers/WheelDraw.h"

#include <string>

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::RandomHelper;

WheelComRewardData DefaultWheelPrize() {
  WheelComRewardData d;
  d.RewardId = 1001;
  d.RewardType = 0;
  d.RewardNum = 100;
  d.SetWeight(40);
  d.Level = 1;
  return d;
}

WheelComRewardData WheelPrizeOf(const WheelEvAwardConfig& row) {
  WheelComRewardData d;
  d.RewardId = row.AwardID;
  d.RewardType = row.itemType;
  d.RewardNum = row.num;
  d.SetWeight(row.weight);
  d.Level = row.level;
  return d;
}

namespace {
void Place(std::vector<WheelComRewardData>& wheel, WheelComRewardData prize) {
  // Before an existing sector, never at the end, so levels mix around the wheel.
  if (wheel.empty()) {
    wheel.push_back(std::move(prize));
    return;
  }
  // With three sectors the position is at most 2, so the new prize lands before the last sector,
  // which keeps its place.
  const int at = RandomHelper::Random(0, static_cast<int>(wheel.size()) - 1);
  wheel.insert(wheel.begin() + at, std::move(prize));
}
}  // namespace

std::vector<WheelComRewardData> DrawWheel(const WheelDrawInputs& in) {
  std::vector<WheelComRewardData> wheel;
  for (size_t k = 0; k < in.rewardNum.size(); ++k) {
    const int level = static_cast<int>(k) + 1;
    std::vector<int> candidates;
    if (in.byLevel) {
      auto it = in.byLevel->find(level);
      // A level without ids borrows those of level 1. If level 1 has none either, the level is
      // skipped and the wheel gets fewer sectors than the counts add up to.
      if (it == in.byLevel->end() || it->second.empty()) it = in.byLevel->find(1);
      if (it != in.byLevel->end()) candidates = it->second;
    }
    if (candidates.empty()) {
      CLog::Error("配置错误：不存在等级为" + std::to_string(level) + "和等级为1的配置");
      continue;
    }
    int added = 0;
    while (added < in.rewardNum[k]) {
      // Every candidate unusable: the places left take the default prize.
      if (candidates.empty()) {
        Place(wheel, DefaultWheelPrize());
        ++added;
        continue;
      }
      const int pick = RandomHelper::Random(0, static_cast<int>(candidates.size()) - 1);
      const int id = candidates[static_cast<size_t>(pick)];
      const WheelEvAwardConfig* row = in.find ? in.find(id) : nullptr;
      // A missing row still fills a place, so the level keeps its full count.
      if (!row) {
        CLog::Error("配置读取错误：不存在奖励id为" + std::to_string(id) + "的配置");
        wheel.push_back(DefaultWheelPrize());
        ++added;
        continue;
      }
      const bool booster = row->itemType >= 1 && row->itemType <= 4;
      if (booster && in.usable && !in.usable(row->itemType)) {
        // Nothing is added on this turn, so the loop picks again. Each such turn shortens the
        // list, so the loop cannot run forever.
        candidates.erase(candidates.begin() + pick);
        continue;
      }
      Place(wheel, WheelPrizeOf(*row));
      ++added;
    }
  }
  return wheel;
}

// An empty wheel also gives 0, so a caller must make sure there are prizes before it uses the
// index.
int PickWheelSector(const std::vector<WheelComRewardData>& wheel) {
  const WheelComRewardData* drawn = RandomHelper::GetRandomWeight(wheel);
  if (!drawn) return 0;
  for (size_t i = 0; i < wheel.size(); ++i)
    if (wheel[i].RewardId == drawn->RewardId) return static_cast<int>(i);
  return 0;
}

}  // namespace Tolvane
