#pragma once
// What granting a reward asks of the features that own the goods: coins (level
// hub), booster items, skins and the reward screen.

#include <functional>

#include "framework/services/Seam.h"

namespace Tolvane {

class IRewardGrants {
 public:
  virtual ~IRewardGrants() = default;
  virtual void AddCoin(int num) = 0;
  virtual void AddBoosterItems(int itemType, int num) = 0;
  // done(kind, id) once the skin is unlocked.
  virtual void UnlockSkinById(int kind, int id, std::function<void(int, int)> done) = 0;
  virtual void RandomUnlockCoinSkin(int kind, std::function<void(int, int)> done) = 0;
  virtual void OpenRewardScreen(int itemType, int param01, int param02, bool fly) = 0;
};

GameFramework::Seam<IRewardGrants>& RewardGrants();

}  // namespace Tolvane
