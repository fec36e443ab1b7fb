#include "game/screens/home/HomeMapPort.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/core/RectTransform.h"
#include "framework/GameFrameEntry.h"
#include "framework/services/TestResets.h"
#include "game/level/LevelControl.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"
#include "ui/core/UIModule.h"

namespace Tolvane {

namespace {

// The UI root's size in canvas units (the canvas scales to the screen), or
// the screen's pixels while no UI root is loaded.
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

void FillFreshPlayer(HomeMapPort& p) {
  p.IsOncePass = [](int) { return false; };
  p.LevelDiffType = [](int) { return 0; };
  p.IsLevelUp = [] { return false; };
  p.IsSkipLevel = [] { return false; };
  p.NeedOnceFlagAnim = [] { return false; };
  p.UIScreenHeight = [] { return RootSide(true); };
  p.UIScreenWidth = [] { return RootSide(false); };
}

}  // namespace

HomeMapPort& HomeMapPort::Get() {
  static HomeMapPort* port = [] {
    auto* p = new HomeMapPort();
    FillFreshPlayer(*p);
    GameFramework::TestResets::Add("HomeMapPort", [] { HomeMapPort::Reset(); });
    return p;
  }();
  return *port;
}

void HomeMapPort::Reset() { FillFreshPlayer(Get()); }

void HomeMapPort::InstallGameAnswers() {
  auto& p = Get();
  p.IsOncePass = [](int index) {
    const auto& passed = LevelControl::I()->Data().oncePassLvs;
    return std::find(passed.begin(), passed.end(), index) != passed.end();
  };
  // The difficulty badges stay plain: the shipped rows mark most levels 1 (a hard level), which is
  // not what they are; the rows need their values first.
  p.IsLevelUp = [] { return GameSettleUICtrl::Instance().IsLevelUp; };
  p.IsSkipLevel = [] { return GameSettleUICtrl::Instance().isSkipLevel; };
  p.NeedOnceFlagAnim = [] { return LevelControl::I()->isNeedOnceFlagAnim(); };
}

}  // namespace Tolvane
