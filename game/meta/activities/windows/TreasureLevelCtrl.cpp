/*
 * Runs a box hunt over a pair of levels, the start level that offers the box and the end level
 * that holds its key, against a per-second clock. InitStartTreasureLevel sets a full count and
 * StartActivity starts the ticks; a found key, a run-out clock or a resume with no time left end
 * in FinishTreasureLevel. Two stamps support the count: the saved start stamp rebuilds it at
 * construction, and LastTimeSpan_M covers a pause within one run. The control is open only while
 * isOpenNTreasure is off.
 */
#include "game/meta/activities/windows/TreasureLevelCtrl.h"

#include <algorithm>

#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/LegacyDataManagers.h"
#include "game/foundation/events/GlobalEventType.h"
#include "game/foundation/services/AdServices.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/meta/activities/windows/WindowSupport.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::MsgDispatcher;

namespace {
const SettingConfig* Settings() { return ConfigMgr::Instance().settingConfig.get(); }
void SendTimeShow() { MsgDispatcher::SendMessage(GlobalEventType::RefreshBoxTimeShow, {}); }
std::string Pair(int a, int b) { return std::to_string(a) + ":" + std::to_string(b); }
}  // namespace

TreasureLevelCtrl::TreasureLevelCtrl(ActivityLevelFactory& owner)
    : owner_(owner), timer_(TimeType::EverySec_Engine, false) {
  isOpenAcitivityFunc = !ProcessControl::I()->curProcessData.isOpenNTreasure;
  if (!isOpenAcitivityFunc) return;
  manager = GameFramework::DataManagerPool::Instance().GetModel<TreasureLevelManager>();
  if (auto* s = Settings()) {
    reportLevelName = s->TresureActivityName;
    initTimeCount = s->BoxKeyTime;
  }
  activityLevelType = ActivityLevelType::TreasureBoxLevel;
  pauseHandler_ = MsgDispatcher::EventHandler::Bind(this, &TreasureLevelCtrl::OnGamePause);
  MsgDispatcher::AddEventListener(GlobalEventType::GamePause, pauseHandler_);
  LastTimeSpan_M = 0;
  RestoreTimeCount();
}

TreasureLevelCtrl::~TreasureLevelCtrl() {
  // The time module may be gone at exit: the ticks stop through alive_ instead of a call into it.
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
}

TreasureLevelData* TreasureLevelCtrl::Record() { return manager && manager->data ? &*manager->data : nullptr; }

int TreasureLevelCtrl::CurTimeCount() { return isOpenAcitivityFunc && Record() ? Record()->curTimeCount : 0; }
void TreasureLevelCtrl::SetCurTimeCount(int seconds) {
  if (auto* d = Record()) d->curTimeCount = seconds;
}
std::int64_t TreasureLevelCtrl::StartTimeSpan() { return Record() ? Record()->startTimeSpan : 0; }
void TreasureLevelCtrl::SetStartTimeSpan(std::int64_t stamp) {
  auto* d = Record();
  if (!d || d->startTimeSpan == stamp) return;
  d->startTimeSpan = stamp;
  manager->OnSave();
}

// With initTimeCount at 600 and a stamp 250 seconds old, 350 remain; at 700 seconds the result is
// held at 0. With no stamp but a count of 200, the stamp is set 400 seconds back, so the next
// restore measures from a matching start.
void TreasureLevelCtrl::RestoreTimeCount() {
  const std::int64_t now = Windows::UtcNow();
  if (StartTimeSpan() > 0) {
    const std::int64_t elapsed = (now - StartTimeSpan()) / 1000;
    if (elapsed > 0) {
      // The stamp stays the count-down's start: every restore measures from it, never from the last one.
      SetCurTimeCount(static_cast<int>(std::max<std::int64_t>(0, initTimeCount - elapsed)));
      return;
    }
    if (CurTimeCount() < 1) SetStartTimeSpan(0);
    return;
  }
  if (CurTimeCount() < 1) return;
  SetStartTimeSpan(now - static_cast<std::int64_t>(initTimeCount - CurTimeCount()) * 1000);
}

void TreasureLevelCtrl::PreStartActivity() {
  if (isOpenAcitivityFunc) Windows::Queue(HomePopUI::GetTreaseBoxUI);
}

// The count has to be set before this call, because ResumeTimeCount treats a count below 1 as a
// lost key.
void TreasureLevelCtrl::StartActivity() {
  if (!isOpenAcitivityFunc) return;
  ActivityLevelCtrl::StartActivity();
  ResumeTimeCount();
}

