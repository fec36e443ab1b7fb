#include "game/meta/rewards/offers/EvDayCards.h"

#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"

namespace Tolvane {

using GameFramework::RandomHelper;

ComRewardData DefaultCardReward() {
  ComRewardData d;
  d.RewardId = -1;
  d.RewardType = 0;
  d.RewardNum = 10;
  return d;
}

const NormalAwardConfig* PickAwardRow(const std::vector<int>& awardIds) {
  auto& table = ConfigMgr::Instance().dicNormalAward;
  const int n = static_cast<int>(awardIds.size());
  const int index = n <= 1 ? 0 : RandomHelper::Random(0, n - 1);
  const NormalAwardConfig* row = n == 0 ? nullptr : table.Find(awardIds[static_cast<size_t>(index)]);
  return row ? row : table.Find(1001);
}

std::vector<ComRewardData> DrawCardRewards(const NormalAwardConfig* row, bool ad, int count, bool reTap) {
  if (count <= 0) return {DefaultCardReward()};
  std::vector<ComRewardData> out;
  if (row) {
    const auto& pool = ad ? row->ADAwards : row->FreeAwards;
    for (int i : ConfigHelper::Instance().GetRandomRewardData(pool, count)) {
      const auto& d = pool[static_cast<size_t>(i)].datas;
      ComRewardData r;
      r.RewardType = d[0];
      r.RewardNum = RandomHelper::Random(d[1], d[2]);
      out.push_back(r);
    }
  }
  if (static_cast<int>(out.size()) != count) out.assign(static_cast<size_t>(count), DefaultCardReward());
  if (reTap)
    for (auto& r : out)
      if (r.RewardType == 2) r.RewardType = 5;
  return out;
}

}  // namespace Tolvane
