/*
 * Turns a tap on a mode entry into a request to the home services, naming the screen by namespace
 * and class. Some entries do a step of their own first: the diamond puzzle clears its unlock flag,
 * and the trophy challenge picks between two screens. RegisterScreens lists the screen classes,
 * including some that no entry here opens.
 */
#include "game/screens/home/ModeScreenEntries.h"

#include <any>

#include "engine/core/Debug.h"
#include "game/foundation/services/HomeServices.h"
#include "game/screens/home/ChampionshipProShowUI.h"
#include "game/screens/home/DiamomdRewardGetUI.h"
#include "game/screens/home/DiamondPuzzleUI.h"
#include "game/screens/home/DragonMarketUI.h"
#include "game/screens/home/EndgameSelectUI.h"
#include "game/screens/home/EveryChallLevelUI.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/screens/home/TrophyChallUI.h"
#include "ui/core/UIScreenRegistry.h"

namespace Tolvane {

namespace {
// The class is passed as text, so the compiler does not notice a renamed screen; the string has to
// be changed with it.
void Open(const char* cls, const std::vector<std::any>& args = {}) {
  HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", cls, args);
}
}  // namespace

void ModeScreenEntries::OpenEveryChall() { Open("EveryChallLevelUI"); }
void ModeScreenEntries::OpenEndgameSelect() { Open("EndgameSelectUI"); }
void ModeScreenEntries::OpenChampionship() { Open("ChampionshipProShowUI"); }
void ModeScreenEntries::OpenDragonMarket() { Open("DragonMarketUI"); }
void ModeScreenEntries::OpenDiamondPuzzle() {
  // Cleared before the request, so the flag is already false when the screen is asked for.
  PuzzleServices()->SetUnlockOpen(false);
  Open("DiamondPuzzleUI");
}

// The entry shows only once the trophy challenge is open, so it opens the
// full-screen calendar on today's month, or the introduction while the
// trophy guide runs.
void ModeScreenEntries::OpenTrophyChall() {
  engine::Debug::Log("btnNThropyChallModel_Click!!!");
  if (ActivityServices()->TrophyIsInGuiding()) {
    Open("TrophyChaIntroUI");
    return;
  }
  // Arguments go by position: the empty any holds the first place so that the numbers and the flag
  // keep theirs.
  Open("TrophyChallUI", {std::any(), -1, -1, false});
}

void ModeScreenEntries::RegisterScreens() {
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::EveryChallLevelUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::EndgameSelectUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::TrophyChall_insertUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::TrophyChallUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::ChampionshipProShowUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::DragonMarketUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::DiamomdRewardGetUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::DragonActRewardGetUI>();
  GameFramework::UIScreenRegistry::Register<UI::MainMenu::DiamondPuzzleUI>();
}

}  // namespace Tolvane
