/*
 * Runs the dragon-year festival: its period, its gold coins and the timed try-outs of one cup and
 * one background skin. OnInit loads the record and settings, then Updata drives everything: it
 * unlocks the festival by level, re-checks the window and running try-outs about once a second,
 * and cleans up after the end. A try-out goes from an offer in tryoutUIInfos to StartTryOutSkin,
 * and on running out to TryoutOver and an offer to extend. Its start and end stamps are
 * milliseconds in the saved record, where zero means none, so changes to them are followed by
 * Save.
 */
#include "game/meta/activities/dated/DragonYearActivity.h"

#include <algorithm>

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "framework/text/TextHelpers.h"
#include "framework/services/TestResets.h"
#include "game/ads/online/FeatureOnlineConfigs.h"
#include "game/ads/online/FeatureParameters.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/HomeServices.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/ModeSupport.h"
#include "game/level/modes/ModeTime.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/meta/activities/dated/DatedDays.h"
#include "game/meta/activities/dated/DatedText.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "game/meta/activities/dated/DatedScreens.h"
#include "ui/core/UIModule.h"

namespace Tolvane {

using GameFramework::CLog;
using SkinType = NewSkinConst::SkinType;

namespace {

// The item number under which coins gained and spent are reported.
constexpr int kGoldCoin = 1001;
constexpr int kUnlockPopUI = static_cast<int>(HomePopUI::DragonActivityUnlockUI);

// Null while the skin control has no instance, as when the logic runs without it, so callers test
// the result before use.
NewSkinControlBase* SkinKind(SkinType t) {
  if (!NewSkinUIControl::HasInstance()) return nullptr;
  return NewSkinUIControl::I()->Kind(t);
}

std::string Day(const std::optional<std::array<int, 3>>& d) {
  return d ? DatedDays::Text({(*d)[0], (*d)[1], (*d)[2]}) : std::string("none");
}

}  // namespace

bool DragonYearActivityManager::SaveAllowed() const {
  return DragonYearActivityControl::HasInstance() && DragonYearActivityControl::I()->ActivityIsOpen;
}

DragonYearActivityControl::DragonYearActivityControl() {
  GameFramework::TestResets::Add("DragonYearActivityControl", [] { ResetInstance(); });
}

DragonYearActivityData& DragonYearActivityControl::Data() {
  // Without a loaded record the callers work on fallback_, so none of them needs a null test.
  // Without a manager Save does nothing, and such changes last only as long as this object.
  return manager && manager->data ? *manager->data : fallback_;
}

void DragonYearActivityControl::Save() {
  if (manager) manager->OnSave();
}

// ---------------------------------------------------------------- period

void DragonYearActivityControl::SetDragonActivityTimeData(bool open, const std::optional<std::array<int, 3>>& start,
                                                          const std::optional<std::array<int, 3>>& end) {
  unlockLevel = ModeSupport::Settings().dragonAct_LevelCon;
  const bool real = start && end && DatedDays::IsRealDay((*start)[0], (*start)[1], (*start)[2]) &&
                    DatedDays::IsRealDay((*end)[0], (*end)[1], (*end)[2]);
  // An end equal to the start passes, which makes a festival of one day. Both dates must be real
  // before they are compared.
  const bool ordered = real && !DatedDays::Before({(*end)[0], (*end)[1], (*end)[2]}, {(*start)[0], (*start)[1], (*start)[2]});
  if (open && !ordered) {
    // The server's period is checked nowhere else: a bad one keeps the festival closed.
    CLog::Error("DragonActivityTime: period " + Day(start) + " - " + Day(end) + " is not a period, the activity stays closed");
    open = false;
  }
  ActivityIsOpen = open;
  // A period that fails the check is stored as zeros, not as the dates that came in.
  StartDate = ordered ? *start : std::array<int, 3>{};
  EndDate = ordered ? *end : std::array<int, 3>{};
  if (isInWindow) {
    CheckInAct();
    if (!isInWindow) EndDragonActivity();
  }
}

void DragonYearActivityControl::SetDragonActivityTimeData(const DragonActivityTimeData& record) {
  SetDragonActivityTimeData(record.isOpen, record.startData, record.endData);
}

void DragonYearActivityControl::SetDragonActivityTimeDataValue_GM(const std::string& text) {
  DragonActivityTime parameter(text);
  // The text goes through the online parameter's own reader and then the usual setter, so it meets
  // the same period check.
  parameter.ReadConfig();
  SetDragonActivityTimeData(*parameter.configData);
}

bool DragonYearActivityControl::ActivityEnd() const {
  if (!ActivityIsOpen) return true;
  // The last day counts in full: with an EndDate of 2024/2/24 the festival still runs at 23:59:59
  // that evening.
  return GameFramework::LocalClock::Now() >
         GameFramework::LocalDateTime::FromCivil(EndDate[0], EndDate[1], EndDate[2], 23, 59, 59);
}

bool DragonYearActivityControl::IsInAct() {
  // isInWindow is only as fresh as the last CheckInAct, while ActivityEnd reads the clock now.
  // Asking both makes the answer turn false at the end without waiting for the next check.
  return ActivityIsOpen && !ActivityEnd() && Data().isUnlockActivity && isInWindow;
}

void DragonYearActivityControl::CheckInAct() {
  if (!ActivityIsOpen || !Data().isUnlockActivity) return;
  const bool was = isInWindow;
  const auto start = GameFramework::LocalDateTime::FromCivil(StartDate[0], StartDate[1], StartDate[2]);
  const auto end = GameFramework::LocalDateTime::FromCivil(EndDate[0], EndDate[1], EndDate[2], 23, 59, 59);
  const auto now = GameFramework::LocalClock::Now();
  isInWindow = now >= start && now <= end;
  // Only the step from outside the window to inside resets the four skin kinds; the repeated
  // checks during the festival leave them alone.
  if (!was && isInWindow)
    for (auto t : {SkinType::cupSkin, SkinType::bgSkin, SkinType::headSkin, SkinType::headFramSkin})
      if (auto* k = SkinKind(t)) k->ResetSkinIdRaw(true);
}

void DragonYearActivityControl::CheckActicityUnlock() {
  if (!ActivityIsOpen) return;
  // The level must be passed, not just reached: with unlockLevel 10 the festival unlocks at level
  // index 11. The unlock is saved, so later starts skip this test.
  if (!Data().isUnlockActivity && unlockLevel < LevelControl::I()->CurLevelIndex()) {
    Data().isUnlockActivity = true;
    Save();
  }
  if (Data().isUnlockActivity) CheckInAct();
  // Asked again on each check until the notice has stood and set havePopOpenUI. The queue is told
  // to show only when AddInPopUI answers true.
  if (isInWindow && !Data().havePopOpenUI) {
    if (LevelHomeServices()->AddInPopUI(static_cast<PopUIType>(kUnlockPopUI))) LevelHomeServices()->CheckShowPopUI();
  }
}

// Updata calls this on each frame after the end, so every step here has to bear repeating. The
// try-outs end first, so that worn try-out skins are swapped back before the skin kinds recycle
// their festival items.
void DragonYearActivityControl::EndDragonActivity() {
  TryoutOver(Kind::Bg);
  TryoutOver(Kind::Cup);
  tryoutUIInfos.clear();
  for (const char* s : {"DiagonActivityUnlockUI", "DragonMarketUI", "CollectGoldCoinUI", "DragonActRewardGetUI", "SkinTryOutUI"})
    DatedScreens::CloseIfOpen(s);
  isInWindow = false;
  RefreshHomeMarketEntry();
  for (auto t : {SkinType::cupSkin, SkinType::bgSkin, SkinType::headSkin, SkinType::headFramSkin})
    if (auto* k = SkinKind(t)) k->RecycleDragonActSkinItem();
}

void DragonYearActivityControl::RefreshHomeMarketEntry() {
  auto* ui = DatedScreens::Running();
  if (auto home = ui ? std::dynamic_pointer_cast<UI::MainMenu::HomeMenuUI>(ui->GetUI("HomeMenuUI")) : nullptr)
    home->RefreshEntry("btnDragonMarket");
}

void DragonYearActivityControl::SetHavePopOpenUI(bool v) {
  // An unchanged flag costs no save.
  if (Data().havePopOpenUI == v) return;
  Data().havePopOpenUI = v;
  Save();
}

// ---------------------------------------------------------------- gold coins

void DragonYearActivityControl::AddGoldCoinNum(int n) {
  // Reported before the change, so the report carries the old balance: 5 coins added to 30 are
  // reported as 5 and 30.
  AdServices()->ReportItemGet(kGoldCoin, n, GoldCoinNum(), LevelControl::I()->CurLevelIndex());
  Data().goldCoinNum += n;
  Save();
}

bool DragonYearActivityControl::UseGoldCoin(int n) {
  // A negative price is refused, since subtracting it would add coins. A price of 0 passes.
  if (n < 0 || GoldCoinNum() < n) return false;
  AdServices()->ReportItemCost(kGoldCoin, n, GoldCoinNum(), LevelControl::I()->CurLevelIndex());
  Data().goldCoinNum -= n;
  Save();
  RefreshHomeMarketEntry();
  return true;
}

// Draws an amount by weight. With 10 at weight 70 and 20 at weight 30 the total is 100; a roll of
// 75 leaves 5 after the first entry and drops below zero at the second, so 20 is returned. An
// entry of weight 0 or less leaves the roll as it was and is not picked.
int DragonYearActivityControl::GetRandomGlodNumByAD() {
  // With one entry the smallest amount is that entry's own; with none it is the 0 set in OnInit.
  if (videoCoinPool.size() <= 1) return minGoldNumByAD;
  int total = 0;
  for (const auto& [amount, weight] : videoCoinPool) total += std::max(0, weight);
  if (total <= 0) return minGoldNumByAD;
  int roll = GameFramework::RandomHelper::Random(1, total);
  for (const auto& [amount, weight] : videoCoinPool) {
    roll -= std::max(0, weight);
    if (roll <= 0) return amount;
  }
  return minGoldNumByAD;
}

bool DragonYearActivityControl::RewardOwned(int skinId) {
  // The id alone does not tell the kind of skin, so all four kinds are asked.
  for (auto t : {SkinType::cupSkin, SkinType::bgSkin, SkinType::headSkin, SkinType::headFramSkin})
    if (auto* k = SkinKind(t); k && k->CheckIsUnlock(skinId)) return true;
  return false;
}

bool DragonYearActivityControl::HaveCanUnlockSkinReward() {
  // One reward that is not owned and can be paid for is enough. The price comes from the same
  // lookup that Exchange uses.
  for (int id : rewardList)
    if (!RewardOwned(id) && GoldCoinNum() >= ProcessControl::I()->GetSkinUnlockParam(id)) return true;
  return false;
}

bool DragonYearActivityControl::Exchange(int skinId, const std::function<void(NewSkinConst::SkinType, int)>& done) {
  const NewSkinConfig* skin = ConfigMgr::Instance().dicNewSkin.Find(skinId);
  // An unknown or already owned skin is turned away before any coins are taken. UseGoldCoin then
  // refuses a price above the balance, so a false answer leaves the coins untouched and done
  // uncalled.
  if (!skin || RewardOwned(skinId)) return false;
  if (!UseGoldCoin(ProcessControl::I()->GetSkinUnlockParam(skinId))) return false;
  CLog::Log(std::to_string(skin->skinType) + ":" + std::to_string(skinId));
  if (auto* k = SkinKind(static_cast<SkinType>(skin->skinType))) k->UnlockSkin(skinId, done);
  return true;
}

// ---------------------------------------------------------------- try-outs

bool DragonYearActivityControl::Owned(Kind kind) {
  auto* k = SkinKind(kind == Kind::Cup ? SkinType::cupSkin : SkinType::bgSkin);
  return k && k->CheckIsUnlock(kind == Kind::Cup ? tryOutCupSkinID : tryOutBgSkinID);
}
int DragonYearActivityControl::InUse(Kind kind) {
  auto* k = SkinKind(kind == Kind::Cup ? SkinType::cupSkin : SkinType::bgSkin);
  return k ? k->CurUseSkinId() : 0;
}
void DragonYearActivityControl::UseSkin(Kind kind, int id) {
  if (auto* k = SkinKind(kind == Kind::Cup ? SkinType::cupSkin : SkinType::bgSkin)) k->UseSkin(id);
}

bool DragonYearActivityControl::CheckSkinIsTryout(Kind kind) {
  // A start stamp other than zero is what marks a running try-out; the end stamp is not asked
  // here.
  return (kind == Kind::Cup ? Data().cupSkinStartTryTimespan : Data().bgSkinStartTryTimespan) != 0;
}
bool DragonYearActivityControl::CheckSkinIsTryoutId(int skinId) {
  return (skinId == tryOutCupSkinID && CheckSkinIsTryout(Kind::Cup)) ||
         (skinId == tryOutBgSkinID && CheckSkinIsTryout(Kind::Bg));
}
int DragonYearActivityControl::GetSkinTryoutTime(int skinId) {
  // Whole seconds left, rounded down and never negative: 2500 ms left give 2. An id that is not
  // being tried gives 0.
  const int64_t now = ModeTime::Now();
  if (skinId == tryOutCupSkinID && CheckSkinIsTryout(Kind::Cup))
    return static_cast<int>(std::max<int64_t>(0, Data().cupSkinEndTryTimespan - now) / 1000);
  if (skinId == tryOutBgSkinID && CheckSkinIsTryout(Kind::Bg))
    return static_cast<int>(std::max<int64_t>(0, Data().bgSkinEndTryTimespan - now) / 1000);
  return 0;
}

// Offers a try-out for each kind that is neither owned nor running and whose level gap has counted
// down to 0. The background comes first: until its first level is reached the method returns, and
// the cup is not looked at.
void DragonYearActivityControl::CheckTryoutStartSkin() {
  if (!IsInAct()) return;
  CLog::Log("新春皮肤试用：开始检查试用关卡间隔！！！");
  auto& d = Data();
  const int level = LevelControl::I()->CurLevelIndex();
  if (Owned(Kind::Bg) || CheckSkinIsTryout(Kind::Bg)) {
    CLog::Log("新春皮肤试用：背景皮肤已经解锁或在试用中");
  } else if (d.curBgSkinTryLvGap < 1) {
    if (level < firstBgTryLevel) {
      CLog::Log("新春皮肤试用：背景皮肤未达到首次试用条件");
      return;
    }
    CLog::Log("新春皮肤试用：开启背景皮肤试用！！！");
    // Set before the offer opens, as if it will be declined. Accepting it puts afterTryGap in its
    // place through StartTryOutSkin.
    d.curBgSkinTryLvGap = afterNoTryGap;
    AddTryoutUIInfo({tryOutBgSkinID, true, 0, 0});
    d.firstStartSkinTryLevel = level;
    // The cup's turn is counted from the background offer: offered at level 12 with
    // cupSkinTryOutStart 5, the cup waits for level 17. The level saved beside it lets OnInit work
    // out the same number after a restart.
    firstCupTryLevel = level + ModeSupport::Settings().cupSkinTryOutStart;
    Save();
  } else {
    CLog::Log("新春皮肤试用：背景皮肤试用间隔:" + std::to_string(d.curBgSkinTryLvGap));
  }
  if (Owned(Kind::Cup) || CheckSkinIsTryout(Kind::Cup)) {
    CLog::Log("新春皮肤试用：试管皮肤已经解锁或在试用中");
  } else if (d.curCupSkinTryLvGap < 1) {
    if (level >= firstCupTryLevel) {
      CLog::Log("新春皮肤试用：开启试管皮肤试用！！！");
      d.curCupSkinTryLvGap = afterNoTryGap;
      AddTryoutUIInfo({tryOutCupSkinID, true, 0, 0});
      Save();
    } else {
      CLog::Log("新春皮肤试用：试管皮肤未达到首次试用条件");
    }
  } else {
    CLog::Log("新春皮肤试用：试管皮肤试用间隔:" + std::to_string(d.curCupSkinTryLvGap));
  }
}

// Counts each gap down by one per call and stops at 0, so a gap of 3 needs three calls before
// CheckTryoutStartSkin offers again. The gap of a skin that is being tried or is owned stands
// still.
void DragonYearActivityControl::RefreshTryOutLevelGap() {
  if (!IsInAct()) return;
  auto& d = Data();
  if (!CheckSkinIsTryout(Kind::Cup) && !Owned(Kind::Cup) && d.curCupSkinTryLvGap > 0) {
    --d.curCupSkinTryLvGap;
    CLog::Log("新春皮肤试用：更新试管皮肤试用关卡间隔:" + std::to_string(d.curCupSkinTryLvGap));
  }
  if (!CheckSkinIsTryout(Kind::Bg) && !Owned(Kind::Bg) && d.curBgSkinTryLvGap > 0) --d.curBgSkinTryLvGap;
  Save();
}

void DragonYearActivityControl::AddTryoutUIInfo(const TryoutUIInfo& info) {
  auto same = [&info](const TryoutUIInfo& q) {
    return q.skinID == info.skinID && q.isFirst == info.isFirst && q.endTimespan == info.endTimespan &&
           q.startTimespan == info.startTimespan;
  };
  // An equal offer is not queued twice, but showing is still attempted, since the one already
  // waiting may have had no screen before.
  if (std::none_of(tryoutUIInfos.begin(), tryoutUIInfos.end(), same)) tryoutUIInfos.push_back(info);
  ShowTryUIInfo();
}

void DragonYearActivityControl::ShowTryUIInfo() {
  auto* ui = DatedScreens::Running();
  // Offers wait for a screen to show them on, and behind the triple-speed
  // announcement of the same level start, which shows the next one as it closes.
  if (!ui || ui->GetUI("SkinTryOutUI") || ui->GetUI("ThreeRatioPopUI")) return;
  // On the home screen the offer takes its turn in the pop-up queue; elsewhere it opens directly.
  if (ui->GetUI("HomeMenuUI")) {
    LevelHomeServices()->CheckShowPopUI();
    return;
  }
  OpenNextTryOut();
}

bool DragonYearActivityControl::OpenNextTryOut() {
  if (tryoutUIInfos.empty()) return false;
  // Copied, because pop_front destroys the queue's own entry. It leaves the queue before the
  // screen opens, so a further call moves on to the next offer instead of repeating this one.
  const TryoutUIInfo head = tryoutUIInfos.front();
  CLog::Log("打开试用界面：" + std::to_string(head.skinID) + "!!" + std::to_string(tryoutUIInfos.size()));
  tryoutUIInfos.pop_front();
  HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "SkinTryOutUI", {std::any(head)});
  return true;
}

