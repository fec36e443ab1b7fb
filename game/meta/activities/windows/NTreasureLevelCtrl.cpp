/*
 * Runs a key-and-box cycle on a clock that ticks once a second. TickCountdown drives it: inside a
 * cycle it takes seconds off, outside one it asks CanStartNewCycle and prepares the next cycle,
 * which StartActivity then makes active. Level results come in through CheckEndActivityLevel, as
 * keys or as progress towards the next cycle. State lives in the saved record, and a pause swaps
 * the ticks for a time stamp that ResumeTimeDown settles, so that only one of the two counts at a
 * time.
 */
#include "game/meta/activities/windows/NTreasureLevelCtrl.h"

#include <algorithm>

#include "framework/CLog.h"
#include "framework/TimeHelper.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/events/GlobalEventType.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/meta/activities/windows/WindowSupport.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::MsgDispatcher;

namespace {
constexpr int kClosedRewardId = 1001;
}  // namespace

NTreasureLevelCtrl::NTreasureLevelCtrl() : timer_(TimeType::EverySec_Engine, false) {
  isOpenAcitivityFunc = ProcessControl::I()->curProcessData.isOpenNTreasure;
  if (!isOpenAcitivityFunc) return;
  isStopTimeCount = true;
  manager = GameFramework::DataManagerPool::Instance().GetModel<NTreasureLevelManager>();
  activityLevelType = ActivityLevelType::NTreasureBoxLevel;
  if (auto* s = ConfigMgr::Instance().settingConfig.get()) {
    reportLevelName = s->TresureActivityName;
    unlockLv_ = s->NTreasureUnlockLv;
    NTreasureShowCon = s->NTreasureShowCon;
    rewardIds_ = s->NTreasureRewardIDs;
    for (const auto& row : s->treasureRewardRam) rewardWeights_.push_back(row.datas);
    rewardKeys_ = s->treasureRewardKey;
    initT_ = s->treasureInitT;
    limits_ = s->treasureLimiT;
    sucSubT_ = s->treasureSucSubT;
    failAddT_ = s->treasureFailAddT;
  }
  culOpenLevelCon = NTreasureShowCon;
  for (int id : rewardIds_) pool_.emplace_back(id, 0);
  pauseHandler_ = MsgDispatcher::EventHandler::Bind(this, &NTreasureLevelCtrl::OnGamePause);
  MsgDispatcher::AddEventListener(GlobalEventType::GamePause, pauseHandler_);
  // The stored pause is settled first, on the count as it was saved. CheckUnlock then seeds a
  // record whose first count is still 0, and the ticks start last, on a settled count.
  ResumeTimeDown();
  CheckUnlock();
  AddShowTimeCount();
}

NTreasureLevelCtrl::~NTreasureLevelCtrl() {
  // The time module may be gone at exit: the ticks stop through alive_ instead of a call into it.
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
}

NTreasureLevelData* NTreasureLevelCtrl::Record() { return manager && manager->data ? &*manager->data : nullptr; }
void NTreasureLevelCtrl::Save() {
  if (manager) manager->OnSave();
}

// Leaves early when the value is unchanged, so repeated calls with the same value cause no save.
template <class V>
void NTreasureLevelCtrl::Put(V NTreasureLevelData::*field, const V& v) {
  auto* d = Record();
  if (!d || d->*field == v) return;
  d->*field = v;
  Save();
}

