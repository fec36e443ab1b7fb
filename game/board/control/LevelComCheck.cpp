/*
 * Decides when a finished tube leads to the end of the level. StartCheckLvComAfterComCup takes the
 * tube off the showing list and starts CheckLevelCom at once, or sets pendingCheckCom_ so that
 * OnTubeBecameIdle starts it later. The routine asks the board record whether the level is
 * complete, and isHaveComing_ lets the closing sequence through once per level load.
 */
#include "game/board/control/LevelComCheck.h"

#include <algorithm>
#include <string>

#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/services/BoardUiServices.h"
#include "game/foundation/services/AdServices.h"

namespace Tolvane {

// The routine uses this object's members across its waits, so it is stopped before they go.
LevelComCheck::~LevelComCheck() { checkComRoutine_.Stop(); }

void LevelComCheck::OnLevelLoad() {
  // isHaveComing_ is not touched here; ResetHaveComing clears it separately.
  curInComingCups_.clear();
  pendingCheckCom_ = false;
}

void LevelComCheck::AddInComingCups(int index) {
  if (BoardScreenServices()->GuideIsAniming()) return;
  // An index is held at most once, so the single erase in RemoveCoimingCups is enough.
  if (std::find(curInComingCups_.begin(), curInComingCups_.end(), index) == curInComingCups_.end())
    curInComingCups_.push_back(index);
}

void LevelComCheck::RemoveCoimingCups(int index) {
  if (BoardScreenServices()->GuideIsAniming()) return;
  auto it = std::find(curInComingCups_.begin(), curInComingCups_.end(), index);
  if (it != curInComingCups_.end()) curInComingCups_.erase(it);
}

void LevelComCheck::ClearInComingCups() {
  if (!curInComingCups_.empty())
    GameFramework::CLog::Log("清空正在完成的试管：" + std::to_string(curInComingCups_.size()));
  curInComingCups_.clear();
}

void LevelComCheck::StartCheckLvComAfterComCup(int index) {
  // On this return the index stays in the list and no check is left waiting by this call.
  if (BoardScreenServices()->GuideIsAniming() || !BoardLevelServices()->LevelLoadCom()) return;
  RemoveCoimingCups(index);
  if (board_.WaterOperateIsOver()) {
    pendingCheckCom_ = false;
    // A second start replaces the handle but leaves a running routine alone.
    checkComRoutine_ = GameFramework::UpdateManager::StartRoutine(CheckLevelCom());
  } else {
    // A pour is still on its way back: check when the last tube is idle again.
    pendingCheckCom_ = true;
  }
}

void LevelComCheck::OnTubeBecameIdle() {
  if (!pendingCheckCom_ || !board_.WaterOperateIsOver()) return;
  // Cleared before the start, so later idle tubes do not start the same waiting check again.
  pendingCheckCom_ = false;
  checkComRoutine_ = GameFramework::UpdateManager::StartRoutine(CheckLevelCom());
}

void LevelComCheck::StopCheckComCor() {
  // Leaves pendingCheckCom_ alone: a check that is still waiting can start afterwards.
  checkComRoutine_.Stop();
  checkComRoutine_ = {};
}

engine::Routine LevelComCheck::CheckLevelCom() {
  if (!board_.levelDataRecoder->levelCom()) {
    BoardScreenServices()->CheckCurLevelIsHaveWay();
    AdServices()->ShowCupComInsertADByTime();
    co_return;
  }
  BoardLevelServices()->StopTimeLevelCount();
  // Routines can overlap, so a second one ends here before it repeats the tip, the ad and
  // LevelComplete.
  if (isHaveComing_) co_return;
  isHaveComing_ = true;
  board_.itemControl->PauseAllWaterAudio(true);
  GameFramework::CLog::GameModelLog("CheckLevelCom:关卡完成");
  const auto& switches = CupCtrl::Switches();
  if (!switches.isVideoStickModel) {
    if (switches.isOpenWorldTraActivity || switches.isDragonYearRunning) {
      co_await engine::NextFrame();
      co_await engine::WaitWhile([] { return BoardScreenServices()->RewardScreenOpen(); });
    }
    BoardUiServices()->ShowTips(BoardLevelServices()->GetComLevelFlg(), false);
    // The two timed waits add up to 1.4 seconds, with the ad call between them.
    co_await engine::WaitForSecondsRealtime(0.9f);
    co_await engine::NextFrame();
    AdServices()->ShowInsertAD(false, false);
    co_await engine::WaitForSecondsRealtime(0.5f);
    co_await engine::NextFrame();
  } else {
    co_await engine::NextFrame();
  }
  // The level passes and picks the settle screen of its mode.
  const std::string screen = BoardLevelServices()->LevelComplete();
  // An empty name means that no settle screen is opened.
  if (!screen.empty()) BoardUiServices()->OpenScreen("Tolvane.UI.MainMenu", screen);
}

}  // namespace Tolvane