void DragonYearActivityControl::StartTryOutSkin(Kind kind) {
  if (!IsInAct()) return;
  const int64_t now = ModeTime::Now();
  auto& d = Data();
  // Minutes to milliseconds, widened before multiplying: 30 minutes are 1,800,000 ms.
  const int64_t end = now + static_cast<int64_t>(startTryoutTime) * 60000;
  if (kind == Kind::Cup) {
    // The skin in use has to be noted before UseSkin below replaces it; afterwards InUse would
    // name the tried skin, and the player's own choice would be lost.
    d.afterTryoutCupSkinID = InUse(kind);
    d.cupSkinStartTryTimespan = now;
    d.cupSkinEndTryTimespan = end;
    d.curCupSkinTryLvGap = afterTryGap;
    UseSkin(kind, tryOutCupSkinID);
  } else {
    d.afterTryoutBgSkinID = InUse(kind);
    d.bgSkinStartTryTimespan = now;
    d.bgSkinEndTryTimespan = end;
    d.curBgSkinTryLvGap = afterTryGap;
    UseSkin(kind, tryOutBgSkinID);
  }
  Save();
}

// Restarts the try-out from now for ms milliseconds, a negative length counting as 0. The skin to
// return to is not touched, so the one remembered earlier still comes back at the end.
void DragonYearActivityControl::ContinueTryOutSkin(Kind kind, int64_t ms) {
  if (!IsInAct()) return;
  const int64_t now = ModeTime::Now();
  auto& d = Data();
  (kind == Kind::Cup ? d.cupSkinStartTryTimespan : d.bgSkinStartTryTimespan) = now;
  (kind == Kind::Cup ? d.cupSkinEndTryTimespan : d.bgSkinEndTryTimespan) = now + std::max<int64_t>(0, ms);
  const int id = kind == Kind::Cup ? tryOutCupSkinID : tryOutBgSkinID;
  // CheckTryoutSkinOver has normally put the old skin back by now, so the tried one is put on
  // again. If it is still worn, refreshing its item is enough.
  if (InUse(kind) != id)
    UseSkin(kind, id);
  else if (auto* k = SkinKind(kind == Kind::Cup ? SkinType::cupSkin : SkinType::bgSkin))
    k->RefreshItemState(id);
  Save();
}

