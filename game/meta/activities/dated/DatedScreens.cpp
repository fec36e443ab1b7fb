/*
 * Finds the running UI module and closes a screen by class name, doing nothing when no module runs
 * or the screen is not open.
 */
#include "game/meta/activities/dated/DatedScreens.h"

#include "framework/GameFrameEntry.h"
#include "ui/core/UIModule.h"

namespace Tolvane::DatedScreens {

GameFramework::UIModule* Running() {
  return dynamic_cast<GameFramework::UIModule*>(GameFramework::GameFrameEntry::HaveModule(std::string_view("UIModule")));
}

void CloseIfOpen(const char* className) {
  if (auto* ui = Running(); ui && ui->GetUI(className)) ui->CloseForName(className);
}

}  // namespace Tolvane::DatedScreens
