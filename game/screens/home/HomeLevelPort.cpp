#include "game/screens/home/HomeLevelPort.h"

#include <memory>

#include "framework/services/TestResets.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/level/LevelControl.h"

namespace Tolvane {

namespace {

void FillFromHub(HomeLevelPort& p) {
  p.CurLevelIndex = [] { return LevelControl::I()->CurLevelIndex(); };
  p.SetCurLevelIndex = [](int v) { LevelControl::I()->SetCurLevelIndex(v); };
  p.CurMaxLevelIndex = [] { return LevelControl::I()->CurMaxLevelIndex(); };
  p.SetCurMaxLevelIndex = [](int v) { LevelControl::I()->SetCurMaxLevelIndex(v); };
  p.CoinNum = [] { return LevelControl::I()->CurCoinNum(); };
  p.EnterNormalModel = [] { LevelHubServices()->EnterNormalLevel(); };
}

}  // namespace

HomeLevelPort& HomeLevelPort::Get() {
  static HomeLevelPort* port = [] {
    auto* p = new HomeLevelPort();
    FillFromHub(*p);
    GameFramework::TestResets::Add("HomeLevelPort", [] { HomeLevelPort::Reset(); });
    return p;
  }();
  return *port;
}

void HomeLevelPort::Reset() { FillFromHub(Get()); }

}  // namespace Tolvane