int DragonYearActivityControl::AfterTryoutSkinId(Kind kind) {
  return kind == Kind::Cup ? Data().afterTryoutCupSkinID : Data().afterTryoutBgSkinID;
}

void DragonYearActivityControl::RecordAfterTrySkinID(Kind kind, int skinId) {
  // A skin chosen during a try-out becomes the one to return to. The tried skin itself is ignored,
  // as it would overwrite the remembered one.
  if (!CheckSkinIsTryout(kind)) return;
  if (skinId == (kind == Kind::Cup ? tryOutCupSkinID : tryOutBgSkinID)) return;
  (kind == Kind::Cup ? Data().afterTryoutCupSkinID : Data().afterTryoutBgSkinID) = skinId;
  Save();
}

void DragonYearActivityControl::CheckTryoutSkinOver() {
  // Outside the festival's window there is no try-out to extend: its end puts the skins back.
  if (!IsInAct()) return;
  const int64_t now = ModeTime::Now();
  auto& d = Data();
  for (Kind kind : {Kind::Cup, Kind::Bg}) {
    const bool cup = kind == Kind::Cup;
    // These are references into the saved record, so TryoutOver's clearing shows through them at
    // once.
    int64_t& start = cup ? d.cupSkinStartTryTimespan : d.bgSkinStartTryTimespan;
    int64_t& end = cup ? d.cupSkinEndTryTimespan : d.bgSkinEndTryTimespan;
    int& count = cup ? tryCupSkinTimeCount : tryBgSkinTimeCount;
    const bool owned = Owned(kind);
    // Nothing has run out here: the skin is owned, no end is set, or time is left. Only the
    // countdown is refreshed, and a try-out of a skin bought meanwhile is closed without an offer
    // to extend.
    if (owned || end == 0 || now < end) {
      if (!owned) count = static_cast<int>(std::max<int64_t>(0, end - now) / 1000);
      if (owned && CheckSkinIsTryout(kind)) TryoutOver(kind);
      continue;
    }
    (cup ? d.curCupSkinTryLvGap : d.curBgSkinTryLvGap) = afterTryGap;
    // Takes the stamps by value before TryoutOver sets them to 0. The false marks an extension,
    // where a first offer carries true.
    const TryoutUIInfo extension{cup ? tryOutCupSkinID : tryOutBgSkinID, false, end, start};
    // The try-out is closed before the offer is added, because AddTryoutUIInfo may open the
    // offer's screen straight away.
    TryoutOver(kind);
    AddTryoutUIInfo(extension);
    CLog::Log(cup ? "试管皮肤试用结束!!!" : "背景皮肤试用结束!!!");
    end = 0;
  }
  Save();
}

