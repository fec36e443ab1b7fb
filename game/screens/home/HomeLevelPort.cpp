/*
 * Fills the home's level port with lambdas that ask the level hub, the settings or the clock anew
 * at every call, so nothing is cached here. Get builds the one port on first use, fills it and
 * registers Reset with the test resets. Reset runs the same fill over the same object: replaced
 * callbacks are overwritten, while references handed out earlier stay valid.
 */
#include "game/screens/home/HomeLevelPort.h"

#include <memory>

#include "framework/services/TestResets.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/UtilityWays.h"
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
  p.IsUnlockSavePort = [] { return LevelControl::I()->IsUnlockSavePort(); };
  p.SavePortCoin = [] { return LevelControl::I()->CurSavePortCoinNum(); };
  p.SavePortIsFill = [] { return LevelControl::I()->savePortIsFill(); };
  p.SavePortShakeStartTimeSpan = [] { return LevelControl::I()->Data().SavePortShakeStartTimeSpan; };
  p.SetSavePortShakeStartTimeSpan = [](int64_t v) {
    LevelControl::I()->Data().SavePortShakeStartTimeSpan = v;
    // The stamp is part of the hub's own data, so it is written there first and saved straight
    // after.
    LevelControl::I()->OnSave();
  };
  p.SavePortShakeCD = [] {
    const auto* s = ConfigMgr::Instance().settingConfig.get();
    return s ? s->SavePortShakeCD : 0;
  };
  p.NowTimeSpan = [] { return UtilityWays::Instance().GetCurTimeSpan(); };
}

}  // namespace

HomeLevelPort& HomeLevelPort::Get() {
  // Allocated once and not deleted here, so the port outlives static destruction.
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
