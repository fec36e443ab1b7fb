#include "game/foundation/rewards/RewardGrants.h"

#include <memory>

namespace Tolvane {

namespace {
// Grants nothing; a reward that cannot be granted is not shown either.
struct Unset final : IRewardGrants {
  void AddCoin(int) override {}
  void AddBoosterItems(int, int) override {}
  void UnlockSkinById(int, int, std::function<void(int, int)>) override {}
  void RandomUnlockCoinSkin(int, std::function<void(int, int)>) override {}
  void OpenRewardScreen(int, int, int, bool) override {}
};
}  // namespace

GameFramework::Seam<IRewardGrants>& RewardGrants() {
  static GameFramework::Seam<IRewardGrants> s("RewardGrants", [] { return std::make_unique<Unset>(); });
  return s;
}

}  // namespace Tolvane