void DragonYearActivityControl::TryoutOver(Kind kind) {
  auto& d = Data();
  const bool cup = kind == Kind::Cup;
  const int tried = cup ? tryOutCupSkinID : tryOutBgSkinID;
  const int back = cup ? d.afterTryoutCupSkinID : d.afterTryoutBgSkinID;
  // Nothing runs: nothing to put back (the ended festival calls this every frame).
  if ((cup ? d.cupSkinStartTryTimespan : d.bgSkinStartTryTimespan) == 0 &&
      (cup ? d.cupSkinEndTryTimespan : d.bgSkinEndTryTimespan) == 0)
    return;
  auto* skins = SkinKind(cup ? SkinType::cupSkin : SkinType::bgSkin);
  // The skin is swapped only if the tried one is still worn and not owned. A player who bought it
  // or changed to another keeps that choice.
  if (skins && !Owned(kind) && InUse(kind) == tried) {
    if (!cup) CLog::Log("背景皮肤试用结束：替换试用皮肤" + std::to_string(back));
    // A record from before the remembered skin was kept names none the player owns.
    UseSkin(kind, skins->CheckIsUnlock(back) ? back : skins->DefaultId());
  }
  if (!cup && skins) skins->ResetSkinIdRaw(true);
  (cup ? d.cupSkinStartTryTimespan : d.bgSkinStartTryTimespan) = 0;
  (cup ? d.cupSkinEndTryTimespan : d.bgSkinEndTryTimespan) = 0;
  (cup ? tryCupSkinTimeCount : tryBgSkinTimeCount) = 0;
  Save();
}

