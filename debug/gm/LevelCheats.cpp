/*
 * Opens the success screen of the running level's mode without asking whether the level was won. A
 * switch turns the mode into a screen name, and that name goes to the UI service under the home
 * menu's namespace. Without an active overlay window, a level or the in-level screen, or with a
 * mode that has no screen, the call ends in false before anything opens.
 */
#include "debug/gm/LevelCheats.h"

#include <string>

#include "debug/core/DebuggerSystem.h"
#include "game/level/LevelControl.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelUiServices.h"

namespace Tolvane {

namespace {
// The success screen of each level mode; empty where a mode has none.
const char* SuccessScreen(LevelModelType mode) {
  switch (mode) {
    case LevelModelType::NormalModel:
    case LevelModelType::OnlineTimeLevel:
    case LevelModelType::TrophyChallLevel:
    case LevelModelType::StickLevel:
    case LevelModelType::SpuzzleLevel: return "GameSettleUI";
    case LevelModelType::DairlyChallLevel:
    case LevelModelType::EveryChallLevel: return "GameSettle_DairlyModeUI";
    case LevelModelType::NewYearLevel: return "NewYearLvGameSucUI";
    case LevelModelType::ValentineLevel: return "ValentineGameSucUI";
    case LevelModelType::EndgameLevel: return "Endgame_GameSettleUI";
    case LevelModelType::LipstickLevel: return "GameSettle_LipstickUI";
    // The empty name makes the caller return false, so a new mode opens nothing until it gets a
    // case here.
    default: return "";
  }
}
}  // namespace

bool LevelCheats::QucickPassGM() {
  // A cheat answers only while the tester's overlay is on.
  auto* overlay = GameFramework::DebuggerSystem::I();
  if (!overlay || !overlay->ActiveWindow() || !LevelControl::HasInstance()) return false;
  ILevelUiServices& ui = LevelUiServices().Get();
  if (!ui.IsOpen("MainFunUI") || ui.IsOpen("GameSettleUI")) return false;
  const std::string screen = SuccessScreen(LevelControl::I()->CurLevelModelType());
  if (screen.empty()) return false;
  ui.Open(LevelProcessSwitches().Get().homeMenuUI_NameSpace(), screen, {});
  return true;
}

}  // namespace Tolvane
