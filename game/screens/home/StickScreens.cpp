/*
 * Registers the ball line's three screen types with the UI registry. Install only forwards to
 * RegisterScreens, so calling either one has the same effect on the registry.
 */
#include "game/screens/home/StickScreens.h"

#include "game/screens/home/HomeMenu_StickModelUI.h"
#include "game/screens/home/StickModelLevelUI.h"
#include "game/screens/home/StickModelUnlockPopUI.h"
#include "ui/core/UIScreenRegistry.h"

namespace Tolvane {

void StickScreens::RegisterScreens() {
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::StickModelLevelUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::StickModelUnlockPopUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::HomeMenu_StickModelUI>();
}

void StickScreens::Install() {
  RegisterScreens();
}

}  // namespace Tolvane
