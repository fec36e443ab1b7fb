/*
 * Draws rewards from weighted config pools and writes out the odds of those pools as text. A draw
 * first picks one row with PickAwardRow and then takes its rewards from that row with
 * DrawCardRewards, which falls back to default rewards. CardProbabilityText reads the video pools
 * of all given rows without drawing.
 */
#include "game/meta/rewards/offers/EvDayCards.h"

#include <algorithm>

#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"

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
  // Both ends of the range are used as indexes, so n - 1 is the last valid one; lists of zero or
  // one id skip the random call.
  const int index = n <= 1 ? 0 : RandomHelper::Random(0, n - 1);
  const NormalAwardConfig* row = n == 0 ? nullptr : table.Find(awardIds[static_cast<size_t>(index)]);
  return row ? row : table.Find(1001);
}

// Gives all or nothing: if the pool yields 2 of 3 requested rewards, those 2 are dropped and 3
// defaults returned. A null row takes the same path, and a count of zero or less still gives one
// default, so the result is never empty.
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

std::string CardProbabilityText(const std::vector<int>& awardIds) {
  struct Line {
    int type, minNum, maxNum, weight;
  };
  std::vector<Line> lines;  // grouped by type in order of first appearance
  long long total = 0;
  auto& table = ConfigMgr::Instance().dicNormalAward;
  for (int id : awardIds) {
    const NormalAwardConfig* row = table.Find(id);
    if (!row) continue;
    for (const auto& r : row->ADAwards) {
      const auto& d = r.datas;
      if (d.size() != 4) continue;
      total += d[3];
      auto same = std::find_if(lines.begin(), lines.end(),
                               [&](const Line& l) { return l.type == d[0] && l.minNum == d[1] && l.maxNum == d[2]; });
      if (same != lines.end()) {
        same->weight += d[3];
        continue;
      }
      auto lastOfType = std::find_if(lines.rbegin(), lines.rend(), [&](const Line& l) { return l.type == d[0]; });
      // base() of a reverse iterator points just past the line it found, so a new range lands
      // behind the last one of its type. With lines of types 0 and 1, another range of type 0 goes
      // between them.
      lines.insert(lastOfType == lines.rend() ? lines.end() : lastOfType.base(), Line{d[0], d[1], d[2], d[3]});
    }
  }
  static const char* kNames[] = {"itemName_Coin", "itemName_Revo", "itemName_Tap", "itemName_Tip", "itemName_AddCup"};
  std::string text = LangSource::Get("EvDayR_Probability");
  for (const Line& l : lines) {
    const std::string name = l.type >= 0 && l.type < 5 ? LangSource::Get(kNames[l.type]) : "";
    // Widened before multiplying so that large weights do not overflow. The division rounds down:
    // three equal weights show 33 each, 99 in total.
    const int pct = total > 0 ? static_cast<int>(static_cast<long long>(l.weight) * 100 / total) : 0;
    text += std::to_string(l.minNum) + "-" + std::to_string(l.maxNum) + name + ":" +
            ExtesionMethod::IntToString(pct, true) + "%;";
  }
  return text;
}

}  // namespace Tolvane