void TreasureLevelCtrl::OnStartActivityLevel() {
  AdServices()->StartGameModel(1);
  AdServices()->ReportActivityStart(static_cast<int>(activityLevelType), startLevelIndex(), endLevelIndex());
}

void TreasureLevelCtrl::EndActivity(bool placeNext) {
  if (!isOpenAcitivityFunc) return;
  Windows::Unqueue(HomePopUI::LoseKeyUI);
  FinishTreasureLevel(true, placeNext);
}

void TreasureLevelCtrl::Disable() {
  timer_.RemoveTimeCount();
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  pauseHandler_ = {};
}

void TreasureLevelCtrl::InitStartTreasureLevel() {
  if (!isOpenAcitivityFunc) return;
  SetCurTimeCount(initTimeCount);
  SetStartTimeSpan(Windows::UtcNow());
  StartActivity();
}

void TreasureLevelCtrl::Tick() {
  if (CurTimeCount() < 1) return;
  SetCurTimeCount(CurTimeCount() - 1);
  SendTimeShow();
  if (CurTimeCount() > 0) return;
  CLog::Log("宝箱关卡倒计时结束！！！");
  FinishTreasureLevel(false, true);
  timer_.RemoveTimeCount();
  SetStartTimeSpan(0);
}

// Takes the time away off the count and restarts the ticks: 90 seconds left and 30.9 away give 60.
// Clearing LastTimeSpan_M keeps a later call from taking the same pause off again, and a clock set
// back counts as no time away.
void TreasureLevelCtrl::ResumeTimeCount() {
  if (LastTimeSpan_M > 0) {
    const std::int64_t elapsed = std::max<std::int64_t>(0, Windows::UtcNow() - LastTimeSpan_M) / 1000;
    LastTimeSpan_M = 0;
    SetCurTimeCount(static_cast<int>(std::max<std::int64_t>(0, CurTimeCount() - elapsed)));
    if (CurTimeCount() < 1) {
      CLog::Log("倒计时结束：宝箱关卡失败！！！");
      FinishTreasureLevel(false, true);
      return;
    }
  }
  if (CurTimeCount() < 1) {
    CLog::Log("宝箱关卡失败！！！");
    FinishTreasureLevel(false, true);
    return;
  }
  SetCurTimeCount(std::min(CurTimeCount(), initTimeCount));
  SendTimeShow();
  timer_.AddTimeCount(nullptr, nullptr, [this, alive = std::weak_ptr<int>(alive_)] {
    if (!alive.expired()) Tick();
  });
}

// The activity flag is not cleared here: after a found key OpenBox clears it, and after a lost one
// the hunt goes on through ResetLevel and InitStartTreasureLevel. placeNext has an effect only
// when the key was found.
void TreasureLevelCtrl::FinishTreasureLevel(bool keyFound, bool placeNext) {
  if (!isOpenAcitivityFunc) return;
  SetCurTimeCount(0);
  SetStartTimeSpan(0);
  timer_.RemoveTimeCount();
  if (keyFound) {
    if (placeNext) {
      UpdateActivityLevelIndex();
      Windows::RefreshAltHomeItem(startLevelIndex());
      Windows::RefreshAltHomeItem(endLevelIndex());
    }
    CLog::Log("完成宝箱关卡！！！");
    Windows::Queue(HomePopUI::GetTreaseKeyUI);
  } else {
    CLog::Log("完成宝箱关卡失败添加丢失弹出！！");
    Windows::Queue(HomePopUI::LoseKeyUI);
    Windows::ShowNext();
  }
}

// Collects the levels the key must not share. The key is found on passing its level, so the level
// before a race start is held rather than the start itself.
void TreasureLevelCtrl::OccupyForKey() {
  tempList.clear();
  if (auto* gift = owner_.giftLevelCtrl.get()) AddOccupyLevel(gift->startLevelIndex());
  if (auto* race = owner_.raceLevelCtrl.get(); race && race->isOpenAcitivityFunc) {
    AddOccupyLevel(race->startLevelIndex() - 1);
    AddOccupyLevel(race->endLevelIndex());
  }
  if (Windows::AltHomeOpen())
    for (int level : Windows::AltHomeUnlockLevels()) AddOccupyLevel(level);
  if (ProcessControl::I()->curProcessData.isOpenWorldTraActivity)
    for (const auto& [level, row] : ConfigMgr::Instance().diamondSpuzzleUnlockDic) AddOccupyLevel(level);
}

