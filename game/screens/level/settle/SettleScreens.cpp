/*
 * Ties the settle screens into the game in two independent steps. Register enters the screen
 * classes in UIScreenRegistry, and InstallServices puts ModeControlSettleServices behind the
 * SettleModeServices() seam.
 */
#include "game/screens/level/settle/SettleScreens.h"

#include <memory>

#include "game/screens/level/settle/EndgameSettleScreens.h"
#include "game/screens/level/settle/EndlessSettleScreens.h"
#include "game/screens/level/settle/GameSettleUI.h"
#include "game/screens/level/settle/GameSettle_DairlyModeUI.h"
#include "game/screens/level/settle/GameSettle_LipstickUI.h"
#include "game/screens/level/settle/ModeControlSettleServices.h"
#include "game/screens/level/settle/SettleModes.h"
#include "ui/core/UIScreenRegistry.h"

namespace Tolvane {

void SettleScreens::Register() {
  using namespace UI::MainMenu;
  using GameFramework::UIScreenRegistry;
  UIScreenRegistry::Register<GameSettleUI>();
  UIScreenRegistry::Register<GameSettle_DairlyModeUI>();
  UIScreenRegistry::Register<GameSettle_LipstickUI>();
  UIScreenRegistry::Register<GameSettle_EndLessUI>();
  UIScreenRegistry::Register<EndLessEndUI>();
  UIScreenRegistry::Register<EndlessRestartPopUI>();
  UIScreenRegistry::Register<Endgame_GameSettleUI>();
  UIScreenRegistry::Register<FirstPassLevelUI>();
}

namespace {
// Builds Impl only while the seam reports nothing installed, so an implementation put in earlier,
// such as a test's, stays in place and a repeated call changes nothing. To use another
// implementation, install it before this runs or set it on the seam directly.
template <class I, class Impl>
void InstallUnlessSet(GameFramework::Seam<I>& seam) {
  if (!seam.IsInstalled()) seam.Install(std::make_unique<Impl>());
}
}  // namespace

void SettleScreens::InstallServices() {
  // The mode controls are all in the game: the settle screens ask them.
  InstallUnlessSet<ISettleModeServices, ModeControlSettleServices>(SettleModeServices());
}

}  // namespace Tolvane
