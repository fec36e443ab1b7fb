#pragma once
// The pending reward pop-ups, apart from the level fixture (whose booster
// kinds share a name with the reward kinds).

namespace meta_test {

void ClearRewardPops();
// What closing the open pop-up does: the next pending one opens.
void ShowNextRewardPop();

}  // namespace meta_test