void TreasureLevelCtrl::UpdateActivityLevelIndex() {
  if (!isOpenAcitivityFunc) return;
  auto* s = Settings();
  auto* gift = owner_.giftLevelCtrl.get();
  CLog::Log("更新宝箱关卡前：" + Pair(startLevelIndex(), endLevelIndex()) + "：" +
            std::to_string(gift ? gift->startLevelIndex() : 0));
  // The old end level is the base, so it must not be overwritten before this line. With 40 and
  // CompleteNextBox at 10 the search begins at 50.
  int start = endLevelIndex() + (s ? s->CompleteNextBox : 0);
  tempList.clear();
  // The box is offered on reaching its level, hence the shift by one against OccupyForKey: a gift
  // at 49 is offered on passing 49, when the player reaches 50, so 50 is held.
  if (gift) AddOccupyLevel(gift->startLevelIndex() + 1);
  if (auto* race = owner_.raceLevelCtrl.get(); race && race->isOpenAcitivityFunc) {
    AddOccupyLevel(race->startLevelIndex());
    AddOccupyLevel(race->endLevelIndex() + 1);
  }
  if (Windows::AltHomeOpen())
    for (int level : Windows::AltHomeUnlockLevels()) {
      AddOccupyLevel(level + 1);
      AddOccupyLevel(level);
    }
  if (ProcessControl::I()->curProcessData.isOpenWorldTraActivity)
    for (const auto& [level, row] : ConfigMgr::Instance().diamondSpuzzleUnlockDic) AddOccupyLevel(level + 1);
  SkipOccupyLevels(start);
  SetStartLevelIndex(start);
  // The key distance counts from the start after skipping, so a moved box moves its key too.
  // OccupyForKey then replaces the list, since box and key avoid different levels.
  int end = start + (s ? s->BoxStartToKey : 0);
  OccupyForKey();
  SkipOccupyLevels(end);
  SetEndLevelIndex(end);
  CLog::Log("更新宝箱关卡后：" + Pair(startLevelIndex(), endLevelIndex()));
}

void TreasureLevelCtrl::ResetLevel() {
  if (!isOpenAcitivityFunc) return;
  // Only the key level moves; the box level stays. A highest level of 57 and FailNextBox at 5
  // start the search at 62.
  int end = Windows::HighestLevel() + (Settings() ? Settings()->FailNextBox : 0);
  OccupyForKey();
  SkipOccupyLevels(end);
  SetEndLevelIndex(end);
  CLog::Log("更新宝箱关卡：" + Pair(startLevelIndex(), endLevelIndex()));
  AdServices()->ReportActivityReset(static_cast<int>(activityLevelType), startLevelIndex(), endLevelIndex());
}

void TreasureLevelCtrl::UpdateOldData() {
  if (!isOpenAcitivityFunc) return;
  auto* old = GameFramework::DataManagerPool::Instance().GetModel<HomeLevelDataManager>();
  if (!old || !old->data()) return;
  const HomeLevelData& o = *old->data();
  SetCurTimeCount(o.curTimeDown);
  SetIsInActivity(o.IsInFindKey);
  SetStartLevelIndex(o.CurBoxOpenLevel);
  SetEndLevelIndex(o.CurKeyLevel);
  // With no key hunt open and the old key level already reached, the old pair is used up. The new
  // pair is counted from the end level stored just above, so the setters have to come first.
  if (!o.IsInFindKey && Windows::HighestLevel() >= o.CurKeyLevel) {
    UpdateActivityLevelIndex();
    SetIsInActivity(true);
    Windows::RefreshAltHomeItem(startLevelIndex());
    Windows::RefreshAltHomeItem(endLevelIndex());
  }
}

void TreasureLevelCtrl::OpenBox() {
  if (!isOpenAcitivityFunc) return;
  ReportActivityReward();
  SetIsInActivity(false);
}

void TreasureLevelCtrl::OnGamePause(const GameFramework::ArgList& args) {
  if (!isOpenAcitivityFunc) return;
  if (Windows::PausedArg(args)) {
    // TimerRunning must be read before the timer is removed. With no count running there is no
    // time away to charge.
    LastTimeSpan_M = IsInActivity() && TimerRunning() ? Windows::UtcNow() : 0;
    // The stamp counts the time away; ticks meanwhile would count it twice.
    timer_.RemoveTimeCount();
    return;
  }
  // A lost key shown in the tip, or a found one in the gift screen, leaves the activity active
  // with a count of 0. Resuming then would run FinishTreasureLevel as a loss, so nothing resumes
  // while either screen is open.
  if (IsInActivity() && !Windows::ScreenOpen("TreasureTipUI") && !Windows::ScreenOpen("GiftGetUI")) ResumeTimeCount();
}

}  // namespace Tolvane