bool NTreasureLevelCtrl::IsAlreadyUnlock() { return isOpenAcitivityFunc && Record() && Record()->isAlreadyUnlock; }
void NTreasureLevelCtrl::SetIsAlreadyUnlock(bool v) { Put(&NTreasureLevelData::isAlreadyUnlock, v); }
std::int64_t NTreasureLevelCtrl::LastTimeSpan() { return Record() ? Record()->lastTimeSpan : 0; }
void NTreasureLevelCtrl::SetLastTimeSpan(std::int64_t v) { Put(&NTreasureLevelData::lastTimeSpan, v); }
int NTreasureLevelCtrl::CurTimeCount() { return Record() ? Record()->curTimeCount : 0; }
void NTreasureLevelCtrl::SetCurTimeCount(int v) {
  if (auto* d = Record()) d->curTimeCount = v;
}
int NTreasureLevelCtrl::CurInitTimeCount() { return Record() ? Record()->curInitTimeCount : 0; }
void NTreasureLevelCtrl::SetCurInitTimeCount(int v) { Put(&NTreasureLevelData::curInitTimeCount, v); }
bool NTreasureLevelCtrl::LastActivityIsSuc() { return !Record() || Record()->lastActivityIsSuc; }
void NTreasureLevelCtrl::SetLastActivityIsSuc(bool v) { Put(&NTreasureLevelData::lastActivityIsSuc, v); }
std::int64_t NTreasureLevelCtrl::GetDayLimitTimeSpam_Max() { return Record() ? Record()->getDayLimitTimeSpam_Max : 0; }
std::int64_t NTreasureLevelCtrl::GetDayLimitTimeSpam_Min() { return Record() ? Record()->getDayLimitTimeSpam_Min : 0; }
int NTreasureLevelCtrl::CulComLevelNum() { return Record() ? Record()->culComLevelNum : 0; }
void NTreasureLevelCtrl::SetCulComLevelNum(int v) { Put(&NTreasureLevelData::culComLevelNum, v); }
int NTreasureLevelCtrl::HaveKeyNum() { return Record() ? Record()->haveKeyNum : 0; }
void NTreasureLevelCtrl::SetHaveKeyNum(int v) { Put(&NTreasureLevelData::haveKeyNum, v); }
std::vector<int> NTreasureLevelCtrl::CurBoxStates() {
  return Record() ? Record()->curBoxStates : std::vector<int>(NTreasureLevelData::kBoxNum, 0);
}

void NTreasureLevelCtrl::PreStartActivity() {
  if (!isOpenAcitivityFunc) return;
  Windows::Queue(HomePopUI::NTreasureFindBoxUI);
}

// Outside a cycle a count of 1 or more means a cycle is prepared but not yet accepted, so it is
// offered unless a gift, race or championship pop-up waits. Inside one, the cycle goes on while
// both time and closed boxes remain; otherwise it ends, won only if the boxes are all open.
void NTreasureLevelCtrl::CheckStartActivityLevel() {
  if (!isOpenAcitivityFunc) return;
  if (!IsInActivity()) {
    if (CurTimeCount() < 1) return;
    for (HomePopUI held : {HomePopUI::GetGiftUI, HomePopUI::RaceStartUI, HomePopUI::RaceFailUI, HomePopUI::RaceSucUI,
                           HomePopUI::ChampionshipStartUI, HomePopUI::ChampionshipFailUI, HomePopUI::ChampionshipSucUI})
      if (Windows::Queued(held)) return;
    if (Windows::ScreenOpen("GiftGetUI")) return;
    PreStartActivity();
    return;
  }
  if (CurTimeCount() >= 1 && !ActivityIsSucOver()) {
    StartActivity();
  } else {
    EndActivity(ActivityIsSucOver());
  }
}

void NTreasureLevelCtrl::RefreshActivityPro() {
  if (isOpenAcitivityFunc) SetHaveKeyNum(HaveKeyNum() + 1);
}

void NTreasureLevelCtrl::CheckEndActivityLevel() {
  if (!isOpenAcitivityFunc) return;
  // Inside a cycle the passed level earns a key. Outside it counts towards the next cycle only
  // with the clock at 0, since a prepared cycle waiting to be accepted has a count above 0.
  if (IsInActivity()) {
    RefreshActivityPro();
    CLog::Log("NTreasure key:" + std::to_string(HaveKeyNum()));
    SetCulComLevelNum(0);
  } else if (CurTimeCount() < 1) {
    AddCulComLevelNum();
  }
}

void NTreasureLevelCtrl::EndActivity(bool won) {
  if (!isOpenAcitivityFunc) return;
  CLog::Log(std::string("ActivityLvCom:") + (won ? "True" : "False"));
  SetLastActivityIsSuc(won);
  if (!won) {
    Windows::Queue(HomePopUI::LoseKeyUI);
    Windows::ShowNext();
  }
  SetCurTimeCount(0);
  SetIsInActivity(false);
}

void NTreasureLevelCtrl::Disable() {
  timer_.RemoveTimeCount();
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  pauseHandler_ = {};
}

void NTreasureLevelCtrl::CheckUnlock() {
  if (!isOpenAcitivityFunc) return;
  if (!IsAlreadyUnlock()) {
    // The comparison is strict: with unlockLv_ at 20 the activity unlocks at level index 21.
    // Unlocking also marks today as used, so levels passed on that day do not count towards a new
    // cycle.
    SetIsAlreadyUnlock(unlockLv_ < LevelControl::I()->CurLevelIndex());
    if (IsAlreadyUnlock()) UpdateLimTimeSpan();
  }
  if (CurInitTimeCount() == 0) {
    SetCurInitTimeCount(initT_);
    SetCurTimeCount(initT_);
  }
}

