/*
 * Runs the pour speed-up and its count-down on top of a saved record reached through manager_.
 * AddTimeCount sets the fast factor and starts a tick each second, OnTick counts to zero and ends
 * both, and a pause ends both early but keeps the seconds left. A non-zero time stamp marks such a
 * suspended count: whatever stops the ticks with time left sets it, and ResumeTimeCount subtracts
 * the time away and clears it. OnInit has to come first, because without manager_ the record's
 * getters give defaults and its setters do nothing.
 */
#include "game/meta/rewards/ThreeRatioUIControl.h"

#include <algorithm>
#include <any>
#include <string>

#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/events/GlobalEventType.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelManager.h"
#include "game/meta/rewards/ThreeRatioUIManager.h"
#include "game/screens/level/ItemUseGuideUICtrl.h"
#include "game/screens/level/LevelPopServices.h"
#include "game/screens/level/MainFunUI.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::MsgDispatcher;

namespace {
const CurProcessData& Switches() { return ProcessControl::I()->curProcessData; }
bool FeatureOn() { return Switches().isOpenThreeRatioCtrl; }
bool TimedOn() { return Switches().isOpenThreeRatioInMainFun; }
std::int64_t Now() { return UtilityWays::Instance().GetCurTimeSpan(); }
const SettingConfig* Settings() { return ConfigMgr::Instance().settingConfig.get(); }
}  // namespace

ThreeRatioUIControl::ThreeRatioUIControl() : timer_(TimeType::EverySec_Engine, false) {}

ThreeRatioUIControl::~ThreeRatioUIControl() {
  // The handler is bound to this object and must not stay registered after it.
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
}

// Null until the manager is found and has a record. The pointer leads into the manager's optional,
// so callers fetch it anew instead of keeping it.
ThreeRatioUIData* ThreeRatioUIControl::Data() const {
  return manager_ && manager_->threeRatioUIData ? &*manager_->threeRatioUIData : nullptr;
}

void ThreeRatioUIControl::SaveRecord() {
  if (manager_) manager_->OnSave();
}

bool ThreeRatioUIControl::isUnlock() const { return FeatureOn() && Data() && Data()->isUnlock; }

void ThreeRatioUIControl::SetIsUnlock(bool on) {
  auto* d = Data();
  if (!d || d->isUnlock == on) return;
  d->isUnlock = on;
  SaveRecord();
}

int ThreeRatioUIControl::CurRatio() const {
  if (ItemUseGuideUICtrl::HasInstance() && ItemUseGuideUICtrl::Instance().isGuideAniming)
    return ItemUseGuideUICtrl::Instance().curPushSpeedRatio;
  return Data() ? Data()->curRatio : 1;
}

void ThreeRatioUIControl::SetCurRatio(int ratio) {
  auto* d = Data();
  // An unchanged factor returns early, which spares a write of the file.
  if (!d || d->curRatio == ratio) return;
  d->curRatio = ratio;
  SaveRecord();
}

int ThreeRatioUIControl::CurTimeCount() const { return Data() ? Data()->curTimeCount : 0; }
void ThreeRatioUIControl::SetCurTimeCount(int seconds) {
  // Changes memory only, unlike SetCurRatio: this runs on every tick, and saving here would write
  // the file once a second.
  if (auto* d = Data()) d->curTimeCount = seconds;
}
std::int64_t ThreeRatioUIControl::LastTimeSpan() const { return Data() ? Data()->lastTimeSpan : 0; }
void ThreeRatioUIControl::SetLastTimeSpan(std::int64_t stamp) {
  if (auto* d = Data()) d->lastTimeSpan = stamp;
}
int ThreeRatioUIControl::timeCountStartT() const { return Settings() ? Settings()->ThreeRatioTime : 0; }

void ThreeRatioUIControl::OnInit() {
  auto& pool = GameFramework::DataManagerPool::Instance();
  manager_ = pool.GetModel<ThreeRatioUIManager>();
  // The unlock of the older save, where the level record kept it.
  if (FeatureOn() && Data()) {
    auto* level = pool.GetModel<LevelManager>();
    if (level && level->levelSaveData && level->levelSaveData->CurLevelIndex > 1)
      SetIsUnlock(level->levelSaveData->isUnlockThreeRatio);
  }
  // A repeated OnInit drops the earlier handler first, so one pause is not answered twice.
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  pauseHandler_ = MsgDispatcher::EventHandler::Bind(this, &ThreeRatioUIControl::OnGamePause);
  MsgDispatcher::AddEventListener(GlobalEventType::GamePause, pauseHandler_);
  ResumeTimeCount();
  // Follows ResumeTimeCount, which may have changed the factor, and applies whichever is then in
  // the record.
  if (Switches().isOpenThreeRatioInSet) OpenThreeRatio(CurRatio());
}

