/*
 * Holds what the level modes share: shifting colors and tube order, entering a mode and leaving
 * it. Entering marks the mode active, tells the hub its type, fetches the level and picks the ball
 * or water board before a screen is shown. Leaving either enters a mode again at once or resets
 * the hub's type to None, closes the screens and opens the home. The board choice lives in the
 * hub's stickInModel, which the color shift also reads.
 */
#include "game/level/LevelModeBase.h"

#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/level/LevelControl.h"
#include "game/level/NormalLevelControl.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"
#include "game/level/services/LevelUiServices.h"

namespace Tolvane {

using M = LevelModelType;

// Shifts a color id by curCirMixParam around the ring 1..n, where n is the size of the active
// board's color table. With n = 12 and a shift of 3, id 10 gives 13 % 12 = 1, and id 9 gives 0,
// which becomes 12 because ids start at 1. An empty table skips the wrap and avoids a division by
// zero.
int LevelModeBase::LevelColorMix(int colorId) {
  auto& cfg = ConfigMgr::Instance();
  const int n = static_cast<int>(LevelControl::I()->stickInModel ? cfg.dicStickRes.Count() : cfg.dicWaterColor.Count());
  const int m = n == 0 ? colorId + curCirMixParam : (colorId + curCirMixParam) % n;
  return m == 0 ? n : m;
}

// Rotates the filled tubes left and leaves the "#" entries in place, which relies on those
// standing at the end: with a shift of 1, A, B, C, # becomes B, C, A, #. The shift is refreshed
// first so that this level's value is used.
void LevelModeBase::LevelDataMix(std::vector<std::string>& waters) {
  RefreshCirMixParam();
  int empty = 0;
  for (const auto& w : waters) empty += w == "#";
  const int filled = static_cast<int>(waters.size()) - empty;
  if (curCirMixParam == 0 || filled <= 0) return;
  std::vector<std::string> head(waters.begin(), waters.begin() + filled);
  for (int i = 0; i < filled; ++i) waters[static_cast<size_t>(i)] = head[static_cast<size_t>((i + curCirMixParam) % filled)];
}

void LevelModeBase::EnterModel() {
  auto* hub = LevelControl::I();
  hub->StopQuickPass();
  isInModelState = true;
  hub->SetCurLevelModelType(levelModelType);
  if (levelModelType != M::NormalModel && hub->CurMaxLevelIndex() < hub->CurLevelIndex())
    hub->SetCurMaxLevelIndex(hub->CurLevelIndex());
  // Must precede the board choice, which in the normal line reads this level's Difficult.
  hub->curLevelConfig = hub->GetCurLevelConfig();
  if (levelModelType == M::StickLevel) {
    hub->stickInModel = true;
  } else if (levelModelType == M::NormalModel) {
    hub->stickInModel = LevelProcessSwitches()->isAddStickModelInL() && hub->curLevelConfig &&
                        hub->curLevelConfig->Difficult == 7;
  }
  const bool newHome = LevelHomeServices()->IsNewHomeOpen();
  // Comes after the per-mode choice so that the new home forces the ball board in every mode.
  if (newHome) hub->stickInModel = true;
  OnEnterModel();
  auto& screens = LevelScreenServices().Get();
  // An open main screen is reused and only loads the level; otherwise the one matching the board
  // is opened.
  if (screens.IsMainFunOpen()) {
    screens.LoadLevelShow(false);
  } else {
    const bool ball = newHome || SkinServices()->BgSkinResId() == 12 || hub->stickInModel;
    LevelUiServices()->Open(LevelProcessSwitches()->homeMenuUI_NameSpace(), ball ? "MainFun_StickModelUI" : "MainFunUI",
                            {});
  }
}

// Without backHome the player goes straight on to another level and levelUp is not used; with it,
// levelUp is handed to the home screen.
void LevelModeBase::ExitModel(bool backHome, bool levelUp) {
  auto* hub = LevelControl::I();
  hub->stickInModel = false;
  isInModelState = false;
  hub->StopQuickPass();
  if (!backHome) {
    const int v = static_cast<int>(levelModelType);
    // These modes enter themselves again; the others fall back to the normal line.
    if (v == 3 || v == 6 || v == 8 || v == 10 || v == 12) {
      EnterModel();
    } else {
      NormalLevelControl::I()->EnterModel();
    }
    return;
  }
  hub->SetCurLevelModelType(M::None);
  AdServices()->StartGameModel(0);
  // Everything closes before the home opens, so the closing cannot take the new home screen with
  // it.
  LevelUiServices()->CloseAllNow();
  const auto ns = LevelProcessSwitches()->homeMenuUI_NameSpace();
  auto& ui = LevelUiServices().Get();
  if (LevelHomeServices()->IsNewHomeOpen()) {
    if (!ui.IsOpen("HomeMenu_StickModelUI")) ui.Open(ns, "HomeMenu_StickModelUI", {levelUp, static_cast<int>(NPageType::HomePage)});
  } else if (!ui.IsOpen("HomeMenuUI")) {
    ui.Open(ns, "HomeMenuUI", {levelUp, static_cast<int>(PageType::HomePage)});
  }
}

void LevelModeBase::ExitModel_BackHomePage(PageType page, bool levelUp) {
  isInModelState = false;
  LevelControl::I()->SetCurLevelModelType(M::None);
  AdServices()->StartGameModel(0);
  auto& ui = LevelUiServices().Get();
  ui.CloseAllNow();
  const auto ns = LevelProcessSwitches()->homeMenuUI_NameSpace();
  if (LevelHomeServices()->IsNewHomeOpen()) {
    if (!ui.IsOpen("HomeMenu_StickModelUI")) ui.Open(ns, "HomeMenu_StickModelUI", {levelUp, static_cast<int>(page)});
  } else if (!ui.IsOpen("HomeMenuUI")) {
    ui.Open(ns, "HomeMenuUI", {levelUp, static_cast<int>(page)});
  }
}

// Unlike the PageType overload, this one opens the ball home without asking whether the new home
// is on, as its page numbers belong to that screen.
void LevelModeBase::ExitModel_BackHomePage(NPageType page, bool levelUp) {
  isInModelState = false;
  LevelControl::I()->SetCurLevelModelType(M::None);
  AdServices()->StartGameModel(0);
  auto& ui = LevelUiServices().Get();
  ui.CloseAllNow();
  if (!ui.IsOpen("HomeMenu_StickModelUI"))
    ui.Open(LevelProcessSwitches()->homeMenuUI_NameSpace(), "HomeMenu_StickModelUI", {levelUp, static_cast<int>(page)});
}

void LevelModeBase::CopyDefaultLevelConfigs() {
  dicLevel.CopyFrom(ConfigMgr::Instance().dicLevel);
}

}  // namespace Tolvane
