/*
 * Answers the home's level questions from the level hub and its neighbours, behind a seam whose
 * default is the fresh player of NoHomeLevel. Most methods of HubHomeLevelServices forward one
 * call and keep no state, so an answer is as current as the hub. The others add a null fallback, a
 * lookup, a save or a fixed order of steps.
 */
#include "game/screens/home/HomeLevelServices.h"

#include <algorithm>
#include <memory>

#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/screens/level/settle/SettleModes.h"
#include "game/level/LevelControl.h"
#include "game/level/NormalLevelControl.h"
#include "game/board/control/CupCtrl.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

namespace {

// Calling the accessor here builds the seam while this unit's statics are initialised instead of
// at the first request; the comma drops the reference and leaves true.
const bool kListed = (HomeLevelServices(), true);

}  // namespace

// A function-local static is built on the first call, so static initialisers may use it whatever
// order the units come in.
GameFramework::Seam<IHomeLevelServices>& HomeLevelServices() {
  static GameFramework::Seam<IHomeLevelServices> s("HomeLevelServices", [] { return std::make_unique<NoHomeLevel>(); });
  return s;
}

int HubHomeLevelServices::CurLevelIndex() { return LevelControl::I()->CurLevelIndex(); }
void HubHomeLevelServices::SetCurLevelIndex(int level) { LevelControl::I()->SetCurLevelIndex(level); }
int HubHomeLevelServices::CurMaxLevelIndex() { return LevelControl::I()->CurMaxLevelIndex(); }
void HubHomeLevelServices::SetCurMaxLevelIndex(int level) { LevelControl::I()->SetCurMaxLevelIndex(level); }
int HubHomeLevelServices::CoinNum() { return LevelControl::I()->CurCoinNum(); }
void HubHomeLevelServices::EnterNormalModel() { LevelHubServices()->EnterNormalLevel(); }
void HubHomeLevelServices::FixPourSpeed() {
  // The hook may be empty, and calling an empty std::function throws. It runs ahead of the cup
  // ratio's reset, which is skipped while no cup controller exists.
  if (auto& speed = ProcessControl::I()->fixPushSpeedConfigData; speed.checkCurFixPushSp) speed.checkCurFixPushSp();
  if (CupCtrl::HasInstance()) CupCtrl::Instance().ResetCupPushSpRatio();
}
bool HubHomeLevelServices::IsUnlockSavePort() { return LevelControl::I()->IsUnlockSavePort(); }
int HubHomeLevelServices::SavePortCoin() { return LevelControl::I()->CurSavePortCoinNum(); }
bool HubHomeLevelServices::SavePortIsFill() { return LevelControl::I()->savePortIsFill(); }
int64_t HubHomeLevelServices::SavePortShakeStartTimeSpan() {
  return LevelControl::I()->Data().SavePortShakeStartTimeSpan;
}
void HubHomeLevelServices::SetSavePortShakeStartTimeSpan(int64_t stamp) {
  LevelControl::I()->Data().SavePortShakeStartTimeSpan = stamp;
  LevelControl::I()->OnSave();
}
int HubHomeLevelServices::SavePortShakeCD() {
  const auto* s = ConfigMgr::Instance().settingConfig.get();
  // Without loaded settings the wait between shakes reads as 0 seconds.
  return s ? s->SavePortShakeCD : 0;
}
int64_t HubHomeLevelServices::NowTimeSpan() { return UtilityWays::Instance().GetCurTimeSpan(); }

bool HubHomeLevelServices::IsOncePass(int level) {
  const auto& passed = LevelControl::I()->Data().oncePassLvs;
  // A linear search by level number: with 3 and 7 in the list, 7 gives true and 5 gives false.
  return std::find(passed.begin(), passed.end(), level) != passed.end();
}
bool HubHomeLevelServices::NeedOnceFlagAnim() { return LevelControl::I()->isNeedOnceFlagAnim(); }

int HubHomeLevelServices::LevelDiffType(int level) {
  const LevelConfig* row = NormalLevelControl::I()->GetRealLvConfig(level);
  // -1 keeps a missing row apart from 0, the answer NoHomeLevel gives for a plain level.
  return row ? row->Difficult : -1;
}

void HubHomeLevelServices::HideBanner() { AdServices()->HideBanner(); }
void HubHomeLevelServices::PlayBgAudio() { LevelControl::I()->PlayBgAudio(); }
void HubHomeLevelServices::CheckModeUnlocks() {
  ActivityServices()->TrophyCheckUnlock();
  SettleModeServices()->EndgameCheckModelUnlock();
  SettleModeServices()->StickCheckModelUnlock();
}

}  // namespace Tolvane
