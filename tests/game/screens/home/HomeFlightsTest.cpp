// What the hub flies when the player comes back from a settle screen: the
// coins won go from the settle's place to the coin counter, which shows the
// old balance until they land, and the championship flag goes to its entry.
// Also the parts the hub shows late, and the jump to a trophy month.
#include <gtest/gtest.h>

#include "game/board/control/AdjustToolMono.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/screens/home/HomeMenuPager.h"
#include "game/screens/home/TrophyChall_insertUICtrl.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"
#include "game/screens/level/settle/SettleHome.h"
#include "engine/core/Ref.h"
#include "tests/game/screens/home/HomeStage.h"

namespace hometest {
namespace {

struct ChampActivities final : StageActivities {
  bool running = true;
  bool ChampIsOpenAcitivityFunc() override { return true; }
  bool ChampionshipRunning() override { return running; }
  int ChampCurShowTimeCount() override { return 3600; }
};

class HomeFlights : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    auto a = std::make_unique<ChampActivities>();
    champ = a.get();
    ActivityServices().Install(std::move(a));
    ProcessControl::I()->curProcessData.isOpenChampionship = true;
    cur = max = 4;
  }
  ChampActivities* champ = nullptr;
};

TEST_F(HomeFlights, CoinsWonFlyFromTheSettleAndTheCounterShowsTheOldBalanceUntilTheyLand) {
  struct Case {
    int initCoinNum;
    std::string before;  // what the counter shows while the coins fly
    // An initCoinNum of 0 means nothing is pending: the counter reads 120 at once and the coins
    // stay hidden. An old balance of zero therefore has to arrive as -1, which flies the coins and
    // shows "0". A value of 30 flies them and shows "30".
    bool flies;
  } cases[] = {{0, "120", false}, {-1, "0", true}, {30, "30", true}};
  for (const auto& c : cases) {
    GameSettleUICtrl::Instance().initCoinNum = c.initCoinNum;
    SettleHome::Instance().SetCoinStartPos({200, 300, 0});
    auto home = OpenHub(true);
    ASSERT_NE(home, nullptr);
    auto* coins = home->Get("objFlyCoins");
    ASSERT_NE(coins, nullptr);
    ASSERT_GT(coins->transform().childCount(), 0) << "the layout has coins to fly";
    EXPECT_EQ(GameSettleUICtrl::Instance().initCoinNum, 0) << "the pending coins are taken once";
    EXPECT_EQ(coins->activeSelf(), c.flies) << c.initCoinNum;
    EXPECT_EQ(TextOf(*home, "texCoinNum"), c.before) << c.initCoinNum;
    if (c.flies) {
      const engine::Vector3 start = coins->transform().position();
      EXPECT_FLOAT_EQ(start.x, 200);
      EXPECT_FLOAT_EQ(start.y, 300);
    }
    // The wait ends as soon as the coins hide and gives up after 120 frames, so a flight that
    // never lands fails the next check instead of hanging.
    for (int i = 0; i < 120 && coins->activeSelf(); ++i) Frames(1);
    EXPECT_FALSE(coins->activeSelf()) << "the coins landed";
    EXPECT_EQ(TextOf(*home, "texCoinNum"), "120") << "then the balance shows";
    // The hub is closed and a few frames pass, so that the next case opens a new hub that reads
    // its own pending coins.
    ui->CloseAllNow();
    Frames(3);
  }
}

TEST_F(HomeFlights, TheChampionshipFlagFliesOnlyBackFromALevelWhileTheChampionshipRuns) {
  struct Case {
    bool back, running;
    // Both conditions are needed: coming back without a running contest, or a running contest on a
    // plain opening, leaves the flag hidden.
    bool flies;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const auto& c : cases) {
    champ->running = c.running;
    SettleHome::Instance().championshipPosInGs = {100, 700, 0};
    auto home = OpenHub(c.back);
    ASSERT_NE(home, nullptr);
    auto* flag = home->Get("objChampionFlag");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(home->Get("btnChampionship")->activeSelf(), c.running) << "the entry shows while a contest runs";
    EXPECT_EQ(flag->activeSelf(), c.flies) << c.back << c.running;
    if (c.flies) {
      EXPECT_FLOAT_EQ(flag->transform().position().y, 700) << "it starts where the settle showed the cups";
      for (int i = 0; i < 120 && flag->activeSelf(); ++i) Frames(1);
      EXPECT_FALSE(flag->activeSelf()) << "the flag reached its entry";
    }
    ui->CloseAllNow();
    Frames(3);
  }
}

