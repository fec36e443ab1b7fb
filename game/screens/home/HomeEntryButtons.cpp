/*
 * Holds the table of the home page's entry buttons and the shared steps that look an entry up,
 * work out what it shows and run its click. Look tests the process switch first, then the entry's
 * own check, and asks for the count-down text and red dot only once both pass. Entries differ only
 * in the outlets and callbacks in their rows, so the shared steps need no case for a single
 * feature. Answers are fetched from the services at the moment of asking; nothing but the table is
 * kept between calls.
 */
#include "game/screens/home/HomeEntryButtons.h"

#include "framework/CLog.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/level/modes/EndgameLevelContrl.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/screens/home/ModeScreenEntries.h"
#include "game/foundation/services/StickLineServices.h"
#include "game/screens/home/StickScreenEntry.h"
#include "game/startup/process/CurProcessData.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

namespace {

// Compared with ProcessControl's endlessType, which picks between the two endless entries; with a
// value other than these two, neither of them shows.
constexpr int kEndlessTimeLimit = 1;
constexpr int kEndlessNoLimit = 2;
constexpr int kOnlineAnnounced = 1;

bool EndlessUnlocked() { return EndlessLevelFactory::Instance().IsAlreadyUnlock(); }

// True while today's date is not yet recorded as completed. The date is read afresh on each call,
// so the answer turns over with the day.
bool TrophyTodayOpen() {
  const auto now = UtilityWays::Instance().GetCurDataTime();
  return !ActivityServices()->TrophyIsComData({now.Year(), now.Month(), now.Day()});
}

}  // namespace

// The table is built once, on the first call, and never changes afterwards, so pointers handed out
// by Find stay valid. Rows are filled by position in the field order of HomeEntry: a row with a
// red dot but no count-down has to hold the text places with "" and {}, or its dot outlet would
// land in textOutlet.
const std::vector<HomeEntry>& HomeEntryButtons::Entries() {
  // The savings pot shows by its own unlock (HomeMenuUI::RefreshSavePortCoinShow).
  static const std::vector<HomeEntry> kEntries = {
      {"btnDairlyModel", "daily activity", &CurProcessData::isOpenDairlyModel,
       [] { return ActivityServices()->DairlyIsAlreadyUnlock(); },
       [] { HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "DairlyChallLevelUI", {}); }, "texDairlyTime",
       [] { return ExtesionMethod::GetMinSecStr_H(ActivityServices()->DairlyCurTimeDown(), true); }},
      {"btnTreasureBox", "treasure box", nullptr, [] { return ActivityServices()->TreasureBoxShow(); },
       &HomeEntryButtons::OpenTreasure, "texTreasureTime", [] { return ActivityServices()->TreasureTimeCount(); }},
      {"btnEndLessLevelModel", "timed endless mode", &CurProcessData::isOpenEndlessModel,
       [] {
         // Both endless entries share one switch and one click, and endlessType holds a single
         // value, so at most one of them shows. The timed one also needs time left: at 0 it hides,
         // even though the mode is unlocked.
         return EndlessUnlocked() && ProcessControl::I()->endlessType() == kEndlessTimeLimit &&
                EndlessLevelFactory::Instance().CurShowTimeCount() > 0;
       },
       &HomeEntryButtons::EnterEndless, "texEndlessT",
       [] { return ExtesionMethod::GetMinSecStr_H(EndlessLevelFactory::Instance().CurShowTimeCount(), true); }},
      {"btnEndLessModel", "endless mode", &CurProcessData::isOpenEndlessModel,
       [] { return EndlessUnlocked() && ProcessControl::I()->endlessType() == kEndlessNoLimit; },
       &HomeEntryButtons::EnterEndless},
      {"btnSpecialGift", "special gift", &CurProcessData::isOpenSpecialGift,
       [] { return ActivityServices()->SpecialGiftIsStart(); },
       [] { HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "SpecialGiftUI", {}); }, "texGiftBagTime",
       [] { return ExtesionMethod::GetMinSecStr(ActivityServices()->SpecialGiftCurTimeCount(), false); }},
      {"btnChampionship", "championship", &CurProcessData::isOpenChampionship,
       &HomeMenuUICtrl::CheckChampshipShow, &ModeScreenEntries::OpenChampionship, "texChampionshipT",
       &HomeMenuUICtrl::GetChampshipTimeCount},
      {"btnNEveryChallModel", "every-day challenge", &CurProcessData::isOpenNEveryChall,
       [] { return ActivityServices()->EveryChallIsAreadyUnlock(); }, &ModeScreenEntries::OpenEveryChall, "", {},
       "objNEverChallRP", [] { return ActivityServices()->EveryChallHasRedPoint(); }},
      {"btnNThropyChallModel", "trophy challenge", nullptr, [] { return ActivityServices()->TrophyIsAreadyUnlock(); },
       &ModeScreenEntries::OpenTrophyChall, "", {}, "objNThropyChallRP",
       [] { return ProcessControl::I()->curProcessData.isOpenTrophyChall_N && TrophyTodayOpen(); }},
      {"btnEndgameLevelModel", "endgame levels", nullptr, [] { return EndgameLevelContrl::I()->IsAreadyUnlock(); },
       &ModeScreenEntries::OpenEndgameSelect},
      {"btnStickLevelModel", "ball line", nullptr, [] { return StickLineServices()->IsAreadyUnlock(); },
       &StickScreenEntry::Open},
      {"btnOnlineReward", "online reward", &CurProcessData::isOpenOnlineReward,
       [] { return ActivityServices()->OnlineRewardShow(); },
       [] { HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "OnlineRewardUI", {}); }, "texOnlineRewardT",
       [] {
         // A stage to collect shows the get label (with the dot) in the count-down's place.
         if (ActivityServices()->OnlineRewardCanGet()) return std::string();
         return ExtesionMethod::GetMinSecStr_H(ActivityServices()->OnlineRewardNextSeconds(), false);
       },
       "objOnlineRewardRedNode", [] { return ActivityServices()->OnlineRewardCanGet(); }},
      {"btnWheelR", "lucky wheel", nullptr, [] { return ActivityServices()->WheelEntrySeconds() > 0; },
       &HomeEntryButtons::OpenWheel, "texWheelRT",
       [] { return ExtesionMethod::GetMinSecStr_H(ActivityServices()->WheelEntrySeconds(), false); }},
      {"btnDiamondSpuzzle", "picture puzzle", nullptr, [] { return PuzzleServices()->DiamondEntryAlreadyUnlock(); },
       &ModeScreenEntries::OpenDiamondPuzzle},
      {"btnOnlineLevelModel", "online chapters", nullptr, [] { return PuzzleServices()->OnlineEntryPhase() != 0; },
       &HomeEntryButtons::OpenOnlineLevel, "texOnlineTime", &HomeEntryButtons::OnlineLevelTime},
      {"btnDragonMarket", "dragon-year market", nullptr, [] { return ActivityServices()->DragonIsInAct(); },
       &ModeScreenEntries::OpenDragonMarket, "", {}, "objDragonMarhetRP",
       [] { return ActivityServices()->DragonHaveCanUnlockSkinReward(); }},
  };
  return kEntries;
}

