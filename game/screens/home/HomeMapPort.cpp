#include "game/screens/home/HomeMapPort.h"

#include "engine/render/Screen.h"
#include "framework/services/TestResets.h"

namespace Tolvane {

namespace {

void FillFreshPlayer(HomeMapPort& p) {
  p.IsOncePass = [](int) { return false; };
  p.LevelDiffType = [](int) { return 0; };
  p.IsLevelUp = [] { return false; };
  p.IsSkipLevel = [] { return false; };
  p.NeedOnceFlagAnim = [] { return false; };
  // The canvas draws one unit per pixel.
  p.UIScreenHeight = [] { return static_cast<float>(engine::Screen::height() > 0 ? engine::Screen::height() : 1280); };
  p.UIScreenWidth = [] { return static_cast<float>(engine::Screen::width() > 0 ? engine::Screen::width() : 720); };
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

}  // namespace Tolvane