TEST_F(HomeFlights, AQueuedPopUpOpensOnceWhenTheMapLoads) {
  HomeMenuUICtrl::Instance().AddInPopUI(static_cast<int>(HomePopUI::RaceStartUI));
  int opens = 0;
  // Replaces the call that opens a screen with a counter, so the queue can be watched without a
  // real RaceStartUI.
  HomeMenuUICtrl::Instance().openScreen = [&](const std::string& cls, const std::vector<std::any>&) {
    if (cls == "RaceStartUI") ++opens;
  };
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  // At 60 frames a second this is over three seconds, so a second opening by the two-second
  // fallback would be counted too.
  Frames(200);  // past the two seconds the hub waits at most
  EXPECT_EQ(opens, 1);
  EXPECT_FALSE(HomeMenuUICtrl::Instance().uiShowTime.Running());
}

TEST_F(HomeFlights, WithoutAMapThePopUpQueueStillOpensAfterTwoSeconds) {
  // The tool is destroyed before the hub opens. Without it the map's list never reports loaded,
  // which leaves the two-second timer as the way to open the queue.
  engine::Object::DestroyImmediate(&Tolvane::AdjustToolMono::instance()->gameObject());
  HomeMenuUICtrl::Instance().AddInPopUI(static_cast<int>(HomePopUI::RaceStartUI));
  std::vector<std::string> opened;
  HomeMenuUICtrl::Instance().openScreen = [&](const std::string& cls, const std::vector<std::any>&) {
    opened.push_back(cls);
  };
  auto home = std::dynamic_pointer_cast<UI::MainMenu::HomeMenuUI>(
      ui->Open("Tolvane.UI.MainMenu", "HomeMenuUI", {false, 2}));
  ASSERT_NE(home, nullptr);
  // Sixty frames are one second, inside the wait. The 120 that follow bring the total to three,
  // past it.
  Frames(60);
  EXPECT_FALSE(home->levelListLoaded());
  EXPECT_TRUE(opened.empty()) << "the hub waits for its map first";
  Frames(120);
  EXPECT_EQ(opened, std::vector<std::string>{"RaceStartUI"});
}

TEST_F(HomeFlights, TheFirstPassFlagGoesBackUnderTheHomeWhenTheHubCloses) {
  onceFlagAnim = true;
  GameSettleUICtrl::Instance().IsLevelUp = true;
  auto home = OpenHub(true);
  ASSERT_NE(home, nullptr);
  auto* flag = home->Get("objOnceEffect");
  ASSERT_NE(flag, nullptr);
  auto* homePage = &home->Get("objHome")->transform();
  ASSERT_NE(flag->transform().parent(), homePage) << "the flag flies onto the level node";
  // Looked at as the close happens: the closed hub and its pieces go at the
  // frame's end.
  engine::Ref<engine::GameObject> kept(flag);
  ui->CloseForName("HomeMenuUI");
  // Checked before flag is used again, since the raw pointer can be followed only while the closed
  // hub's object still exists.
  ASSERT_NE(kept.Get(), nullptr);
  EXPECT_EQ(flag->transform().parent(), homePage);
  EXPECT_FALSE(flag->activeSelf());
  Frames(3);
}

TEST_F(HomeFlights, GotoTrophyChallShowsThatMonthOnTheTrophyPage) {
  ProcessControl::I()->curProcessData.isOpenTrophyChall = true;
  champ->trophyUnlocked = true;
  // Answers each picture request at once with a null texture, so the page needs no picture files.
  TrophyChall_insertUICtrl::Instance().sprites().loadTexture = [](const std::string&, auto done) { done(nullptr); };
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  // The jump needs the trophy page to be present, so this is settled before the month is
  // requested.
  ASSERT_TRUE(UI::MainMenu::HomeMenuPager::TrophyPageOn());
  home->GotoTrophyChall(2026, 11);
  Frames(60);
  EXPECT_EQ(home->curPageType, PageType::TrophyPage);
  const DataInfo shown = TrophyChall_insertUICtrl::Instance().curShowDataInfo;
  EXPECT_EQ(shown.year, 2026);
  EXPECT_EQ(shown.month, 11);
  EXPECT_FALSE(TrophyChall_insertUICtrl::Instance().isTrophyShowMonth) << "the page took the month";
}

}  // namespace
}  // namespace hometest
