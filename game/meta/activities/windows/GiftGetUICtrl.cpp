/*
 * Draws reward lists from the configured pools and pays them out, keeping the state of one opening
 * in a shared controller. Begin clears that state, DrawRewards fills curRewards, and OpenBox pays
 * this list and reports the opening to the treasure, key or gift control. OpenVideoGift then
 * replaces the list and pays the new one. The order matters: Begin empties the list, so a box
 * opened before a draw would hand over no rewards.
 */
#include "game/meta/activities/windows/GiftGetUICtrl.h"

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/meta/ranks/TitleControl.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/screens/home/StickModelLevelUICtrl.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {

constexpr int kTap = 2;
constexpr int kRearrange = 5;

int PickId(const std::vector<int>& ids) {
  if (ids.empty()) return 0;
  return ids[static_cast<std::size_t>(GameFramework::RandomHelper::Next(0, static_cast<int>(ids.size())))];
}

// An argument of another type counts as missing: a count passed as std::size_t 3 instead of int 3
// gives the fallback 0, and RefreshRewardDatas then returns a single default reward.
template <class T>
T ArgOr(const RewardArgs& args, std::size_t i, T fallback) {
  if (i < args.size())
    if (const T* v = std::any_cast<T>(&args[i])) return *v;
  return fallback;
}

}  // namespace

ComRewardData GiftGetRDsystem::GetDefaultRewardData() {
  ComRewardData d;
  d.RewardId = -1;
  d.RewardType = 0;
  d.RewardNum = 10;
  return d;
}

std::vector<ComRewardData> GiftGetRDsystem::RefreshRewardDatas(const RewardArgs& args) {
  const int count = ArgOr<int>(args, 2, 0);
  if (args.size() < 3 || count == 0) return {GetDefaultRewardData()};
  const auto type = static_cast<GiftGetType>(ArgOr<int>(args, 0, 0));
  const bool isAd = ArgOr<bool>(args, 1, false);
  const auto* s = ConfigMgr::Instance().settingConfig.get();
  auto& helper = ConfigHelper::Instance();
  std::vector<std::vector<int>> rows;
  if (type == GiftGetType::TreaseBoxLevel) {
    auto* keys = ActivityLevelFactory::Instance().OpenNTreasure();
    rows = keys ? helper.InitRandomReward(keys->GetCurOpenBoxRewardId(), false, count)
                : helper.InitRandomReward(PickId(s ? s->treasureRewardIDs : std::vector<int>{}), false, count);
  } else {
    rows = helper.InitRandomReward(PickId(s ? s->giftRewardIDs : std::vector<int>{}), isAd, count);
  }
  std::vector<ComRewardData> out;
  if (static_cast<int>(rows.size()) == count) {
    for (const auto& row : rows) {
      if (row.size() < 2) {
        out.push_back(GetDefaultRewardData());
        continue;
      }
      ComRewardData d;
      d.RewardType = row[0];
      // A row holds type and amount, or type, lowest and highest amount. The upper bound of Next
      // is exclusive, hence the + 1: {1, 2, 4} gives 2, 3 or 4 of type 1.
      d.RewardNum = row.size() == 2 ? row[1] : GameFramework::RandomHelper::Next(row[1], row[2] + 1);
      out.push_back(d);
    }
  }
  // A draw with the wrong number of rows is replaced whole, so a count of 3 still yields three
  // entries, each 10 of type 0.
  if (static_cast<int>(out.size()) != count) out.assign(static_cast<std::size_t>(count), GetDefaultRewardData());
  // Runs after the draw, so the pools need no second version: type 2 becomes type 5 and keeps its
  // amount.
  if (ProcessControl::I()->curProcessData.isUseReTap)
    for (auto& r : out)
      if (r.RewardType == kTap) r.RewardType = kRearrange;
  return out;
}

GiftGetUICtrl::GiftGetUICtrl() {
  // The settings are in milliseconds and the fields in seconds, so 300 becomes 0.3. Without
  // settings the durations stay 0.
  if (const auto* s = ConfigMgr::Instance().settingConfig.get()) {
    giftCardScaleT = s->GiftScaleAniT / 1000.0f;
    sigGiftScaleT = s->SigCardScaleT / 1000.0f;
    sigGiftMoveT = s->SigCardMoveT / 1000.0f;
    keyFlyT = s->KeyFlyT / 1000.0f;
  }
}

void GiftGetUICtrl::Begin(GiftGetType type) {
  giftGetType = type;
  opened = false;
  againShown = false;
  curRewards.clear();
}

void GiftGetUICtrl::DrawRewards(bool isAd) {
  curRewards = rewardSystem_.RefreshRewardDatas({static_cast<int>(giftGetType), isAd, 3});
}

void GiftGetUICtrl::GetGiftItemReward() { RewardSystem<ComRewardData>::GetRewards(curRewards, {true, false}); }

bool GiftGetUICtrl::OpenBox() {
  if (opened) return false;
  opened = true;
  GetGiftItemReward();
  auto& f = ActivityLevelFactory::Instance();
  if (giftGetType == GiftGetType::TreaseBoxLevel) {
    auto& tasks = *TaskControl::I();
    CLog::Log("开启了" + std::to_string(tasks.GetKeyNum() + 1) + "次宝箱！！！");
    tasks.SetGetKeyNum(tasks.GetKeyNum() + 1);
    if (auto* box = f.OpenTreasure()) {
      box->OpenBox();
      // The ball home's level map drops the box from the activity's levels.
      if (NHomeMenuUICtrl::isOpen()) {
        StickModelLevelUICtrl::Instance().UpdateLevelItemShow(box->startLevelIndex());
        StickModelLevelUICtrl::Instance().UpdateLevelItemShow(box->endLevelIndex());
      }
    } else if (auto* keys = f.OpenNTreasure()) {
      keys->ReportActivityReward();
      keys->OpenTreasureBox();
    }
  } else {
    f.giftLevelCtrl->CollectGift();
    if (NHomeMenuUICtrl::isOpen()) StickModelLevelUICtrl::Instance().UpdateLevelItemShow(f.giftLevelCtrl->startLevelIndex());
  }
  return true;
}

void GiftGetUICtrl::OpenVideoGift() {
  // Makes OffersVideoGift false, so the screen ends with its get button instead of another offer.
  againShown = true;
  TaskControl::I()->SetVideoPlayTimes(TaskControl::I()->VideoPlayTimes() + 1);
  TitleControl::I()->SetVideoPlayNum(TitleControl::I()->VideoPlayNum() + 1);
  // OpenBox already paid the first gift; the new draw replaces curRewards, so only the second gift
  // is paid here.
  DrawRewards(true);
  GetGiftItemReward();
}

}  // namespace Tolvane
