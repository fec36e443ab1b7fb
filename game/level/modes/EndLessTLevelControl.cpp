/*
 * Drives two countdowns in seconds, one for the current run and one for the window in which the
 * mode is offered, both moved on by Updata. OnGamePause stamps the clocks and ResumeClocks takes
 * the time away off them. A run that reaches zero starts the settlement; a window that reaches
 * zero is closed and opens again only after a gap. Tubes are counted per run, added to the
 * window's total in EndlessGameOver, and turned into coins by the reward methods.
 */
#include "game/level/modes/EndLessTLevelControl.h"

#include <algorithm>

#include "framework/CLog.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/level/modes/ModeSupport.h"
#include "game/level/modes/ModeTime.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelUiServices.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::MsgDispatcher;

EndLessTLevelControl::~EndLessTLevelControl() {
  // The handler is bound to this object, so it must not stay registered after the object is gone.
  if (pauseHandler_) MsgDispatcher::RemoveEventListener("GamePause", pauseHandler_);
}

// Until OnInit has set the manager no lookup is made and the fallback is used.
EndLessTLevelData& EndLessTLevelControl::Data() {
  // Looked up each time: the pause message can come after the pool let its managers go.
  if (endlessTManager) endlessTManager = GameFramework::DataManagerPool::Instance().GetModel<EndLessTLevelManager>();
  return endlessTManager && endlessTManager->data ? *endlessTManager->data : fallback_;
}

void EndLessTLevelControl::SetCurShowTimeCount(int v) { Data().curTimeCount = v; }

void EndLessTLevelControl::OnInit() {
  // The default levels are copied and sorted first, so there is something to play before the
  // config read calls back and sorts again.
  CopyDefaultLevelConfigs();
  ClassifyLevels();
  const bool on = ModeSupport::Switches().isOpenEndlessModel();
  if (on) LevelControl::I()->ReadLevelConfig(&dicLevel, LevelControl::GetLevelConfigABPath(18), [this] { ClassifyLevels(); });
  endlessTManager = GameFramework::DataManagerPool::Instance().GetModel<EndLessTLevelManager>();
  BaseOnInit();
  const auto& s = ModeSupport::Settings();
  endLessLevelTime = s.endlessLevelT;
  // The settings give hours while the countdown runs in seconds: 2 becomes 7200. The run time
  // above is used as it is.
  endLessShowTime = s.endLessLevelShowT * 3600;
  endLessShowGapTime = s.endLevelShowCon * 3600;
  coinAddRatio = s.endlessLevelCoinRatio;
  rewardCoinAddP = s.endlessLevelCoinP;
  // EndlessLevelControl registers for the same mode type when the setting is 2, so the setting
  // decides which of the two answers.
  if (ModeSupport::Switches().endlessType() == 1) LevelControl::I()->RegisterMode(LevelModelType::EndlessTimeLevel, this);
  if (!on) return;
  levelTimerOn_ = false;
  // Drops the handler of an earlier init, or one message would be handled twice.
  if (pauseHandler_) MsgDispatcher::RemoveEventListener("GamePause", pauseHandler_);
  pauseHandler_ = MsgDispatcher::EventHandler::Bind(this, &EndLessTLevelControl::OnGamePause);
  MsgDispatcher::AddEventListener("GamePause", pauseHandler_);
  // Takes the time since the last stamp off the window. It needs the manager and the gap and
  // window lengths set above.
  ResumeClocks();
}

void EndLessTLevelControl::OnDispose() {
  levelTimerOn_ = false;
  if (pauseHandler_) MsgDispatcher::RemoveEventListener("GamePause", pauseHandler_);
  pauseHandler_ = {};
  ResetInstance();
}

