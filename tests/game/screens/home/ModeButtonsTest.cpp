// Every button a mode screen shows does something the player sees: each row
// opens a screen fresh from the hub, taps one button and checks what it did;
// a button a screen shows that no row names fails.
#include <functional>
#include <map>
#include <set>

#include "engine/ui/Button.h"
#include "game/screens/home/ChampionshipProShowUI.h"
#include "game/screens/home/DragonMarketUI.h"
#include "game/screens/home/EveryChallLevelUI.h"
#include "game/screens/home/TrophyChallUI.h"
#include "game/screens/home/TrophyChall_insertUICtrl.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "tests/game/screens/home/ModeScreenStage.h"

namespace hometest {
namespace {

// The first button of that name under the screen, its cells included.
engine::Button* FindButton(GameFramework::BaseUI& screen, const std::string& name) {
  // A screen without an object yields null here and an empty set in ShownButtons, so a closed
  // screen can be asked about without a crash.
  if (!screen.gameObject()) return nullptr;
  for (auto* b : screen.gameObject()->GetComponentsInChildren<engine::Button>(false))
    if (b->gameObject().Name() == name) return b;
  return nullptr;
}

// Depth first, the object itself before its children, and the first match wins. It walks the
// transforms without looking at the active state, so a hidden object is found too and the caller
// must check whether it is shown.
engine::GameObject* FindObject(engine::Transform& t, const std::string& name) {
  if (t.gameObject().Name() == name) return &t.gameObject();
  for (int i = 0; i < t.childCount(); ++i)
    if (auto* go = FindObject(*t.GetChild(i), name)) return go;
  return nullptr;
}

// The buttons a player can press now.
std::set<std::string> ShownButtons(GameFramework::BaseUI& screen) {
  // Names go into a set, so the same button repeated in several cells counts once and a single row
  // of the table covers all of them.
  std::set<std::string> out;
  if (!screen.gameObject()) return out;
  for (auto* b : screen.gameObject()->GetComponentsInChildren<engine::Button>(false))
    if (b->gameObject().activeInHierarchy() && b->interactable()) out.insert(b->gameObject().Name());
  return out;
}

// Sets up one state in which the four modes of the table are open at the same time, so the rows
// differ just in the entry and the button they press.
class ModeButtons : public ModeScreenStage {
 protected:
  void SetUp() override {
    ModeScreenStage::SetUp();
    auto& d = ProcessControl::I()->curProcessData;
    d.isOpenNEveryChall = d.isOpenChampionship = d.isOpenTrophyChall_N = true;
    d.isOpenTrophyChall = false;
    cur = max = 20;
    act->everyChallUnlocked = true;
    act->rewardStage = {1, 2, 4};
    act->joints = {{"Player_Me;", 3, 1, "", true}};
    act->rewards = {11};
    // Covers the fake's price of 100 once, so the btnGet row can buy reward 11. The 50 left would
    // not pay again, and fake gold is not refilled between rows: a second row that buys would need
    // its own coins.
    act->gold = 150;
    act->dragonInAct = true;
    act->trophyUnlocked = true;
    // Answers a picture request at once with no texture, so the calendar does not wait for picture
    // files.
    TrophyChall_insertUICtrl::Instance().sprites().loadTexture = [](const std::string&, auto done) { done(nullptr); };
  }
};

// One case of the table. The test reads the effect by its prefix: "opens " and "shows " are both
// six characters long, so substr(6) leaves the name, as "shows objDescrib" gives "objDescrib". A
// new verb needs its own branch in the test.
struct Row {
  const char* entry;   // the hub's button that opens the screen
  const char* screen;  // the screen it opens
  const char* button;
  const char* does;    // "closes", "enters", "shows <object>", "opens <screen>"
};

const Row kRows[] = {
    {"btnNEveryChallModel", "EveryChallLevelUI", "btnExit", "closes"},
    {"btnNEveryChallModel", "EveryChallLevelUI", "btnStart", "enters"},
    {"btnChampionship", "ChampionshipProShowUI", "btnDescri", "shows objDescrib"},
    {"btnChampionship", "ChampionshipProShowUI", "btnOK", "closes"},
    {"btnChampionship", "ChampionshipProShowUI", "btnExit", "closes"},
    {"btnDragonMarket", "DragonMarketUI", "btnExit", "closes"},
    {"btnDragonMarket", "DragonMarketUI", "btnGotoGet", "closes"},
    {"btnDragonMarket", "DragonMarketUI", "btnGet", "shows objAlreadyGet"},
    {"btnNThropyChallModel", "TrophyChallUI", "btnExit", "closes"},
    {"btnNThropyChallModel", "TrophyChallUI", "btnPre", "shows btnNext"},
    {"btnNThropyChallModel", "TrophyChallUI", "btnStart", "enters"},
    {"btnNThropyChallModel", "TrophyChallUI", "btnTrophy", "closes"},
    {"btnNThropyChallModel", "TrophyChallUI", "btnIntro", "opens TrophyChaIntroUI"},
};

TEST_F(ModeButtons, EveryShownButtonOfTheModeScreensDoesSomethingVisible) {
  // Two views gathered over the whole run: the buttons the table names and the buttons the screens
  // really showed. They are compared after the last row, since one row alone does not cover its
  // screen.
  std::map<std::string, std::set<std::string>> listed, shown;
  for (const Row& r : kRows) {
    SCOPED_TRACE(std::string(r.screen) + " " + r.button);
    listed[r.screen].insert(r.button);
    // The btnPre row pages the shared fake back to February. Without this reset the btnStart row
    // after it would open on an older month, where the video start replaces the plain one.
    act->pick = {2027, 3, 5};
    // Clears what the row before left open, so a screen found below was opened by this row's tap.
    ui->CloseAllNow();
    Frames(3);
    auto home = OpenHub();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->Get(r.entry) && home->Get(r.entry)->activeInHierarchy()) << r.entry;
    TapOutlet(*home, r.entry);
    Frames(30);
    auto screen = ui->GetUI(r.screen);
    ASSERT_NE(screen, nullptr) << r.entry << " opened nothing";
    // Taken before the press, because many presses close the screen and would leave nothing to
    // list.
    for (const auto& b : ShownButtons(*screen)) shown[r.screen].insert(b);
    engine::Button* button = FindButton(*screen, r.button);
    ASSERT_NE(button, nullptr) << "not shown";
    // The counters run on from row to row, so the press is judged by a step of one. Adding both up
    // lets "enters" serve either mode.
    const int entered = act->everyEntered + act->trophyEntered;
    // Calls the handler directly, not through the event system, so a button that is covered or
    // scrolled away still answers here.
    button->onClick.Invoke();
    Frames(10);
    const std::string does = r.does;
    if (does == "closes") {
      EXPECT_EQ(ui->GetUI(r.screen), nullptr);
    } else if (does.rfind("opens ", 0) == 0) {
      // The rules belong to the dated modes: the home asks for them by name.
      ASSERT_FALSE(homeServices->opened.empty());
      EXPECT_EQ(homeServices->opened.back(), does.substr(6));
    } else if (does == "enters") {
      EXPECT_EQ(act->everyEntered + act->trophyEntered, entered + 1);
    } else {
      auto* go = FindObject(screen->gameObject()->transform(), does.substr(6));
      ASSERT_NE(go, nullptr);
      EXPECT_TRUE(go->activeInHierarchy());
    }
  }
  // The other direction of the check: a button named by a row but not shown already failed in the
  // loop, and here a shown button without a row fails.
  for (const auto& [screen, buttons] : shown)
    for (const auto& b : buttons) EXPECT_TRUE(listed[screen].count(b)) << screen << " shows " << b << " and no row taps it";
}

}  // namespace
}  // namespace hometest
