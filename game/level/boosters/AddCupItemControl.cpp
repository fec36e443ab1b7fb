/*
 * Adds one empty tube to the board and remembers the level it was used on. InitProp loads the
 * saved record, merges in the older shared one and restores the used state. A normal use goes
 * through PropOperate to AddOneCup and is listed in the booster's own record, while a dead-replay
 * use is listed with the hub. Both lists are keyed by CurModelLevelIndex.
 */
#include "game/level/boosters/AddCupItemControl.h"

#include <algorithm>

#include "game/foundation/util/LangSource.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"

namespace Tolvane {

namespace {
// A static list, so UseAddCupLevels can return a reference that stays valid when there is no
// manager.
const std::vector<int>& Empty() {
  static const std::vector<int> e;
  return e;
}
}  // namespace

void AddCupItemControl::InitProp() {
  PropControlBase::InitProp();
  isLock = false;
  SetIconName();
  grayTipStr = LangSource::Get(LevelProcessSwitches()->isOpenDeadReplay() ? "DeadReplay_AddD" : "MainFunUI_AddTip");
  guideStr = LangSource::Get("Guide_AddCup");
  // Must come before the code below, which uses manager unchecked; FetchManager falls back to an
  // own manager when none is registered.
  FetchManager();
  CheckUnlockItem();
  // The old count replaces the current one, while the old levels are merged without duplicates, so
  // repeating this adds nothing twice.
  if (const auto* old = Legacy()) {
    SetCurHaveNum(old->addCupItemNum);
    for (int level : old->isAlreadyAddCupLevels) {
      auto& l = manager->data.useAddCupLevels;
      if (std::find(l.begin(), l.end(), level) == l.end()) {
        l.push_back(level);
        manager->OnSave();
      }
    }
  }
  isNeedGray = true;
  // Read after the merge, so a level known only from the older record also counts as used.
  isUsing = isStartUse = UsedOnThisLevel();
}

void AddCupItemControl::SetIconName() {
  const bool stick = LevelControl::I()->stickInModel;
  iconName = stick ? "qyx_yx_sk" : LevelProcessSwitches()->addItemIconName(LevelHomeServices()->IsNewHomeOpen());
}

const std::vector<int>& AddCupItemControl::UseAddCupLevels() const {
  return manager ? manager->data.useAddCupLevels : Empty();
}

bool AddCupItemControl::UsedOnThisLevel() const {
  const auto& l = UseAddCupLevels();
  return std::find(l.begin(), l.end(), LevelControl::I()->CurModelLevelIndex()) != l.end();
}

std::string AddCupItemControl::GetGuideStr() {
  return LevelControl::I()->stickInModel ? LangSource::Get("StickModel_addItemTip") : guideStr;
}

std::string AddCupItemControl::GetGrayTipStr() {
  return LevelControl::I()->stickInModel ? LangSource::Get("StickModel_AddTip") : grayTipStr;
}

// Refuses while the item guide is open, without a board, or until the board reports its water
// operation over.
bool AddCupItemControl::IsCanClickItem() {
  if (LevelScreenServices()->IsItemUseGuideOpen()) return false;
  auto* board = LevelControl::I()->board;
  return board && board->CheckWaterOperateIsOver();
}

void AddCupItemControl::PropOperate() {
  PropControlBase::PropOperate();
  AddOneCup(false);
}

void AddCupItemControl::AddOneCup(bool deadReplay) {
  auto* hub = LevelControl::I();
  hub->haveUseItem = true;
  isDeadReplayAdd = deadReplay;
  auto* board = hub->board;
  GameFramework::CLog::Log("加载试管完成：AfterAddOneCup！！！");
  // Laying one tube at a time; an empty board takes none.
  if (!board || board->CupCount() == 0 || isLock) return;
  // Held until the end, so a nested call made from one of the steps below returns at the check
  // above and lays no second tube.
  isLock = true;
  board->AddEmptyCup();
  // A dead-replay tube goes to the hub's list and stays out of useAddCupLevels, so UsedOnThisLevel
  // does not see it.
  if (isDeadReplayAdd) {
    auto& l = hub->replayAddCupLvs();
    const int level = hub->CurModelLevelIndex();
    if (std::find(l.begin(), l.end(), level) == l.end()) {
      l.push_back(level);
      hub->OnSave();
    }
  } else {
    RecodeAddCupLevel();
  }
  isUsing = true;
  // Comes after the tube is laid, so the check runs with it on the board.
  LevelScreenServices()->CheckCurLevelIsHaveWay();
  if (LevelHomeServices()->IsForceGuide()) LevelHomeServices()->RestartGuide(0);
  isLock = false;
}

// Saves only when the level is new to the list.
void AddCupItemControl::RecodeAddCupLevel() {
  if (!manager) return;
  auto& l = manager->data.useAddCupLevels;
  const int level = LevelControl::I()->CurModelLevelIndex();
  if (std::find(l.begin(), l.end(), level) != l.end()) return;
  l.push_back(level);
  manager->OnSave();
}

}  // namespace Tolvane