void EndLessTLevelControl::Updata(float elapse, float realElapse) {
  StepSettleRoutine(realElapse);
  if (levelTimerOn_) {
    levelTimerAccum_ += elapse;
    // A long frame gives several ticks: 2.5 seconds make two and leave 0.5 for later. The flag is
    // tested again each round because a tick can end the run.
    while (levelTimerOn_ && levelTimerAccum_ >= 1.0f) {
      levelTimerAccum_ -= 1.0f;
      OnLevelTimeTick();
    }
  }
  if (!IsAlreadyUnlock()) return;
  auto& ui = LevelUiServices().Get();
  auto& home = LevelHomeServices().Get();
  // The window clock stands still while its end or unlock popup is open or queued, so no new
  // window starts behind it.
  if (ui.IsOpen("EndLessEndUI") || ui.IsOpen("EndLessUnlockPopUI") || home.IsQueued(PopUIType::EndlessEndUI) ||
      home.IsQueued(PopUIType::EndlessLevelUnlockUI))
    return;
  // Below 1 the window is closed. Once the gap is over, a new one starts with a fresh tube total
  // and the full time.
  if (CurShowTimeCount() < 1) {
    if (!IsShowGapOver()) return;
    SetCulComCupNum(0);
    SetCurShowTimeCount(endLessShowTime);
  } else {
    showTickAccum += elapse;
    if (showTickAccum < 1.0f) return;
    SetCurShowTimeCount(CurShowTimeCount() - 1);
    showTickAccum = 0;
    if (CurShowTimeCount() < 1) CloseWindow();
  }
  MsgDispatcher::SendMessage("RefreshEndlessShowT");
}

void EndLessTLevelControl::CloseWindow() {
  SetCurShowTimeCount(0);
  // The gap before the next window is measured from this stamp.
  Data().lastEndTimeStamp = ModeTime::Now();
  LevelHomeServices()->AddInPopUI(PopUIType::EndlessEndUI);
  LevelHomeServices()->CheckShowPopUI();
}

bool EndLessTLevelControl::IsShowGapOver() {
  return ModeTime::SecondsBetween(LastEndTimeStamp(), ModeTime::Now()) > endLessShowGapTime;
}

void EndLessTLevelControl::AddLevelTimeCount() {
  // A second call while the timer runs changes nothing, which keeps the part of a second already
  // collected.
  if (!IsAlreadyUnlock() || levelTimerOn_) return;
  levelTimerOn_ = true;
  levelTimerAccum_ = 0;
}

void EndLessTLevelControl::OnLevelTimeTick() {
  --curLevelTimeCount;
  tickCounted = curLevelTimeCount >= 0;
  if (EndlessLevelFactory::Instance().isReRanking) {
    tickCounted = false;
    // During a re-rank the second is given back before the zero check: 1 goes to 0 and back to 1,
    // so the run cannot end meanwhile. The message still goes out, marked as not counted.
    ++curLevelTimeCount;
  }
  MsgDispatcher::SendMessage("RefreshEndlessTimeCountShow", {curLevelTimeCount, tickCounted});
  if (curLevelTimeCount <= 0) {
    curLevelTimeCount = 0;
    levelTimerOn_ = false;
    StartPopGameSettleCor();
  }
}

void EndLessTLevelControl::OnGamePause(const GameFramework::ArgList& args) {
  if (!IsAlreadyUnlock()) return;
  // A message with no argument, or one that is not a bool, counts as a pause.
  bool paused = true;
  if (!args.empty()) {
    if (const bool* b = std::any_cast<bool>(&args[0])) paused = *b;
  }
  if (!paused) {
    ResumeClocks();
    return;
  }
  const int64_t now = ModeTime::Now();
  // Without a run there is nothing to stop, and the stamp stays 0.
  if (curLevelTimeCount > 0) {
    levelTimerOn_ = false;
    levelPauseStamp = now;
  }
  if (CurShowTimeCount() > 0) Data().lastTimeStamp = now;
}

void EndLessTLevelControl::ResumeClocks() {
  const int64_t now = ModeTime::Now();
  if (curLevelTimeCount > 0) {
    // Only a recorded pause is caught up, and only once: a resume with no
    // pause before it (after a video) takes nothing off the run.
    if (levelPauseStamp != 0) {
      const int64_t away = ModeTime::SecondsBetween(levelPauseStamp, now);
      // With 40 seconds left, 15 away leave 25, while 60 away are cut to 0 and lead to the
      // settlement below.
      curLevelTimeCount = static_cast<int>(std::max<int64_t>(0, curLevelTimeCount - away));
      levelPauseStamp = 0;
    }
    MsgDispatcher::SendMessage("RefreshEndlessTimeCountShow", {curLevelTimeCount, true});
    if (curLevelTimeCount < 1) {
      StartPopGameSettleCor();
    } else {
      AddLevelTimeCount();
    }
  }
  // A stamp of 0 means no pause was noted for the window. It is cleared after use, so the same
  // absence is not taken off twice.
  if (CurShowTimeCount() > 0 && LevelShowLastStamp() != 0) {
    const int64_t away = ModeTime::SecondsBetween(LevelShowLastStamp(), now);
    SetCurShowTimeCount(static_cast<int>(std::max<int64_t>(0, CurShowTimeCount() - away)));
    Data().lastTimeStamp = 0;
    if (CurShowTimeCount() == 0) CloseWindow();
  }
  MsgDispatcher::SendMessage("RefreshEndlessShowT");
}

