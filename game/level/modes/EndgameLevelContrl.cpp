/*
 * Opens hand-made levels as the player's normal level rises, hands the chosen one out, and records
 * its completion. A level's id moves through saved lists: CheckAlreadyUnlockLv adds it as unlocked
 * and not started, EnterModel takes off the second mark, and ComLevel moves it to the completed
 * ones. Updata only serves the restart tip, which blinks while noWayIsShow is set.
 */
#include "game/level/modes/EndgameLevelContrl.h"

#include <algorithm>

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/ModeSupport.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"
#include "game/level/services/LevelUiServices.h"

namespace Tolvane {

namespace {
bool Has(const std::vector<int>& l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); }
}  // namespace

EndgameLevelData& EndgameLevelContrl::Data() {
  return endgameManager && endgameManager->data ? *endgameManager->data : fallback_;
}

// The saved flag counts only while the mode is switched on.
bool EndgameLevelContrl::IsAreadyUnlock() {
  return ModeSupport::Switches().isOpenEndgameLevelModel() && Data().isAreadyUnlock;
}

void EndgameLevelContrl::OnInit() {
  isInGuiding = false;
  CopyDefaultLevelConfigs();
  if (ModeSupport::Switches().isOpenEndgameLevelModel())
    LevelControl::I()->ReadLevelConfig(&dicLevel, LevelControl::GetLevelConfigABPath(21), nullptr);
  endgameManager = GameFramework::DataManagerPool::Instance().GetModel<EndgameLevelManager>();
  const auto& s = ModeSupport::Settings();
  LevelModelName = s.EndgameModelName;
  levelModelType = LevelModelType::EndgameLevel;
  unlockLevel = s.endgameUnlockLv;
  noWayIsShow = false;
  // Starts high so that the first tip need not wait, as long as the delay is 10 seconds or less.
  tipTimer = 10;
  // The setting is in milliseconds: 3000 gives 3 seconds.
  restartTipDelay = static_cast<float>(s.showRestartTipT) / 1000.0f;
  restartTipShown = false;
  LevelControl::I()->RegisterMode(LevelModelType::EndgameLevel, this);
}

void EndgameLevelContrl::CheckModelUnlock() {
  if (!ModeSupport::Switches().isOpenEndgameLevelModel()) return;
  auto* hub = LevelControl::I();
  // The level must be passed: with unlockLevel 30 this holds from 31 on. The unlock flag is not
  // set here, so each call asks for the popup again until something sets it.
  if (!IsAreadyUnlock() && unlockLevel < std::max(hub->CurLevelIndex(), hub->CurMaxLevelIndex())) {
    LevelHomeServices()->AddInPopUI(PopUIType::EndgameLevelUnlockPopUI);
    CheckAlreadyUnlockLv();
    return;
  }
  // Unlocked but with the guide not yet done, so the guide state is turned on.
  if (IsAreadyUnlock() && !IsComGuide()) isInGuiding = true;
}

void EndgameLevelContrl::CheckAlreadyUnlockLv() {
  auto* hub = LevelControl::I();
  const int m = std::max(hub->CurLevelIndex(), hub->CurMaxLevelIndex());
  dicLevel.ForEach([&](const LevelConfig& row) {
    // A row opens only above its own level, so one with 40 opens at 41. Ids already completed or
    // unlocked are passed over, which makes repeated calls harmless.
    if (row.unlockLvCon >= m || Has(AlreadyComLevelIndexs(), row.id) || Has(AlreadyUnlockLevelIndexs(), row.id)) return;
    AlreadyUnlockLevelIndexs().push_back(row.id);
    if (!Has(UnlockButNotStartIndexs(), row.id)) UnlockButNotStartIndexs().push_back(row.id);
  });
}

void EndgameLevelContrl::RefreshSelectIndex() {
  const int n = static_cast<int>(dicLevel.Count());
  // Expects ids to run from 1 to the row count. When all are completed the selection stays as it
  // was.
  for (int id = 1; id <= n; ++id) {
    if (!Has(AlreadyComLevelIndexs(), id)) {
      SetCurSelectLevelIndex(id);
      return;
    }
  }
}

const LevelConfig* EndgameLevelContrl::GetModelLevelConfig() {
  const int n = static_cast<int>(dicLevel.Count());
  if (n == 0) {
    GameFramework::CLog::Error("残局关卡表为空");
    return nullptr;
  }
  const LevelConfig* row = dicLevel.Find(CurSelectLevelIndex());
  // A selection missing from the table falls back to a random id, and if that is missing too, to
  // the first row, so a table with rows gives a level.
  if (!row) row = dicLevel.Find(GameFramework::RandomHelper::Random(1, n));
  if (!row) row = &dicLevel.At(0);
  // A copy carries the endgame layout, so the table keeps both layouts intact.
  handedRow = *row;
  handedRow->waters = row->waters_endgame;
  // Points into handedRow, so the next call overwrites what an earlier caller still holds.
  return &*handedRow;
}

void EndgameLevelContrl::EnterModel() {
  // Checked before the base enters, so an empty table leaves the mode state and the home menu
  // untouched.
  if (dicLevel.Empty()) {
    GameFramework::CLog::Error("残局关卡表为空，不进入模式");
    return;
  }
  LevelModeBase::EnterModel();
  auto& l = UnlockButNotStartIndexs();
  if (auto it = std::find(l.begin(), l.end(), CurSelectLevelIndex()); it != l.end()) l.erase(it);
  LevelUiServices()->Close("HomeMenuUI");
  // Updata does nothing until this is set.
  isInModelState = true;
}

void EndgameLevelContrl::OnEnterModel() { AdServices()->StartGameModelByName(LevelModelName); }

void EndgameLevelContrl::ExitModel(bool backHome, bool levelUp) {
  if (backHome) LevelHomeServices()->AddInPopUI(PopUIType::EndgameLevelSelectUI);
  LevelModeBase::ExitModel(backHome, levelUp);
}

void EndgameLevelContrl::ComLevel() {
  if (!IsAreadyUnlock()) return;
  const int id = CurSelectLevelIndex();
  // Finishing the same level again adds no second entry. The completed list also keeps
  // CheckAlreadyUnlockLv from opening the id anew.
  if (!Has(AlreadyComLevelIndexs(), id)) AlreadyComLevelIndexs().push_back(id);
  auto& l = AlreadyUnlockLevelIndexs();
  if (auto it = std::find(l.begin(), l.end(), id); it != l.end()) l.erase(it);
  SaveRecord();
}

void EndgameLevelContrl::ShowTip(bool show) {
  LevelScreenServices()->RefreshRestartGuideTipShow(show);
  restartTipShown = show;
}

// With a delay of 3 the tip shows on the first frame without a move, hides after 2 seconds, shows
// again 3 seconds later, and so on. The timer restarts at each change.
void EndgameLevelContrl::Updata(float elapse, float) {
  if (!isInModelState) return;
  if (noWayIsShow) {
    tipTimer += elapse;
    if (restartTipShown && tipTimer >= 2.0f) {
      ShowTip(false);
      tipTimer = 0;
    } else if (!restartTipShown && tipTimer >= restartTipDelay) {
      ShowTip(true);
      tipTimer = 0;
    }
    return;
  }
  // A move is possible again: the tip goes away and the timer is set high, so the next dead end
  // shows it at once.
  if (restartTipShown) ShowTip(false);
  tipTimer = 10;
}

}  // namespace Tolvane
