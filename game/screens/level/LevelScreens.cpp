/*
 * Registers the level screens and installs the answers that the screens, the level hub and the
 * board ask of one another. Install is the whole start-up path: it calls Register, fills five
 * seams and ends with the settle screens' own services. Register alone leaves those seams as they
 * are, so a caller can install other answers.
 */
#include "game/screens/level/LevelScreens.h"

#include "game/screens/level/ComCupRewardScreens.h"
#include "game/screens/level/DeadEndScreens.h"
#include "game/screens/level/FeaturePopUps.h"
#include "game/screens/level/ItemUseGuideUI.h"
#include "game/screens/level/LevelPopServices.h"
#include "game/screens/level/MainFun_StickModelUI.h"
#include "game/screens/level/GameReliveUI.h"
#include "game/screens/level/LevelPlayServices.h"
#include "game/screens/level/PlayScreenBoardServices.h"
#include "game/screens/level/PlayScreenGuide.h"
#include "game/screens/level/PlayScreenLevelServices.h"
#include "game/screens/level/MainFunUI.h"
#include "game/screens/level/RestartScreens.h"
#include "game/screens/level/TipUI.h"
#include "game/screens/level/settle/SettleScreens.h"
#include "ui/core/UIScreenRegistry.h"

namespace Tolvane {

void LevelScreens::Register() {
  using namespace UI::MainMenu;
  using GameFramework::UIScreenRegistry;
  // This form needs only the type. The play screen is entered a second time below with an explicit
  // name and factory, because one class serves both names.
  UIScreenRegistry::Register<MainFunUI>();
  UIScreenRegistry::Register<GameReliveUI>();
  UIScreenRegistry::Register<GameFailUI>();
  UIScreenRegistry::Register<GameEndPopUI>();
  UIScreenRegistry::Register<DeadReplayUI>();
  UIScreenRegistry::Register<GameRestartUI>();
  UIScreenRegistry::Register<GameContinueUI>();
  UIScreenRegistry::Register<ContinueGameUI>();
  UIScreenRegistry::Register<TipUI>();
  UIScreenRegistry::Register<MainFun_StickModelUI>();
  // The iOS-style play screen is the base screen under its own namespace.
  UIScreenRegistry::Register("Tolvane.UI.MainMenu_IOS.MainFunUI",
                             [] { return std::shared_ptr<GameFramework::BaseUI>(std::make_shared<MainFunUI>()); });
  UIScreenRegistry::Register<NComCupRewardUI>();
  UIScreenRegistry::Register<ComCupRewardGetUI>();
  UIScreenRegistry::Register<ComCupRewardUI>();
  UIScreenRegistry::Register<ItemUseGuideUI>();
  UIScreenRegistry::Register<ComEffPreViewPopUI>();
  UIScreenRegistry::Register<QuickPassPopUI>();
  UIScreenRegistry::Register<ThreeRatioPopUI>();
  UIScreenRegistry::Register<LipstickStartPopUI>();
  // The settle screens keep their own list, so a new one is added there.
  SettleScreens::Register();
}

void LevelScreens::Install() {
  // Registration is part of the install, so a host that calls Install has no need to call Register
  // too.
  Register();
  // The play screens and the level hub answer each other and the board.
  LevelPlayServices().Install(std::make_unique<HubLevelPlayServices>());
  // The seam takes ownership of the new object. This one looks the level hub up at each call, so
  // no level has to exist yet.
  LevelPopServices().Install(std::make_unique<HubLevelPopServices>());
  // Here the play screen does the answering, for the level hub and, on the next line, for the
  // board.
  LevelScreenServices().Install(std::make_unique<PlayScreenLevelServices>());
  BoardScreenServices().Install(std::make_unique<PlayScreenBoardServices>());
  PlayScreenGuide().Install(std::make_unique<TutorialPlayScreenGuide>());
  SettleScreens::InstallServices();
}

}  // namespace Tolvane