// Marks the current day, up to 23:59:59, as having had its cycle. Both bounds are written before
// the single save, so the stored pair belongs to one day.
void NTreasureLevelCtrl::UpdateLimTimeSpan() {
  auto* d = Record();
  if (!isOpenAcitivityFunc || !d) return;
  const auto today = UtilityWays::Instance().GetCurDataTime().Date();
  d->getDayLimitTimeSpam_Min = GameFramework::TimeHelper::ToTimestampLong(today);
  d->getDayLimitTimeSpam_Max = GameFramework::TimeHelper::ToTimestampLong(today.AddSeconds(86399));
  Save();
}

bool NTreasureLevelCtrl::CheckTodayHaveOpenActivity() {
  if (!isOpenAcitivityFunc) return false;
  const std::int64_t now = Windows::LocalNow();
  return now >= GetDayLimitTimeSpam_Min() && now <= GetDayLimitTimeSpam_Max();
}

void NTreasureLevelCtrl::AddCulComLevelNum() {
  if (isOpenAcitivityFunc && IsAlreadyUnlock() && !IsInActivity() && !CheckTodayHaveOpenActivity())
    SetCulComLevelNum(CulComLevelNum() + 1);
}

// The number of opened boxes doubles as the step of the cycle: states 0, 1, 0 give 1, so the
// second key price and the second weight row apply whichever box is picked next.
int NTreasureLevelCtrl::GetCurOpenBoxIndex() {
  if (!isOpenAcitivityFunc) return 0;
  const auto states = CurBoxStates();
  return static_cast<int>(std::count(states.begin(), states.end(), 1));
}

bool NTreasureLevelCtrl::ActivityIsSucOver() { return GetCurOpenBoxIndex() >= NTreasureLevelData::kBoxNum; }

int NTreasureLevelCtrl::GetCurNeedKeyNum() {
  const int i = GetCurOpenBoxIndex();
  if (!isOpenAcitivityFunc || i >= static_cast<int>(rewardKeys_.size())) return 0;
  return rewardKeys_[static_cast<std::size_t>(i)];
}

bool NTreasureLevelCtrl::IsCanOpenBox() { return HaveKeyNum() >= GetCurNeedKeyNum() && !ActivityIsSucOver(); }

// Draws for the box about to be opened, so it belongs before OpenTreasureBox, which moves on to
// the next weight row. A row whose length differs from the pool cannot be matched id by id and
// yields kClosedRewardId.
int NTreasureLevelCtrl::GetCurOpenBoxRewardId() {
  if (!isOpenAcitivityFunc) return kClosedRewardId;
  const auto i = static_cast<std::size_t>(GetCurOpenBoxIndex());
  if (i >= rewardWeights_.size() || rewardWeights_[i].size() != pool_.size() || pool_.empty())
    return kClosedRewardId;
  for (std::size_t k = 0; k < pool_.size(); ++k) pool_[k].SetWeight(rewardWeights_[i][k]);
  const RandomData* pick = GameFramework::RandomHelper::GetRandomWeight(pool_);
  return pick ? pick->Value() : kClosedRewardId;
}

void NTreasureLevelCtrl::OpenTreasureBox() {
  auto* d = Record();
  if (!isOpenAcitivityFunc || !d) return;
  // Keys are paid before the box is marked, because the price depends on the number of open boxes.
  // With prices 2, 3, 4 and 5 keys held, the first box costs 2 and leaves 3; marked first, it
  // would cost 3.
  SetHaveKeyNum(HaveKeyNum() - GetCurNeedKeyNum());
  const int box = std::clamp(curSelectBoxIndex, 0, NTreasureLevelData::kBoxNum - 1);
  d->curBoxStates[static_cast<std::size_t>(box)] = 1;
  Save();
  CLog::Log("OpenTreasureBox:" + std::to_string(box));
  if (auto home = Windows::OpenHome()) home->RefreshTreasureAnim();
}

void NTreasureLevelCtrl::AddShowTimeCount() {
  if (!isOpenAcitivityFunc) return;
  timer_.AddTimeCount(nullptr, nullptr, [this, alive = std::weak_ptr<int>(alive_)] {
    if (!alive.expired()) TickCountdown();
  });
}