void ThreeRatioUIControl::OnDispose() {
  if (!FeatureOn()) return;
  // The speed-up ends with the game, but the player's chosen factor is kept for the next start.
  const int kept = Data() ? Data()->curRatio : 1;
  StopThreeRatio();
  timer_.RemoveTimeCount();
  // StopThreeRatio has just written the base factor: with 3 chosen and a base of 1, the record
  // went to 1 and returns to 3 here. Setting the field directly leaves the write to the single
  // save below.
  if (auto* d = Data()) d->curRatio = kept;
  if (CurTimeCount() > 0) SetLastTimeSpan(Now());
  // The pool saves before the controls go: the stamp and the factor are written here.
  SaveRecord();
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  ResetInstance();
}

void ThreeRatioUIControl::CheckUnlockThreeRatioModel() {
  if (!FeatureOn() || !Data() || Data()->isUnlock || !LevelControl::HasInstance() || !Settings()) return;
  SetIsUnlock(LevelControl::I()->CurLevelIndex() >= Settings()->ThreeRatioUnlockLevel);
  // The flag was off on entry, so the pop-up opens only on the call that turns it on. With an
  // unlock level of 10, level 9 stops here and level 10 goes on.
  if (!Data()->isUnlock) return;
  if (auto* ui = UtilityHelper::UIModule()) ui->Open("Tolvane.UI.MainMenu", "ThreeRatioPopUI");
}

void ThreeRatioUIControl::OpenThreeRatio(int factor) {
  if (!FeatureOn()) return;
  isStart = true;
  LevelPopServices()->AddCupPushSpRatio(factor);
  SetCurRatio(factor);
}

void ThreeRatioUIControl::StopThreeRatio() {
  if (!FeatureOn()) return;
  isStart = false;
  LevelPopServices()->ResetCupPushSpRatio();
  // A base below 1 (a missing row) would stop the pours at the next re-apply.
  SetCurRatio(std::max(1, static_cast<int>(ProcessControl::I()->cupSpeeaRatioBase())));
}

// The seconds replace the present count and are not added to it: with 20 left, a call with 60
// leaves 60. A fresh start and a resume both come through here.
void ThreeRatioUIControl::AddTimeCount(int seconds) {
  if (!FeatureOn() || !TimedOn()) return;
  OpenThreeRatio(3);
  SetCurTimeCount(seconds);
  RefreshPlayScreen();
  // The tick finds the live control: a dropped one is never called.
  timer_.AddTimeCount(nullptr, nullptr, [] {
    if (HasInstance()) I()->OnTick();
  });
}

void ThreeRatioUIControl::OnTick() {
  // The new count is shown before the test, so the screen gets its 0 before the speed-up ends.
  // From 1 the count becomes 0, is drawn, and the factor and ticks stop.
  SetCurTimeCount(std::max(0, CurTimeCount() - 1));
  RefreshPlayScreen();
  if (CurTimeCount() > 0) return;
  StopThreeRatio();
  timer_.RemoveTimeCount();
}

void ThreeRatioUIControl::OnGamePause(const GameFramework::ArgList& args) {
  if (!FeatureOn() || !TimedOn() || !isUnlock() || CurTimeCount() <= 0) return;
  // An event with no argument, or with one that is not a bool, counts as a pause.
  bool paused = true;
  if (!args.empty())
    if (const bool* b = std::any_cast<bool>(&args[0])) paused = *b;
  if (!paused) {
    ResumeTimeCount();
    return;
  }
  // Ends the factor only; the seconds left stay in the record for the resume.
  StopThreeRatio();
  // The stamp counts the time away; the ticks stop meanwhile so that it is not counted twice.
  timer_.RemoveTimeCount();
  SetLastTimeSpan(Now());
}

void ThreeRatioUIControl::ResumeTimeCount() {
  if (!TimedOn() || LastTimeSpan() == 0) return;
  // A clock set back counts as no time away.
  const std::int64_t away = std::max<std::int64_t>(0, (Now() - LastTimeSpan()) / 1000);
  // Stamps are in milliseconds: with 60 seconds left and a stamp 25400 ms old, away is 25 and 35
  // seconds remain.
  const std::int64_t left = std::max<std::int64_t>(0, CurTimeCount() - away);
  // Cleared before going on, so that a second resume returns at the top and does not take off the
  // same time again.
  SetLastTimeSpan(0);
  if (left >= 1) {
    CLog::Log("游戏继续：开启倒计时：" + std::to_string(left));
    AddTimeCount(static_cast<int>(left));
  } else {
    // The time ran out while away, so the factor is not applied and the screen is only told of the
    // 0.
    SetCurTimeCount(0);
    RefreshPlayScreen();
  }
}

void ThreeRatioUIControl::RefreshPlayScreen() {
  // Without a play screen nothing is drawn, and the count-down goes on regardless.
  if (!MainFunUICtrl::HasInstance()) return;
  if (auto ui = MainFunUICtrl::Instance().mainFunUI()) ui->RefreshThreeRatioTimeShow(true);
}

}  // namespace Tolvane