void EndLessTLevelControl::ResetLevelData() {
  // Leaves the clock full but stopped; AddLevelTimeCount has to start it.
  levelTimerOn_ = false;
  levelPauseStamp = 0;
  curComCupNum = 0;
  nextIsMaxSign = 0;
  curLevelTimeCount = endLessLevelTime;
  EndlessModeBase::ResetLevelData();
}

void EndLessTLevelControl::EnterModel() {
  // Must be read before the run starts, since AddComCupNum raises the stored best as tubes are
  // finished.
  hasRecordAtStart = MaxComCupNum() != 0;
  ResetLevelData();
  EndlessModeBase::EnterModel();
}

// nextIsMaxSign is 0 below the best, 1 when the run equals it and -1 once the break was announced.
// With a best of 5, the fifth tube sets 1, and the next one sends BreakRecord and sets -1, so it
// is sent once per run. A player with no earlier best gets no message.
void EndLessTLevelControl::AddComCupNum(int n) {
  if (n > 0 && nextIsMaxSign == 1) {
    nextIsMaxSign = -1;
    MsgDispatcher::SendMessage("BreakRecord");
  }
  curComCupNum += n;
  SetMaxComCupNum(std::max(MaxComCupNum(), curComCupNum));
  if (nextIsMaxSign != -1 && hasRecordAtStart) nextIsMaxSign = curComCupNum == MaxComCupNum() ? 1 : 0;
  EndlessModeBase::AddComCupNum(n);
  CLog::Log("刷新当前完成试管：AddComCupNum:" + std::to_string(CulComCupNum()) + ":" + std::to_string(curComCupNum));
}

bool EndLessTLevelControl::CheckIsNeedRefreshDoub() {
  // Counts one tube ahead: with a threshold of 10 this part is met from 9 finished tubes on.
  return EndlessModeBase::CheckIsNeedRefreshDoub() && curComCupNum + 1 >= refreshDoubCupCom;
}

void EndLessTLevelControl::EndlessGameOver() {
  // The total gathers all runs of one window; Updata clears it when the next window opens.
  SetCulComCupNum(CulComCupNum() + curComCupNum);
  LevelUiServices()->Open(LevelProcessSwitches()->homeMenuUI_NameSpace(), "GameSettle_EndLessUI", {});
}

// Pays the coins at once and returns the amount, so each call pays again. It is not a plain
// getter.
int EndLessTLevelControl::GetRewardCoinNum(bool atEnd) {
  const int amount = atEnd ? CulComCupNum() * ModeSupport::Settings().endlessEndCoinP : curComCupNum * rewardCoinAddP;
  LevelControl::I()->AddCoin(amount);
  return amount;
}

int EndLessTLevelControl::GetRewardCoinRatio(bool atEnd) {
  return atEnd ? ModeSupport::Settings().endlessEndCoinRatio : coinAddRatio;
}

void EndLessTLevelControl::GetRewardRationCoin(bool atEnd) {
  const auto& s = ModeSupport::Settings();
  // Pays only what the multiplier adds to GetRewardCoinNum. At the end, 20 tubes at 2 coins gave
  // 40; a ratio of 3 adds 80 here, 120 in all. A ratio of 1 adds nothing.
  const int extra = atEnd ? CulComCupNum() * s.endlessEndCoinP * (s.endlessEndCoinRatio - 1)
                          : rewardCoinAddP * (coinAddRatio - 1) * curComCupNum;
  LevelControl::I()->AddCoin(extra);
}

}  // namespace Tolvane