// Compares the full outlet name, case included, and returns null for an unknown one, so callers
// have to test the result.
const HomeEntry* HomeEntryButtons::Find(const std::string& outlet) {
  for (const HomeEntry& e : Entries())
    if (e.outlet == outlet) return &e;
  return nullptr;
}

// A fresh look starts as hidden, with no text and no dot, and every early return hands that back.
// The features are therefore never asked for a count-down or dot of an entry that is not on show.
HomeEntryLook HomeEntryButtons::Look(const HomeEntry& e, const CurProcessData& d) {
  HomeEntryLook look;
  // The switch is a pointer to a member, read from the data passed in rather than from
  // ProcessControl. With isOpenSpecialGift false, for example, btnSpecialGift returns hidden here
  // and SpecialGiftIsStart is not called; a null switchOn goes straight on to the check.
  if (e.switchOn && !(d.*e.switchOn)) return look;
  look.shown = e.shown && e.shown();
  if (!look.shown) return look;
  // Rows may leave text and dot empty, and calling an empty std::function throws, hence the test
  // before each.
  if (e.text) look.text = e.text();
  if (e.dot) look.dot = e.dot();
  return look;
}

void HomeEntryButtons::OpenTreasure() {
  // The key and box shows its boxes; the timed treasure shows where its key lies.
  if (ProcessControl::I()->curProcessData.isOpenNTreasure) {
    HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "OpenNTreasurePopUI", {});
    // The home may not be there, so it is tested before its mask is raised. The other branch opens
    // no screen and raises no mask.
    if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->SetImgFillMask(true);
  } else {
    HomeMenuUICtrl::Instance().ShowKeyLevel();
  }
}

void HomeEntryButtons::OpenWheel() {
  // Ends the mini-game guiding flag before the wheel opens, the same flag that
  // HomeIdleAttractions::KillH5Pulse clears.
  PuzzleServices()->SetH5Guiding(false);
  HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "WheelRewardUI", {});
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->SetImgFillMask(true);
}

void HomeEntryButtons::OpenOnlineLevel() {
  // The phase is read once, so the test and the argument cannot disagree. Phase 0 opens nothing,
  // phase 1 passes true for announced, and another non-zero phase passes false.
  const int phase = PuzzleServices()->OnlineEntryPhase();
  if (phase != 0) HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "OnlineLevelUI", {phase == kOnlineAnnounced});
}

// While the chapters are only announced, a fixed language text takes the place of the count-down.
// Phase 0 is not singled out here, because the table's own check has already hidden the entry by
// then.
std::string HomeEntryButtons::OnlineLevelTime() {
  if (PuzzleServices()->OnlineEntryPhase() == kOnlineAnnounced) return LangSource::Get("OnlineLevel_preBtnT");
  return ExtesionMethod::GetTimeCountLangStr(PuzzleServices()->OnlineCurTimeDown());
}

// Without an open home the press does nothing, since the home itself starts the mode.
void HomeEntryButtons::EnterEndless() {
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->EnterEndless();
}

// Neither the switch nor the shown check is repeated here, so the caller must offer only entries
// that Look reports as shown.
void HomeEntryButtons::Click(const HomeEntry& e) {
  // Played before the callback is tested, so a press is heard even when the entry has nothing to
  // open.
  AudioCtrl::Instance().PlayAudio(1101);
  if (e.click) {
    e.click();
    return;
  }
  // Every entry of the table opens its feature: one without is a build fault.
  GameFramework::CLog::Error("HomeMenuUI: entry " + e.outlet + " (" + e.feature + ") opens nothing");
}

}  // namespace Tolvane
