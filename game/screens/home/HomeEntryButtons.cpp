#include "game/screens/home/HomeEntryButtons.h"

#include "framework/CLog.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/services/HomeServices.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/screens/home/ComingSoonTip.h"
#include "game/screens/home/HomeActivityServices.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/ModeScreenEntries.h"
#include "game/screens/home/StickLinePort.h"
#include "game/screens/home/StickScreenEntry.h"
#include "game/startup/process/CurProcessData.h"

namespace Tolvane {

const std::vector<HomeEntry>& HomeEntryButtons::Entries() {
  // Unlock levels stand in for the features' own checks until they are built.
  // The savings pot shows by its own unlock (HomeMenuUI::RefreshSavePortCoinShow).
  static const std::vector<HomeEntry> kEntries = {
      {"btnDairlyModel", "daily activity", &CurProcessData::isOpenDairlyModel, 5,
       [] { HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "DairlyChallLevelUI", {}); }},
      {"btnTreasureBox", "treasure box", &CurProcessData::isOpenNTreasure, 8, {}},
      {"btnEndLessLevelModel", "endless mode", &CurProcessData::isOpenEndlessModel, 15, &HomeEntryButtons::EnterEndless,
       [] { return EndlessLevelFactory::Instance().IsAlreadyUnlock(); }},
      {"btnSpecialGift", "special gift", &CurProcessData::isOpenSpecialGift, 10, {}},
      {"btnChampionship", "championship", &CurProcessData::isOpenChampionship, 20, &ModeScreenEntries::OpenChampionship},
      {"btnNEveryChallModel", "every-day challenge", &CurProcessData::isOpenNEveryChall, 12,
       &ModeScreenEntries::OpenEveryChall},
      {"btnNThropyChallModel", "trophy challenge", &CurProcessData::isOpenTrophyChall_N, 18,
       &ModeScreenEntries::OpenTrophyChall},
      {"btnEndgameLevelModel", "endgame levels", &CurProcessData::isOpenEndgameLevelModel, 25,
       &ModeScreenEntries::OpenEndgameSelect},
      {"btnStickLevelModel", "ball line", &CurProcessData::isOpenStickLevelModel, 30, &StickScreenEntry::Open,
       [] { return StickLinePort::Get().IsAreadyUnlock(); }},
      {"btnOnlineReward", "online reward", &CurProcessData::isOpenOnlineReward, 3, {}},
      {"btnDiamondSpuzzle", "picture puzzle", nullptr, 16, &ModeScreenEntries::OpenDiamondPuzzle},
      {"btnDragonMarket", "dragon-year market", nullptr, 1, &ModeScreenEntries::OpenDragonMarket,
       [] { return HomeActivityServices()->DragonIsInAct(); }},
  };
  return kEntries;
}

bool HomeEntryButtons::Shown(const HomeEntry& e, const CurProcessData& d, int maxLevel) {
  if (e.switchOn && !(d.*e.switchOn)) return false;
  if (e.unlocked) return e.unlocked();
  return maxLevel >= e.unlockLevel;
}

void HomeEntryButtons::EnterEndless() {
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->EnterEndless();
}

void HomeEntryButtons::Click(const HomeEntry& e) {
  AudioCtrl::Instance().PlayAudio(1101);
  if (e.click) {
    e.click();
    return;
  }
  ComingSoonTip::Show("HomeMenuUI " + e.outlet + " (" + e.feature + ")");
}

}  // namespace Tolvane
