#pragma once
// The every-day reward cards' draws: one award row picked per draw, rewards
// from its free or its video pool, and the probability text of the video pool.

#include <string>
#include <vector>

#include "game/foundation/rewards/ComRewardData.h"

namespace Tolvane {

struct NormalAwardConfig;

// 10 coins, id -1: what a failed draw gives.
ComRewardData DefaultCardReward();

// count rewards of the row's video (ad) or free pool; count defaults when the
// pool cannot give them. With reTap the tap booster becomes rearrange.
std::vector<ComRewardData> DrawCardRewards(const NormalAwardConfig* row, bool ad, int count, bool reTap);

// The row of a draw: a uniform pick among ids, or 1001 when that id is missing.
const NormalAwardConfig* PickAwardRow(const std::vector<int>& awardIds);

// The video pool's odds over every row of awardIds: a line per type and
// count range (weights of equal ranges added), each "min-max name:pct%;".
std::string CardProbabilityText(const std::vector<int>& awardIds);

}  // namespace Tolvane
