#include "game/screens/level/LevelScreens.h"

#include "game/screens/level/DeadEndScreens.h"
#include "game/screens/level/GameReliveUI.h"
#include "game/screens/level/LevelPlayServices.h"
#include "game/screens/level/LevelScreenAds.h"
#include "game/screens/level/PlayScreenBoardServices.h"
#include "game/screens/level/PlayScreenLevelServices.h"
#include "game/screens/level/MainFunUI.h"
#include "game/screens/level/RestartScreens.h"
#include "game/screens/level/TipUI.h"
#include "ui/core/UIScreenRegistry.h"

namespace Tolvane {

void LevelScreens::Register() {
  using namespace UI::MainMenu;
  using GameFramework::UIScreenRegistry;
  UIScreenRegistry::Register<MainFunUI>();
  UIScreenRegistry::Register<GameReliveUI>();
  UIScreenRegistry::Register<GameFailUI>();
  UIScreenRegistry::Register<GameEndPopUI>();
  UIScreenRegistry::Register<DeadReplayUI>();
  UIScreenRegistry::Register<GameRestartUI>();
  UIScreenRegistry::Register<GameContinueUI>();
  UIScreenRegistry::Register<ContinueGameUI>();
  UIScreenRegistry::Register<TipUI>();
}

void LevelScreens::Install() {
  Register();
  if (!LevelScreenAds().IsInstalled()) LevelScreenAds().Install(std::make_unique<DesktopLevelScreenAds>());
  // The play screens and the level hub answer each other and the board.
  LevelPlayServices().Install(std::make_unique<HubLevelPlayServices>());
  LevelScreenServices().Install(std::make_unique<PlayScreenLevelServices>());
  BoardScreenServices().Install(std::make_unique<PlayScreenBoardServices>());
}

}  // namespace Tolvane