// ---------------------------------------------------------------- frame

void DragonYearActivityControl::OnInit() {
  manager = GameFramework::DataManagerPool::Instance().GetModel<DragonYearActivityManager>();
  // Sets the period and unlockLevel, which the unlock check near the end of this method needs.
  SetDragonActivityTimeData(FeatureParameters::DragonActivity());
  const auto& s = ModeSupport::Settings();
  rewardList = s.dragonAct_Rewards;
  showGoldLevelGap = s.dragonAct_SLGap;
  getGlodNeedCoin = s.dragonAct_GetNCoin;
  getGlodCoinNum = s.dragonAct_AddNCoin;
  afterNoTryGap = s.afterNoTryGap;
  afterTryGap = s.afterTryGap;
  startTryoutTime = s.startTryoutTime;
  continueAddTryTime = s.continueAddTryTime;
  perMaxTryTime = s.perMaxTryTime;
  noTryBtnShowDelayT = s.noTryBtnShowDelayT;
  firstBgTryLevel = s.bgSkinTryOutStart;
  // With no background offer on record yet, the cup starts from the background's level. Otherwise
  // it follows the saved level: 12 with cupSkinTryOutStart 5 gives 17.
  firstCupTryLevel = Data().firstStartSkinTryLevel < 1 ? s.bgSkinTryOutStart
                                                      : Data().firstStartSkinTryLevel + s.cupSkinTryOutStart;
  videoCoinPool.clear();
  maxGoldNumByAD = minGoldNumByAD = 0;
  for (const auto& entry : s.dragonAct_GetByAD) {
    // An entry reads as amount_weight: "10_70" is 10 coins at weight 70. Without a second part the
    // weight is 0, and a part that is not a whole number counts as 0.
    const auto parts = GameFramework::Text::Split(entry, '_');
    const int amount = DatedText::ToInt(parts[0]).value_or(0);
    const int weight = parts.size() > 1 ? DatedText::ToInt(parts[1]).value_or(0) : 0;
    videoCoinPool.emplace_back(amount, weight);
    // The first entry sets both limits. Compared with the starting 0 instead, the minimum of 10
    // and 20 would stay 0.
    maxGoldNumByAD = videoCoinPool.size() == 1 ? amount : std::max(maxGoldNumByAD, amount);
    minGoldNumByAD = videoCoinPool.size() == 1 ? amount : std::min(minGoldNumByAD, amount);
  }
  // The try-out skins are picked from the rewards by skin type, a later one of the same type
  // replacing an earlier one. This comes before the try-outs are closed below, because TryoutOver
  // compares the worn skin with these ids.
  for (int id : rewardList) {
    const NewSkinConfig* skin = ConfigMgr::Instance().dicNewSkin.Find(id);
    if (!skin) continue;
    if (skin->skinType == 0) tryOutCupSkinID = id;
    if (skin->skinType == 1) tryOutBgSkinID = id;
  }
  tryoutUIInfos.clear();
  CheckActicityUnlock();
  CheckInAct();
  // A try-out cut off before its end was written (start stamp, no end) ends now.
  if (Data().bgSkinStartTryTimespan != 0 && Data().bgSkinEndTryTimespan == 0) TryoutOver(Kind::Bg);
  if (Data().cupSkinStartTryTimespan != 0 && Data().cupSkinEndTryTimespan == 0) TryoutOver(Kind::Cup);
}

void DragonYearActivityControl::Updata(float, float realElapse) {
  if (!ActivityIsOpen) return;
  // While locked, the level is checked on each frame, so the festival opens without waiting for
  // the one-second timer.
  if (!Data().isUnlockActivity) {
    CheckActicityUnlock();
    if (!Data().isUnlockActivity) return;
  }
  // Tested on each frame, ahead of the timer, so the festival closes on the first frame after its
  // end.
  if (ActivityEnd()) {
    EndDragonActivity();
    return;
  }
  RefreshHomeMarketEntry();
  secondTimer += realElapse;
  // Lets the checks below run about once per second of real time. With frames of 0.4 s the sum
  // passes 1 at the third frame, at 1.2, and then starts again from 0.
  if (secondTimer <= 1.0f) return;
  CheckActicityUnlock();
  secondTimer = 0;
  // Asked after CheckActicityUnlock, which has just refreshed isInWindow.
  if (IsInAct()) CheckTryoutSkinOver();
}

}  // namespace Tolvane
