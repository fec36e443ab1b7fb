/*
 * Runs a separate line of levels with its own table, saved position and unlock rule. OnInit loads
 * the table and registers the mode; CheckModelUnlock then offers the line or starts its guide.
 * Level numbers may grow past the table: GetRealLvConfig wraps them onto a row, and the mix
 * parameter shifts the colours so that repeated rows look different. ComOneLevel advances and
 * saves the position, and ExitModel either enters the next level or returns to the level list.
 */
#include "game/level/modes/StickLevelControl.h"

#include <algorithm>

#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/ModeSupport.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelUiServices.h"

namespace Tolvane {

using GameFramework::CLog;

StickLevelData& StickLevelControl::Data() {
  // Until a record is loaded, progress is kept in fallback_, which SaveRecord does not write.
  return levelManager && levelManager->data ? *levelManager->data : fallback_;
}
// Casts const away so that both versions choose between record and fallback in one place; callers
// still get a const reference.
const StickLevelData& StickLevelControl::Data() const { return const_cast<StickLevelControl*>(this)->Data(); }

void StickLevelControl::OnInit() {
  // Fetched before the switch is tested, so the saved record stays reachable when the mode is off.
  // In that case the mode is not registered and no table is read.
  levelManager = GameFramework::DataManagerPool::Instance().GetModel<StickLevelManager>();
  isInGuiding = false;
  if (!ModeSupport::Switches().isOpenStickLevelModel()) return;
  CopyDefaultLevelConfigs();
  LevelControl::I()->ReadLevelConfig(&dicLevel, LevelControl::GetLevelConfigABPath(22), nullptr);
  LevelModelName = ModeSupport::Settings().StickLevelModelName;
  levelModelType = LevelModelType::StickLevel;
  unlockLevel = ModeSupport::Settings().stickLevelUnlockLv;
  LevelControl::I()->RegisterMode(LevelModelType::StickLevel, this);
}

bool StickLevelControl::IsAreadyUnlock() const {
  // Turning the switch off hides a saved unlock without erasing it.
  return ModeSupport::Switches().isOpenStickLevelModel() && Data().isAreadyUnlock;
}
void StickLevelControl::SetIsAreadyUnlock(bool v) { Data().isAreadyUnlock = v; }
int StickLevelControl::CurSelectLevelIndex() const { return Data().curSelectLevelIndex; }
void StickLevelControl::SetCurSelectLevelIndex(int v) { Data().curSelectLevelIndex = v; }
int StickLevelControl::CurMaxLevelIndex() const { return Data().curMaxLevelIndex; }
void StickLevelControl::SetCurMaxLevelIndex(int v) { Data().curMaxLevelIndex = v; }
bool StickLevelControl::IsComGuide() const { return Data().isComGuide; }
void StickLevelControl::SetIsComGuide(bool v) { Data().isComGuide = v; }

const LevelConfig* StickLevelControl::GetRealLvConfig(int levelIndex) {
  const int row = ModeSupport::CycledRow(static_cast<int>(dicLevel.Count()), ModeSupport::Settings().stickCirStartLv,
                                         levelIndex);
  CLog::Log("当前真实关卡：" + std::to_string(row));
  return GetCurLevelConfig(row);
}

const LevelConfig* StickLevelControl::GetCurLevelConfig(int levelIndex) {
  // Takes a table row, not a level number: a number past the table is logged as an error and gets
  // the last row instead of wrapping.
  return ModeSupport::RowOrLast(dicLevel, levelIndex);
}

int StickLevelControl::LevelColorMix(int colorId) {
  const int n = static_cast<int>(ConfigMgr::Instance().dicStickRes.Count());
  // Colour ids count from 1, so a remainder of 0 stands for n. With 12 colours and a mix of 1,
  // colour 11 becomes 12 and colour 12 becomes 1. The test for n == 0 avoids a modulo by zero.
  const int m = n == 0 ? colorId + curCirMixParam : (colorId + curCirMixParam) % n;
  return m == 0 ? n : m;
}

// The parameter belongs to the level selected at the time of the call, so refresh it after the
// selection changes and before colours are mapped.
void StickLevelControl::RefreshCirMixParam() {
  curCirMixParam = ModeSupport::CycledMix(static_cast<int>(dicLevel.Count()), ModeSupport::Settings().stickCirStartLv,
                                          CurSelectLevelIndex());
}

const LevelConfig* StickLevelControl::GetModelLevelConfig() { return GetRealLvConfig(CurSelectLevelIndex()); }

void StickLevelControl::CheckModelUnlock() {
  if (!ModeSupport::Switches().isOpenStickLevelModel()) return;
  auto* hub = LevelControl::I();
  // The main line must be past unlockLevel: with 20, level 21 is the first to qualify. Only the
  // pop-up is queued here; the unlocked flag is left as it is.
  if (!IsAreadyUnlock() && std::max(hub->CurLevelIndex(), hub->CurMaxLevelIndex()) > unlockLevel) {
    LevelHomeServices()->AddInPopUI(PopUIType::StickLevelUnlockPopUI);
    return;
  }
  if (IsAreadyUnlock() && !IsComGuide()) isInGuiding = true;
}

void StickLevelControl::ComOneLevel() {
  SetCurSelectLevelIndex(CurSelectLevelIndex() + 1);
  // Compared before the maximum is raised, otherwise it would never be true. Finishing level 5
  // with maximum 5 selects 6 and sets the flag; replaying 3 selects 4 and leaves the maximum at 5.
  levelUpShown = CurMaxLevelIndex() < CurSelectLevelIndex();
  SetCurMaxLevelIndex(std::max(CurMaxLevelIndex(), CurSelectLevelIndex()));
  SaveRecord();
}

void StickLevelControl::EnterModel() {
  // With no rows, even the fallback in RowOrLast would find nothing to play.
  if (dicLevel.Empty()) {
    CLog::Error("小球关卡表为空，不进入模式");
    return;
  }
  LevelModeBase::EnterModel();
  LevelUiServices()->Close("HomeMenuUI");
}

void StickLevelControl::OnEnterModel() { AdServices()->StartGameModelByName(LevelModelName); }

void StickLevelControl::ExitModel(bool backHome, bool) {
  auto* hub = LevelControl::I();
  hub->stickInModel = false;
  isInModelState = false;
  hub->StopQuickPass();
  // Not going home means playing on: the state is cleared above, then EnterModel starts the level
  // now selected.
  if (!backHome) {
    EnterModel();
    return;
  }
  hub->SetCurLevelModelType(LevelModelType::None);
  AdServices()->StartGameModel(0);
  auto& ui = LevelUiServices().Get();
  // Screens are closed first, and the level list is then opened only if it is not still showing.
  ui.CloseAllNow();
  if (!ui.IsOpen("StickModelLevelUI"))
    ui.Open(LevelProcessSwitches()->homeMenuUI_NameSpace(), "StickModelLevelUI", {true});
}

}  // namespace Tolvane