void NTreasureLevelCtrl::TickCountdown() {
  auto* d = Record();
  if (!isOpenAcitivityFunc || !d) return;
  if (IsInActivity() && CurTimeCount() > 0) {
    SetCurTimeCount(CurTimeCount() - 1);
    if (CurTimeCount() < 1) {
      SetCulComLevelNum(0);
      SetCurTimeCount(0);
      // With the box screen open or waiting, the cycle stays active at 0 seconds.
      // CheckStartActivityLevel can end it later, won or lost by whether the boxes are all open.
      if (!Windows::ScreenOpen("OpenNTreasurePopUI") && !Windows::Queued(HomePopUI::NTreasureOpenBoxUI))
        EndActivity(false);
      Save();
    }
    MsgDispatcher::SendMessage(GlobalEventType::RefreshBoxTimeShow, {});
    return;
  }
  if (CurTimeCount() > 0 || IsInActivity() || !CanStartNewCycle()) return;
  UpdateLimTimeSpan();
  // With 3600 seconds last time, steps of 600 and limits 1800 and 7200, a win gives 3000 and a
  // loss 4200; from 2000 a win gives 1400, raised to 1800. The inner max keeps the upper bound
  // from falling below the lower one, which std::clamp does not allow.
  int next = CurInitTimeCount() + (LastActivityIsSuc() ? -sucSubT_ : failAddT_);
  if (limits_.size() >= 2) next = std::clamp(next, limits_[0], std::max(limits_[0], limits_[1]));
  SetCurInitTimeCount(next);
  SetCurTimeCount(next);
  SetCulComLevelNum(0);
  SetHaveKeyNum(0);
  d->curBoxStates.assign(NTreasureLevelData::kBoxNum, 0);
  // Neither SetCurTimeCount nor the direct write to the box states saves, so this call stores
  // them.
  Save();
  Windows::Queue(HomePopUI::NTreasureFindBoxUI);
  Windows::ShowNext();
}

// Raising culOpenLevelCon also quiets the tick: with 3 levels passed and 3 needed, a busy screen
// at the newest level makes the need 4, and later ticks stop at the count test until another level
// is passed. NTreasureBoxFindUI puts the need back when it opens.
bool NTreasureLevelCtrl::CanStartNewCycle() {
  if (CheckTodayHaveOpenActivity()) return false;
  if (CulComLevelNum() < culOpenLevelCon) return false;
  auto* hub = LevelControl::I();
  bool busy = Windows::ScreenOpen("RaceCompleSucUI") || Windows::ScreenOpen("RaceCompleFailUI") ||
              Windows::ScreenOpen("GiftGetUI");
  for (HomePopUI t : {HomePopUI::GetGiftUI, HomePopUI::RaceFailUI, HomePopUI::RaceSucUI, HomePopUI::RaceStartUI})
    busy = busy || Windows::Queued(t);
  if (hub->CurLevelIndex() < hub->CurMaxLevelIndex() || !busy) return !isStopTimeCount;
  // At the newest level with a gift or race result in the way: one more passed level is needed.
  ++culOpenLevelCon;
  return false;
}

void NTreasureLevelCtrl::ResumeTimeDown() {
  if (!isOpenAcitivityFunc || !IsInActivity() || CurTimeCount() <= 0 || LastTimeSpan() == 0) return;
  const std::int64_t away = Windows::LocalNow() - LastTimeSpan();
  // Only whole seconds count: 4500 ms away with 60 left gives 56. A clock set back makes the time
  // away negative and takes nothing off.
  if (away >= 1000) SetCurTimeCount(static_cast<int>(std::max<std::int64_t>(0, CurTimeCount() - away / 1000)));
  // Applied once: a kept stamp would take the same pause off again at the next start.
  SetLastTimeSpan(0);
  if (CurTimeCount() == 0) CheckStartActivityLevel();
}

void NTreasureLevelCtrl::OnGamePause(const GameFramework::ArgList& args) {
  if (!isOpenAcitivityFunc || !IsAlreadyUnlock()) return;
  if (Windows::PausedArg(args)) {
    // The stamp goes into the saved record, so the time away can still be charged when the game is
    // closed during the pause and the control is built anew.
    SetLastTimeSpan(IsInActivity() ? Windows::LocalNow() : 0);
    // The stamp counts the time away; ticks meanwhile would count it twice.
    timer_.RemoveTimeCount();
    return;
  }
  ResumeTimeDown();
  AddShowTimeCount();
}

}  // namespace Tolvane
