#include "game/screens/home/HomeLevelPort.h"

#include <memory>

#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/services/SdkCoreServices.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"

namespace Tolvane {

namespace {

struct FreshPlayerLevel {
  int cur = 1;
  int max = 1;
};

void FillFreshPlayer(HomeLevelPort& p) {
  auto level = std::make_shared<FreshPlayerLevel>();
  p.CurLevelIndex = [level] { return level->cur; };
  p.SetCurLevelIndex = [level](int v) { level->cur = v; };
  p.CurMaxLevelIndex = [level] { return level->max; };
  p.SetCurMaxLevelIndex = [level](int v) { level->max = v; };
  p.CoinNum = [] { return 0; };
  p.EnterNormalModel = [] { LevelHubServices()->EnterNormalLevel(); };
}

}  // namespace

HomeLevelPort& HomeLevelPort::Get() {
  static HomeLevelPort* port = [] {
    auto* p = new HomeLevelPort();
    FillFreshPlayer(*p);
    GameFramework::TestResets::Add("HomeLevelPort", [] { HomeLevelPort::Reset(); });
    return p;
  }();
  return *port;
}

void HomeLevelPort::Reset() { FillFreshPlayer(Get()); }

}  // namespace Tolvane
