/*
 * Turns short reward texts into records and hands out what they name. GetReward passes coins,
 * boosters and skins to their services and, when asked, pushes an entry on the shared pop-up
 * stack. GrantRewardList rewrites the flags so that showing is left to the list's last reward, and
 * ShowNextRewardPop takes one entry per call.
 */
#include "game/foundation/rewards/ComRewardData.h"

#include <charconv>

#include "framework/MsgDispatcher.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/events/GlobalEventType.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "framework/text/TextHelpers.h"

namespace Tolvane {

namespace {

// The whole text has to be a number: "12" gives 12, while "12x", "+5", an empty text or a value
// beyond int gives 0. As a type 0 means Coin; as a count it grants nothing.
int ParseInt(const std::string& s) {
  int v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return (r.ec == std::errc() && r.ptr == s.data() + s.size()) ? v : 0;
}

// The pointer form of any_cast yields null instead of throwing, so a slot holding the int 1 counts
// as false, like a missing one.
bool Flag(const RewardArgs& args, size_t i) {
  if (i >= args.size()) return false;
  if (const bool* b = std::any_cast<bool>(&args[i])) return *b;
  return false;
}

using GameFramework::Text::Split;

}  // namespace

void ComRewardData::ParseRewardInfo(const std::vector<std::string>& parts) {
  if (parts.size() > 0) RewardType = ParseInt(parts[0]);
  if (parts.size() > 1) RewardId = ParseInt(parts[1]);
  if (parts.size() > 2) RewardNum = ParseInt(parts[2]);
}

void ComRewardData::ParseRewardInfoTN(const std::vector<std::string>& parts) {
  if (parts.size() > 0) RewardType = ParseInt(parts[0]);
  if (parts.size() > 1) RewardNum = ParseInt(parts[1]);
}

std::vector<ComRewardData> ComRewardData::ParseList(const std::string& text) {
  std::vector<ComRewardData> out;
  if (text.empty()) return out;
  for (auto& record : Split(text, '/')) {
    ComRewardData r;
    r.ParseRewardInfo(Split(record, '_'));
    out.push_back(r);
  }
  return out;
}

void ComRewardData::GetReward(const RewardArgs& args) {
  if (RewardNum < 1) return;
  const bool refresh = Flag(args, 0), show = Flag(args, 1), queue = Flag(args, 2);
  auto& pops = RewardSystem<ComRewardData>::rewardGetPops();
  switch (static_cast<ItemType>(RewardType)) {
    case ItemType::Coin:
      LevelHubServices()->AddCoin(RewardNum);
      if (show || queue) pops.push({ItemType::Coin, RewardNum, 0, isTaskFly});
      if (refresh) GameFramework::MsgDispatcher::SendMessage(GlobalEventType::RefreshCoinShow);
      break;
    case ItemType::Revoca:
    case ItemType::AddTap:
    case ItemType::TipItem:
    case ItemType::AddCup:
    case ItemType::RearrItem:
      LevelHubServices()->AddBoosterItems(RewardType, RewardNum);
      if (show || queue) pops.push({static_cast<ItemType>(RewardType), RewardNum, 0, isTaskFly});
      break;
    case ItemType::Skin: {
      std::function<void(int, int)> cb;
      if (show || queue) {
        // Captured by value, so the callback does not depend on this record still existing when it
        // runs.
        const bool fly = isTaskFly;
        cb = [fly](int kind, int id) {
          RewardSystem<ComRewardData>::rewardGetPops().push({ItemType::Skin, kind, id, fly});
        };
      }
      // An id found in the skin table unlocks that row; otherwise the same number is passed on to
      // the random unlock.
      if (const NewSkinConfig* row = ConfigMgr::Instance().dicNewSkin.Find(RewardId))
        SkinServices()->UnlockSkinBySkinID(row->skinType, row->id, cb);
      else
        SkinServices()->RandomUnlockOneCoinSkin(RewardId, cb);
      break;
    }
    default:
      break;  // grants nothing
  }
  if (show) RewardSystem<ComRewardData>::ShowRewardPopStatic();
}

void GrantRewardList(std::vector<IRewardDataBase*> rewards, const RewardArgs& args) {
  RewardArgs a = args;
  a.resize(std::max<size_t>(a.size() + 1, 3));
  const bool show = Flag(args, 1);
  for (size_t i = 0; i < rewards.size(); ++i) {
    const bool last = i + 1 == rewards.size();
    // With show set and three rewards, slots [1] and [2] become false/true, false/true, true/true:
    // two only queue, the third also opens. The caller's own queue flag is overwritten.
    a[1] = show && last;
    a[2] = show;
    rewards[i]->GetReward(a);
  }
}

void ShowNextRewardPop(std::stack<RewardGetPop>& pops) {
  if (pops.empty()) return;
  RewardGetPop p = pops.top();
  // Removed before the screen opens, so a further call made from there takes the next entry.
  pops.pop();
  RewardServices()->OpenTaskRewardUI(static_cast<int>(p.itemType), p.param01, p.param02, p.isNeedFlyAnim);
}

}  // namespace Tolvane
