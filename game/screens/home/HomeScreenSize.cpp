#include "game/screens/home/HomeScreenSize.h"

#include "engine/core/RectTransform.h"
#include "engine/render/Screen.h"
#include "framework/GameFrameEntry.h"
#include "ui/core/UIModule.h"

namespace Tolvane {

namespace {

float RootSide(bool height) {
  // Walked rather than looked up by type: a run without the UI module has no such type.
  for (auto* m : GameFramework::GameFrameEntry::GetAllModule())
    if (auto* ui = dynamic_cast<GameFramework::UIModule*>(m))
      if (auto* root = ui->UIRoot()) {
        const float side = height ? root->rect().height : root->rect().width;
        if (side > 0) return side;
      }
  const int px = height ? engine::Screen::height() : engine::Screen::width();
  return static_cast<float>(px > 0 ? px : (height ? 1280 : 720));
}

}  // namespace

float HomeScreenSize::UIScreenHeight() { return RootSide(true); }
float HomeScreenSize::UIScreenWidth() { return RootSide(false); }

}  // namespace Tolvane
