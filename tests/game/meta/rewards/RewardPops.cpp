/*
 * Drains or advances the pending reward pop-ups, which are reached through static calls and so
 * belong to no fixture.
 */
#include "tests/game/meta/rewards/RewardPops.h"

#include "game/foundation/rewards/ComRewardData.h"

namespace meta_test {

void ClearRewardPops() {
  auto& pops = Tolvane::RewardSystem<Tolvane::ComRewardData>::rewardGetPops();
  while (!pops.empty()) pops.pop();
}

void ShowNextRewardPop() { Tolvane::RewardSystem<Tolvane::ComRewardData>::ShowRewardPopStatic(); }

}  // namespace meta_test
