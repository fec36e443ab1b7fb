/*
 * Keeps one shared set of callbacks that answer for the mode features, filled with fresh-player
 * defaults until others are assigned over them. Get builds the set on first use and registers
 * Reset with the test resets. Reset refills the same object, so references from Get stay valid
 * while callbacks installed since are replaced. TrophyUnlockedByLevel uses none of them and reads
 * live settings and progress.
 */
#include "game/screens/home/HomeFeatures.h"

#include <array>
#include <memory>

#include "game/screens/home/ComingSoonTip.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

namespace {
// Sets every callback of the struct. A field added there needs a default here too, since calling
// an empty std::function throws.
void FillFreshPlayer(HomeFeatures& f) {
  f.TrophyIsAreadyUnlock = [] { return false; };
  f.DragonIsInAct = [] { return false; };
  // The guide flags live here until the mode controls keep them.
  auto guiding = std::make_shared<std::array<bool, 3>>();
  // Getters and setters share one array, which starts all false: slot 0 trophy, 1 endgame, 2
  // stick. Each fill makes a new array, so a reset also drops the flags.
  f.TrophyIsInGuiding = [guiding] { return (*guiding)[0]; };
  f.EndgameIsInGuiding = [guiding] { return (*guiding)[1]; };
  f.StickIsInGuiding = [guiding] { return (*guiding)[2]; };
  f.SetTrophyInGuiding = [guiding](bool on) { (*guiding)[0] = on; };
  f.SetEndgameInGuiding = [guiding](bool on) { (*guiding)[1] = on; };
  f.SetStickInGuiding = [guiding](bool on) { (*guiding)[2] = on; };
  f.EndgameIsComGuide = [] { return false; };
  f.EveryChallHasRedPoint = [] { return true; };  // today's level is still to play
  f.H5IsOpenGuide = [] { return false; };
  f.H5IsUnlockEnter = [] { return false; };
  f.H5GameName = [] { return std::string(); };
  f.H5CheckGuide = [](bool& unlock) {
    unlock = false;
    return false;
  };
  f.SetH5Guiding = [](bool) {};
  f.H5Enter = [] { ComingSoonTip::Show("HomeFeatures mini-game centre"); };
  f.TreasureCanOpenBox = [] { return false; };
  f.IsUnlockAllCoinSkin = [] { return false; };
  f.ModeUnlockShown = [](const std::string& mode) {
    GameFramework::CLog::UILog("HomeFeatures: the " + mode + " unlock was shown; its mode is not in the game yet");
  };
}
}  // namespace

HomeFeatures& HomeFeatures::Get() {
  // Never deleted, so it can still be used while other statics are destroyed at exit.
  static HomeFeatures* features = [] {
    auto* f = new HomeFeatures();
    FillFreshPlayer(*f);
    GameFramework::TestResets::Add("HomeFeatures", [] { HomeFeatures::Reset(); });
    return f;
  }();
  return *features;
}

bool HomeFeatures::TrophyUnlockedByLevel() {
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  if (!d.isOpenTrophyChall && !d.isOpenTrophyChall_N) return false;
  const SettingConfig* s = ConfigMgr::Instance().settingConfig.get();
  if (!s) return false;
  // Strictly greater: with an unlock level of 20, index 20 is still locked and 21 is open.
  return s->TrophyLevelUnlockLv < HomeLevelServices()->CurLevelIndex();
}

void HomeFeatures::Reset() { FillFreshPlayer(Get()); }

}  // namespace Tolvane
