#pragma once
// The lucky wheel's prizes: drawn level by level from the wheel award rows,
// and the weighted pick of the prize a spin wins.

#include <functional>
#include <map>
#include <vector>

#include "game/foundation/config/FeatureTables.h"
#include "game/foundation/rewards/ComRewardData.h"

namespace Tolvane {

class WheelComRewardData : public ComRewardData {
 public:
  int Level = 1;  // coin size class: 1 small, 2 medium, else large
};

// 100 coins, weight 40, level 1: the prize of a missing or unusable row.
WheelComRewardData DefaultWheelPrize();
WheelComRewardData WheelPrizeOf(const WheelEvAwardConfig& row);

struct WheelDrawInputs {
  std::vector<int> rewardNum;                     // prizes of level k + 1
  const std::map<int, std::vector<int>>* byLevel = nullptr;
  std::function<const WheelEvAwardConfig*(int)> find;
  std::function<bool(int itemType)> usable;       // a booster the player can use
};

// The wheel in sector order.
std::vector<WheelComRewardData> DrawWheel(const WheelDrawInputs& in);

// The sector a spin wins: the first sector holding the drawn prize's id.
int PickWheelSector(const std::vector<WheelComRewardData>& wheel);

}  // namespace Tolvane
