// The play screen over a real board: the way check after settled moves, the
// dead-end and revive screens, restarts, the state tip and the floating tip.

#include "framework/MsgDispatcher.h"
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "framework/services/Seam.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/screens/level/LevelScreenStage.h"
#include "framework/settings/AppSetting.h"
#include "game/board/stick/CupStickControl.h"
#include "tests/game/meta/OneAtlasLoader.h"
#include "ui/core/ScreenFitting.h"
#include "ui/core/UIAssetLoader.h"

namespace screentest {
namespace {

// Adds the two boards that most tests here play, and short helpers for a counted move, the pop-up
// entrance and the shipped settings.
class LevelScreensTest : public LevelScreenStage {
 protected:
  // An activity report as the ad layer records it.
  static std::string Reported(const std::string& event, ActivityLevelType kind) {
    // Joins the event name and the kind's number with a colon. A test appends further arguments
    // itself, as in ":2" for booster 2.
    return event + ":" + std::to_string(static_cast<int>(kind));
  }
  // Two colours crossed in two full tubes, a third colour split so that one
  // pour completes it and leaves no empty tube: a dead end after that pour.
  void DeadEndLevel() { SetLevel({4}, 4, {"1/2/1/2", "2/1/2/1", "3/3/3", "4/4/4/3"}); }
  // Three tubes of four, top colour last, with "#" for an empty one. Pouring 0 into 2 moves both
  // 2s and leaves 1/1, 2/2/1/1 and 2/2, so there are still moves to make and no dead end
  // interferes.
  void OpenLevel() { SetLevel({3}, 4, {"1/1/2/2", "2/2/1/1", "#"}); }
  // A recorded move lets the next no-way answer offer its pop-up, as the level hub's record does.
  void PlayerPour(int from, int to) {
    // The dead-end pop-up clears this flag when it opens. Without setting it again, a pour that
    // ends in a dead end would open nothing.
    MainFunUICtrl::Instance().canPopEndUI = true;
    Pour(from, to);
  }
  // Lets a pop-up finish its entrance before the test presses its buttons.
  void PopIn() { Frames(20); }
  // Takes a pointer to the member to read, so tests compare with the shipped value and need no
  // change when that value is tuned.
  int Setting(int SettingConfig::*field) { return ConfigMgr::Instance().settingConfig.get()->*field; }
  // A flow that offers the replay at a dead end in place of the dead-end pop-up.
  static void ReplayOfferFlow() {
    struct Flow final : DefaultFlowSwitches {
      bool isOpenNewPop() override { return false; }
      bool isOpenDeadReplay() override { return true; }
    };
    // Replaces the switches that SetUp installed. The tests call this after StartLevel and before
    // the pour, which is when the dead end asks for them.
    LevelProcessSwitches().Install(std::make_unique<Flow>());
  }
};

TEST_F(LevelScreensTest, TheLayoutBindsEveryOutletOfThePlayScreen) {
  OpenLevel();
  auto screen = StartLevel();
  ASSERT_TRUE(screen);
  // Goes through the screen's own list of outlets, so an outlet added there is checked against the
  // layout without a change here.
  for (const auto& name : MainFunUI::OutletNames()) EXPECT_NE(screen->Get(name), nullptr) << "[" << name << "]";
  // The space at the end belongs to the outlet's name in the layout. Trimming it would make the
  // lookup miss.
  EXPECT_NE(screen->Get("objChampionCupNum "), nullptr);
  EXPECT_EQ(MainFunUICtrl::Instance().mainFunUI(), screen);
  EXPECT_TRUE(MainFunUICtrl::Instance().startAnimaCom);
  // The 20 is the hub's starting allowance with no move made yet.
  EXPECT_EQ(TextOf(*screen, "texLevel"), "剩余步数：20");
  // The restart button shows its icon, not a word.
  EXPECT_EQ(screen->Get("btnRestart")->GetComponentInChildren<engine::Text>(true), nullptr);
  // The quick-pass pointer draws on the main layer, the level-up banner over the tubes.
  EXPECT_EQ(screen->Get<engine::Canvas>("objSettingGuide")->sortingLayerName(), "UIMain");
  EXPECT_EQ(screen->Get<engine::Canvas>("objLevelUpUp")->sortingLayerName(), "UIWindow");
  // Brings the draw order up to date before the depths are read and compared.
  engine::UISystem::Instance().CollectOrder();
  const int banner = screen->Get<engine::Image>("imgLevelUpUpBg")->depth();
  // Starts below the lowest depth, so a board without tube images fails the check after the loop
  // and cannot pass by accident.
  int tubes = -1;
  for (auto* img : screen->Get("objMid")->GetComponentsInChildren<engine::Image>()) tubes = std::max(tubes, img->depth());
  EXPECT_GT(tubes, -1) << "the tubes are drawn";
  EXPECT_GT(banner, tubes);
}

// Quick pass unlocks, and announces itself, from the play screen's entry.
TEST_F(LevelScreensTest, EnteringALevelChecksTheQuickPassUnlockOnce) {
  OpenLevel();
  ASSERT_TRUE(StartLevel());
  EXPECT_TRUE(MainFunUICtrl::Instance().isStartGame);
  // Both counts grow on the question and not on its answer, so 1 shows that entering the level
  // asked once, although quick pass is locked here.
  EXPECT_EQ(hub->quickPassChecks, 1);
  EXPECT_EQ(hub->quickPassGuideChecks, 1);
}

// While the quick-pass guide is due a pointer pulses at the settings button;
// opening the settings completes the guide, and the next level shows none.
TEST_F(LevelScreensTest, TheQuickPassPointerPulsesUntilTheSettingsAreOpened) {
  OpenLevel();
  auto screen = StartLevel();
  ASSERT_TRUE(screen);
  auto* pointer = screen->Get("objSettingGuide");
  ASSERT_NE(pointer, nullptr);
  EXPECT_FALSE(pointer->activeSelf()) << "quick pass is not unlocked yet";

  hub->quickPassUnlocked = true;
  // Runs the level's entry again on the open screen. The unlock set just above is noticed only
  // when the entry asks the hub.
  screen->LoadLevelShow(false);
  Frames(40);
  ASSERT_TRUE(pointer->activeSelf());
  // The phase of the pulse at a given frame is not fixed, so the smallest scale over 40 frames is
  // kept. It must fall under 0.95 but not under 0.8.
  float smallest = 1;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    smallest = std::min(smallest, pointer->transform().localScale().x);
  }
  EXPECT_LT(smallest, 0.95f) << "the pointer pulses";
  EXPECT_GE(smallest, 0.8f);

  Click(*screen, "btnSetting");
  EXPECT_FALSE(pointer->activeSelf());
  // The click reached the hub through SetIsComQucikPassGuide. CheckQuickPassLvGuide now answers
  // false although quick pass stays unlocked, so the next entry shows no pointer.
  EXPECT_TRUE(hub->quickPassGuideDone);
  screen->LoadLevelShow(false);
  Frames(40);
  EXPECT_FALSE(pointer->activeSelf()) << "the guide was completed";
}

TEST_F(LevelScreensTest, PlayedToADeadEndTheDeadEndPopUpOpensAndPausesTheGame) {
  DeadEndLevel();
  auto screen = StartLevel();
  // The board still has one pour, so the way check at the start finds nothing to report.
  EXPECT_EQ(Open<GameEndPopUI>(), nullptr) << "no move was made yet";
  // The 3 on top of tube 3 completes tube 2. What is left is 1/2/1/2, 2/1/2/1 and 4/4/4, where the
  // one free place lies on a 4 and no other tube shows a 4 on top.
  PlayerPour(3, 2);
  ASSERT_EQ(RecordOf(2), (std::vector<int>{3, 3, 3, 3}));
  auto pop = Open<GameEndPopUI>();
  ASSERT_NE(pop, nullptr) << "no pour has a way: the dead-end pop-up opens";
  EXPECT_TRUE(Logged("显示无解提示"));
  EXPECT_EQ(screen->stateTipText, "没有可以移动的步骤了");
  EXPECT_TRUE(screen->Get("objStateTip")->activeSelf());
  EXPECT_EQ(ads->pauses, 1);
  // The fake ad layer stops the clock when the pause is reported, so this also proves that the
  // pop-up reported it.
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_FALSE(MainFunUICtrl::Instance().canPopEndUI) << "offered once between two moves";

  // The pop-in runs on real time while the game is paused; then "keep looking" resumes.
  PopIn();
  // "Keep looking" has to report the continue, which sets the time scale back to 1. The board
  // itself stays dead.
  Click(*pop, "btnBack");
  Frames(2);
  EXPECT_EQ(Open<GameEndPopUI>(), nullptr);
  EXPECT_EQ(ads->continues, 1);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// One endless run and what its dead end should lead to. The first three fields set up the hub and
// the last two are the expected results.
struct EndlessDeadEnd {
  const char* name;
  bool timed;
  int restartsLeft;
  bool reDeals;
  int settles;
};
class EndlessDeadEndTest : public LevelScreensTest, public ::testing::WithParamInterface<EndlessDeadEnd> {};

// No pop-up in an endless run: the timed run re-deals after its effect, the
// untimed one settles once no restarts are left.
TEST_P(EndlessDeadEndTest, ReDealsOrSettlesTheRun) {
  const EndlessDeadEnd& c = GetParam();
  // The mode and its flags are set before StartLevel, because the screen reads them as it opens.
  hub->mode = LevelModelType::EndlessTimeLevel;
  hub->endless = true;
  hub->endlessTimed = c.timed;
  hub->restartsLeft = c.restartsLeft;
  DeadEndLevel();
  StartLevel();
  PlayerPour(3, 2);
  // The re-deal comes after an effect, so the check has to wait beyond the pour itself.
  Frames(45);
  EXPECT_EQ(Open<GameEndPopUI>(), nullptr);
  // Compared as more than zero and not as a number: the fake ResetRank only counts and deals no
  // new board, so the dead end is found again and the count depends on the frames waited.
  EXPECT_EQ(hub->rankResets > 0, c.reDeals) << "the board stays dead, so it is dealt again each time";
  EXPECT_EQ(hub->endlessSettles, c.settles);
  EXPECT_TRUE(Logged("显示无解提示"));
  EXPECT_TRUE(hub->noWayShown) << "the mode leads to its restart tip while the no-way tip stands";
}
// The timed run re-deals even with no restart left. The untimed run settles at 0 restarts, and
// with 2 left it does neither, so the player can still restart.
INSTANTIATE_TEST_SUITE_P(Runs, EndlessDeadEndTest,
                         ::testing::Values(EndlessDeadEnd{"Timed", true, 0, true, 0},
                                           EndlessDeadEnd{"UntimedLastRestart", false, 0, false, 1},
                                           EndlessDeadEnd{"UntimedRestartsLeft", false, 2, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelScreensTest, WithTheReplayOfferADeadEndOpensIt) {
  DeadEndLevel();
  StartLevel();
  ReplayOfferFlow();
  PlayerPour(3, 2);
  // The flow decides between the two screens: with the default switches this same pour opens
  // GameEndPopUI.
  EXPECT_EQ(Open<GameEndPopUI>(), nullptr);
  ASSERT_NE(Open<DeadReplayUI>(), nullptr);
}

// Short of the price, the coin offer greys and grants nothing even when
// tapped; the booster offered is the hub's choice.
TEST_F(LevelScreensTest, TheReplayOfferGreysItsCoinButtonWhenCoinsAreShortAndOffersTheHubsBooster) {
  DeadEndLevel();
  StartLevel();
  ReplayOfferFlow();
  const int price = Setting(&SettingConfig::replayAddPropCoinPrice);
  // A free replay would make the case below meaningless, since price - 1 would be negative.
  ASSERT_GT(price, 0);
  hub->coins = price - 1;
  // The offer takes its booster from the hub. The 2 comes back below as offeredProp and at the end
  // of the reported event.
  hub->replayProp = 2;
  PlayerPour(3, 2);
  auto offer = Open<DeadReplayUI>();
  ASSERT_NE(offer, nullptr);
  PopIn();
  EXPECT_EQ(offer->offeredProp, 2);
  // With its raycast target off, the button gets no tap from the event system.
  EXPECT_FALSE(offer->Get<engine::Image>("btnCoinGet")->raycastTarget());
  EXPECT_EQ(TextOf(*offer, "coinNum"), std::to_string(price));
  // Click skips the raycast, so the handler does run here and has to refuse by itself when UseCoin
  // returns false.
  Click(*offer, "btnCoinGet");
  Frames(2);
  EXPECT_NE(Open<DeadReplayUI>(), nullptr) << "nothing was bought";
  EXPECT_EQ(hub->coins, price - 1);
  EXPECT_EQ(hub->tapUses, 0);

  // A watched video grants the tap pour, counts the video and closes the offer.
  Click(*offer, "btnAdGet");
  Frames(2);
  EXPECT_EQ(Open<DeadReplayUI>(), nullptr);
  // Booster 2 reaches the hub as TapUseDirect. The fake video has already answered inside the
  // click, and the frames above are for the offer to close.
  EXPECT_EQ(hub->tapUses, 1);
  EXPECT_EQ(rewards->videos, 1);
  EXPECT_EQ(ads->events, std::vector<std::string>{Reported("activity_reward", ActivityLevelType::DeadReplay) + ":2"}) << "the grant is reported as a dead-end replay's";
}

TEST_F(LevelScreensTest, TheReplayOfferSellsTheAddedTubeForItsPrice) {
  DeadEndLevel();
  StartLevel();
  ReplayOfferFlow();
  const int price = Setting(&SettingConfig::replayAddPropCoinPrice);
  // The lowest sum that must be accepted, one coin more than in the test before. Paying leaves
  // exactly 0.
  hub->coins = price;
  hub->replayProp = 4;
  PlayerPour(3, 2);
  auto offer = Open<DeadReplayUI>();
  ASSERT_NE(offer, nullptr);
  PopIn();
  EXPECT_TRUE(offer->Get<engine::Image>("btnCoinGet")->raycastTarget());
  Click(*offer, "btnCoinGet");
  Frames(2);
  EXPECT_EQ(Open<DeadReplayUI>(), nullptr);
  EXPECT_EQ(hub->coins, 0);
  // The fake adds 1 for a dead-end replay's tube and 100 for another, so 1 rules out both a second
  // tube and a wrong mark.
  EXPECT_EQ(hub->addedCups, 1) << "one tube, marked as a dead-end replay's";
  EXPECT_EQ(ads->events, std::vector<std::string>{Reported("activity_reward", ActivityLevelType::DeadReplay) + ":4"});
}

// The replay restarts the board and then offers to continue: at once when an
// interstitial is ready, else after asking for one again and half a second.
struct ReplayContinue {
  // The name labels the case, intersReady is what the ad layer answers, and extraInserts is how
  // many further interstitials the replay should then ask for.
  const char* name;
  bool intersReady;
  int extraInserts;
};
class ReplayContinueTest : public LevelScreensTest, public ::testing::WithParamInterface<ReplayContinue> {};

TEST_P(ReplayContinueTest, TheReplayRestartsAndOffersToContinue) {
  DeadEndLevel();
  StartLevel();
  ReplayOfferFlow();
  PlayerPour(3, 2);
  auto offer = Open<DeadReplayUI>();
  ASSERT_NE(offer, nullptr);
  PopIn();
  // Set before the tap, because the replay asks for it once the restart's own wait is over.
  ads->intersReady = GetParam().intersReady;
  // Opening the level or the offer may already have asked for interstitials, so only the
  // difference from here is compared.
  const int before = ads->inserts;
  // The replay line is a text without a button, so the tap goes to its click handlers.
  TapOn(*offer, "replayText");
  Frames(33);  // the restart's own half-second wait for its interstitial
  EXPECT_EQ(ads->inserts - before, 1 + GetParam().extraInserts);
  // When no interstitial is ready a second wait follows. The offer has to stay up during it and
  // the continue screen must not show yet.
  if (GetParam().extraInserts) {
    EXPECT_EQ(Open<ContinueGameUI>(), nullptr) << "still waiting for the second interstitial";
    EXPECT_NE(Open<DeadReplayUI>(), nullptr);
    Frames(33);
  }
  EXPECT_EQ(Open<DeadReplayUI>(), nullptr);
  EXPECT_NE(Open<ContinueGameUI>(), nullptr);
  // The new deal moves tubes, so the record is read once the board has come to rest.
  Settle();
  // The pour had taken the 3 off this tube and left 4/4/4. Having it back shows a full deal and
  // not just a closed pop-up.
  EXPECT_EQ(RecordOf(3), (std::vector<int>{4, 4, 4, 3})) << "the board was dealt again";
}

INSTANTIATE_TEST_SUITE_P(Interstitial, ReplayContinueTest,
                         ::testing::Values(ReplayContinue{"Ready", true, 0}, ReplayContinue{"AskedAgain", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelScreensTest, TheLastMoveOpensTheReviveOfferAndAPaidReviveGivesExactlyTheExtraMoves) {
  OpenLevel();
  auto screen = StartLevel();
  // One move is left, and the pour below spends it. The open board still has moves to make, so the
  // offer comes from the count and not from a dead end.
  hub->SetCurStep(1);
  PlayerPour(0, 2);
  auto relive = Open<GameReliveUI>();
  ASSERT_NE(relive, nullptr) << "the last move was spent";
  EXPECT_TRUE(Logged("GameRelive!!!"));
  // Spending the move brings the count to 0, and the hub's GameRelive then sets it to -1.
  EXPECT_EQ(hub->curStep(), -1);
  const int price = Setting(&SettingConfig::reliveStepCoinNum);
  const int extra = Setting(&SettingConfig::reliveAddStep);
  ASSERT_GT(extra, 0);
  EXPECT_EQ(relive->addStep, extra);
  PopIn();

  // Short of coins: the no-coin button shows, and a refused payment revives nothing.
  hub->coins = price - 1;
  // The test changes the hub's coins behind the screen's back, so the offer has to be told to look
  // again.
  relive->RefreshCoinShow();
  EXPECT_FALSE(relive->Get("btnRelive")->activeSelf());
  EXPECT_TRUE(relive->Get("btnReliveNoCoin")->activeSelf());
  // Called directly because the coin button is hidden now. UseCoin refuses, so neither the coins
  // nor the count may change.
  relive->OnReliveCoin();
  EXPECT_NE(Open<GameReliveUI>(), nullptr);
  EXPECT_EQ(hub->curStep(), -1);
  EXPECT_EQ(hub->coins, price - 1);

  // Exactly the price: the coin button shows and pays; a paid revive runs no quick-pass test.
  level->levelIndex = 5;
  // Sets up the level and the switch that make a revive by video start quick pass. The false
  // further down then shows that paying leaves it out, not that it was unavailable.
  level->quickPassOpen = true;
  hub->coins = price;
  relive->RefreshCoinShow();
  EXPECT_TRUE(relive->Get("btnRelive")->activeSelf());
  Click(*relive, "btnRelive");
  Frames(2);
  EXPECT_EQ(Open<GameReliveUI>(), nullptr);
  // The extra moves replace the -1 and are not added to it, which would leave the player one move
  // short.
  EXPECT_EQ(hub->curStep(), extra);
  EXPECT_EQ(hub->coins, 0);
  EXPECT_EQ(ads->relives, 1);
  EXPECT_FALSE(level->quickPassRunning);
  EXPECT_EQ(TextOf(*screen, "texLevel"), "剩余步数：" + std::to_string(extra));
}

// The revive offer's tip line: a finished stick on the ball board, else a
// finished tube, at the picture's own size; the icon stands where the
// language's text leaves room for it and the two texts share the rest.
TEST_F(LevelScreensTest, TheReviveTipLineShowsTheBoardsIconWhereTheLanguageLeavesRoom) {
  using GameFramework::ELangType;
  OpenLevel();
  StartLevel();
  // Gives the offer the two icon sprites by name. The language cases below differ in which of them
  // is wanted and where it stands.
  GameFramework::UIAssets::Install(std::make_unique<metatest::OneAtlasLoader>(
      "PopUI", std::initializer_list<const char*>{"qyx_fh_sg", "qyx_fh_kc"}));
  // One language with the board it is shown on, and the expected icon name, icon position x and
  // text height y.
  struct Case {
    ELangType lang;
    bool stick;
    const char* icon;
    float x, y;
  };
  for (const Case& c : {Case{ELangType::ZH_CN, false, "qyx_fh_sg", 410, 26}, Case{ELangType::EN, true, "qyx_fh_kc", 410, 16},
                        Case{ELangType::Vi, false, "qyx_fh_sg", 270, 18}, Case{ELangType::Th, true, "qyx_fh_kc", 360, 16},
                        Case{ELangType::PL, false, "qyx_fh_sg", 410, 20}}) {
    SCOPED_TRACE(static_cast<int>(c.lang));
    // The library has to allow a language before it is selected. UseLanguage allows just Chinese
    // and English, so Vi, Th and PL need this call.
    lang->SetLocalLangLibrary(GameFramework::LangBit(c.lang) | GameFramework::LangBit(ELangType::ZH_CN), c.lang);
    lang->SetLangType(c.lang);
    // Stands for the ball board: true asks for qyx_fh_kc, false for qyx_fh_sg.
    CupStickControl::Instance().isInModel = c.stick;
    auto relive = ui->Show<GameReliveUI>({false});
    ASSERT_NE(relive, nullptr);
    // The offer loads over several frames. The limit turns a screen that does not load into a
    // failed check below.
    for (int i = 0; i < 30 && !relive->IsLoadOver(); ++i) Frames(1);
    auto* image = relive->Get<engine::Image>("imgIcon");
    ASSERT_TRUE(image && image->sprite());
    EXPECT_EQ(image->sprite()->Name(), c.icon);
    auto* icon = relive->Get<engine::RectTransform>("imgIcon");
    EXPECT_EQ(icon->rect().width, 100) << "the icon shows at its picture's size";
    EXPECT_EQ(icon->anchoredPosition().x, c.x);
    auto* cupNum = relive->Get<engine::RectTransform>("texCupNum");
    auto* left = relive->Get<engine::RectTransform>("texCupTipLeft");
    EXPECT_EQ(cupNum->anchoredPosition().y, c.y);
    EXPECT_EQ(left->anchoredPosition().y, c.y);
    // Sized around the layout's icon, before its picture came.
    const float w = 64, line = relive->Get<engine::RectTransform>("objTip")->rect().width;
    // The first text ends where the icon begins. With the icon centred at 410 that is 410 - 32 =
    // 378, and at 270 it is 238.
    EXPECT_EQ(cupNum->rect().width, c.x - w / 2);
    // The second text gets what the line has left after the first text and the icon: the line's
    // width less 378 and 64 when the icon stands at 410.
    EXPECT_EQ(left->rect().width, line - (c.x - w / 2) - w);
    // Closed before the next case, so that Show opens a new offer that lays itself out in the new
    // language.
    relive->CloseSelf();
    Frames(2);
  }
  // The control is a singleton, and its last isInModel would otherwise carry over into later
  // tests.
  CupStickControl::ResetInstance();
}

// The offer names its extra: moves, or seconds on a time revive.
TEST_F(LevelScreensTest, TheReviveOfferNamesItsExtraMovesOrSeconds) {
  OpenLevel();
  StartLevel();
  const std::string steps = std::to_string(Setting(&SettingConfig::reliveAddStep));
  const std::string seconds = std::to_string(Setting(&SettingConfig::reliveAddTime));
  // The same screen takes both kinds. The flag passed to Show chooses which setting it reads and
  // whether the number gets an "s".
  for (const bool time : {false, true}) {
    SCOPED_TRACE(time ? "time" : "moves");
    auto relive = ui->Show<GameReliveUI>({time});
    ASSERT_NE(relive, nullptr);
    for (int i = 0; i < 30 && !relive->IsLoadOver(); ++i) Frames(1);
    EXPECT_EQ(TextOf(*relive, "texAddStep"), time ? "+" + seconds + "s" : "+" + steps);
    EXPECT_EQ(TextOf(*relive, "texPropDesc"), time ? "额外时间" : "剩余步数：" + steps);
    relive->CloseSelf();
    // Waits until the offer is really gone, so the next round does not get the one that is still
    // closing.
    for (int i = 0; i < 30 && ui->GetUI("GameReliveUI"); ++i) Frames(1);
  }
}

TEST_F(LevelScreensTest, AWatchedVideoRevivesAndAFailedOneLeavesTheOfferOpen) {
  OpenLevel();
  StartLevel();
  hub->SetCurStep(1);
  PlayerPour(0, 2);
  auto relive = Open<GameReliveUI>();
  ASSERT_NE(relive, nullptr);
  PopIn();
  // The fake answers false inside the click, so the checks below need no frames in between.
  ads->videoResult = false;
  Click(*relive, "btnReliveAD");
  EXPECT_NE(Open<GameReliveUI>(), nullptr);
  EXPECT_EQ(hub->curStep(), -1);
  // A video counts as a reward only when it was watched to the end. The second click raises this
  // to 1.
  EXPECT_EQ(rewards->videos, 0);
  EXPECT_FALSE(level->quickPassRunning);
  // One mixed tube is left: a watched revive with quick pass switched on passes the rest.
  level->levelIndex = 5;
  level->quickPassOpen = true;
  ads->videoResult = true;
  // Pressed on the same offer, which shows that a failed video does not use the button up.
  Click(*relive, "btnReliveAD");
  Frames(2);
  EXPECT_EQ(Open<GameReliveUI>(), nullptr);
  EXPECT_EQ(hub->curStep(), Setting(&SettingConfig::reliveAddStep));
  EXPECT_EQ(rewards->videos, 1);
  // The paid revive leaves this false with the same level and switch. Only the video path runs the
  // quick-pass test.
  EXPECT_TRUE(level->quickPassRunning);
}

TEST_F(LevelScreensTest, GivingUpOpensTheFailScreen) {
  OpenLevel();
  StartLevel();
  hub->SetCurStep(1);
  PlayerPour(0, 2);
  auto relive = Open<GameReliveUI>();
  ASSERT_NE(relive, nullptr);
  PopIn();
  // Filled in after the offer has opened: the list is read when the player gives up, not when the
  // moves run out.
  hub->lostActivities = {static_cast<int>(ActivityLevelType::NewYearActivity),
                         static_cast<int>(ActivityLevelType::OnlineTimeActivity)};
  Click(*relive, "btnExit");
  Frames(2);
  // Giving up goes through the hub's GameFail, which counts the call and opens the fail screen
  // checked next.
  EXPECT_EQ(hub->failCalls, 1);
  auto fail = Open<GameFailUI>();
  ASSERT_NE(fail, nullptr);
  PopIn();
  // Compared as a list, so it also checks that the reports keep the hub's order and that none is
  // made twice.
  EXPECT_EQ(ads->events, (std::vector<std::string>{Reported("activity_fail", ActivityLevelType::NewYearActivity),
                                                   Reported("activity_fail", ActivityLevelType::OnlineTimeActivity)}))
      << "the activities whose level was lost hear of it";
  Click(*fail, "btnExit");
  Frames(2);
  // The fail screen only asks to leave. The fake counts the request and keeps the play screen
  // open.
  EXPECT_EQ(hub->exits, 1);
  EXPECT_EQ(Open<GameFailUI>(), nullptr);
}

TEST_F(LevelScreensTest, ARestartIgnoresASecondRequestAndFinishesWhileThePromptPausedTheGame) {
  OpenLevel();
  StartLevel();
  PlayerPour(0, 2);
  ASSERT_EQ(RecordOf(2), (std::vector<int>{2, 2}));
  auto& ctrl = MainFunUICtrl::Instance();
  int first = 0, second = 0;
  engine::Time::SetTimeScale(0);  // as the restart prompt leaves the game
  // The first request sets isStartRestart and asks for an interstitial. It then waits, and that
  // wait has to run on real time since the scale is 0.
  ctrl.RestartLevel([&] { ++first; }, true);
  // Dropped while the first one runs, together with its callback, which is why second stays 0
  // below.
  ctrl.RestartLevel([&] { ++second; }, false);
  EXPECT_TRUE(ctrl.isStartRestart);
  Frames(45);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(ctrl.isStartRestart);
  // A second restart slipping through with the ad flag set would show up here as well.
  EXPECT_EQ(ads->inserts, 1);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "the restart resumes the game";
  Settle();
  EXPECT_TRUE(RecordOf(2).empty()) << "the board is back at its start";
  // The restart calls InitStepData, which sets the offset anew so that the earlier pour no longer
  // counts.
  EXPECT_EQ(hub->curStep(), 20);
}

TEST_F(LevelScreensTest, PourHintsShowOnTheShippedRangeOfNormalLevelsAndTheirTextOnItsFirst) {
  OpenLevel();
  StartLevel();
  auto& ctrl = MainFunUICtrl::Instance();
  struct Case {
    int level;
    LevelModelType mode;
    int configType;
    bool hint, text;
  };
  using M = LevelModelType;
  // Levels 1 and 11 lie just outside the range and 2 and 10 are its ends; the text shows on 2
  // alone. The last two cases take level 2, which would qualify, and rule it out by mode and by
  // config type 10.
  const Case cases[] = {{1, M::NormalModel, 0, false, false}, {2, M::NormalModel, 0, true, true},
                        {10, M::NormalModel, 0, true, false}, {11, M::NormalModel, 0, false, false},
                        {2, M::StickLevel, 0, false, false},  {2, M::NormalModel, 10, false, false}};
  for (const auto& c : cases) {
    // The controller asks the hub at each call, so the level need not be started again for each
    // case.
    hub->level = c.level;
    hub->mode = c.mode;
    hub->configType = c.configType;
    EXPECT_EQ(ctrl.IsShowPutTip(), c.hint) << c.level;
    EXPECT_EQ(ctrl.IsShowPutTipText(), c.text) << c.level;
  }
}

TEST_F(LevelScreensTest, EachRestartIsSavedAndLosesTheFirstTryPass) {
  OpenLevel();
  StartLevel();
  auto& ctrl = MainFunUICtrl::Instance();
  for (int i = 1; i <= 2; ++i) {
    // Passing no callback is allowed. Settle lets the restart finish, because a request made
    // during a running one is ignored.
    ctrl.RestartLevel(nullptr, false);
    Settle();
    EXPECT_EQ(hub->restartRecords, i);
    EXPECT_EQ(hub->restartReplays, i);
  }
  // Starts true in the fake, so false proves that a restart cleared it.
  EXPECT_FALSE(hub->oncePass);
}

TEST_F(LevelScreensTest, AtItsEntryTheLevelAsksForItsGuideAndKeepsWhereTheStateTipStands) {
  OpenLevel();
  auto screen = StartLevel();
  using Ask = RecordingGuide::Ask;
  // The whole list is compared: entering asks one question, with step 1, no parameter and item 4.
  EXPECT_EQ(guide->asks, (std::vector<Ask>{{PlayGuideStart::Level, 1, 0, 4}}));
  auto* tip = screen->Get("texStateTip");
  const engine::Vector3 at = tip->transform().position();
  const engine::Vector2 kept = MainFunUICtrl::Instance().itemPosTopScreenPos;
  EXPECT_EQ(kept.x, at.x);
  EXPECT_EQ(kept.y, at.y);
  // 640 is the middle of a screen 1280 high. A value above it places the guide's text in the upper
  // half.
  EXPECT_GT(kept.y, 640.0f) << "the guide's text goes above the board";
}

TEST_F(LevelScreensTest, TheThirdRestartAsksForTheAddTubeGuideAndAForcedGuideStartsOver) {
  OpenLevel();
  StartLevel();
  auto& ctrl = MainFunUICtrl::Instance();
  using Ask = RecordingGuide::Ask;
  // Drops the question asked at the level's entry, so the list below holds the restarts' questions
  // alone.
  guide->asks.clear();
  // Goes one past the limit of three to show that the count begins again after the guide has
  // started.
  for (int i = 1; i <= 4; ++i) {
    ctrl.RestartLevel(nullptr, false);
    Settle();
  }
  // Counted restarts 1, 2, 3 (the guide starts: the count returns to 0), then 1 again.
  EXPECT_EQ(guide->asks, (std::vector<Ask>{{PlayGuideStart::ConfigArgs, 1, 1, 4},
                                           {PlayGuideStart::ConfigArgs, 1, 2, 4},
                                           {PlayGuideStart::ConfigArgs, 1, 3, 4},
                                           {PlayGuideStart::ConfigArgs, 1, 1, 4}}));
  // The hub's count went 1, 2, 3, was set to 0 when the fake answered that the guide is due, and
  // went to 1 with the fourth restart.
  EXPECT_EQ(hub->restarts, 1);
  guide->asks.clear();
  // A forced guide takes the place of the question: CheckGuide is not asked and the guide restarts
  // from the level's start, while the restart is still counted.
  guide->forced = true;
  ctrl.RestartLevel(nullptr, false);
  Settle();
  EXPECT_TRUE(guide->asks.empty());
  EXPECT_EQ(guide->restarts, std::vector<int>{PlayGuideStart::Level});
  EXPECT_EQ(hub->restarts, 2);
}

TEST_F(LevelScreensTest, TheReRankEffectsEndClearsTheBoardsReDealMark) {
  OpenLevel();
  StartLevel();
  auto& ctrl = MainFunUICtrl::Instance();
  int dealt = 0;
  // The callback is the moment of the deal. It runs part of the way into the effect, so the board
  // changes while the effect covers it.
  ctrl.PlayReRankEff([&] {
    ++dealt;
    hub->reRanking = true;  // the board's re-deal marks the endless factory
  });
  Frames(45);
  EXPECT_EQ(dealt, 1);
  EXPECT_TRUE(hub->reRanking) << "the effect still shows";
  // With the 45 frames above this makes 135, just past the effect's two seconds.
  Frames(90);
  EXPECT_FALSE(hub->reRanking) << "the effect is over after 2 s";
}

TEST_F(LevelScreensTest, ADeadEndMadeWhileTheReRankEffectShowsSettlesTheRunWhenItEnds) {
  hub->mode = LevelModelType::EndlessTimeLevel;
  hub->endless = true;
  hub->endlessTimed = false;
  // An untimed run without restarts is the one case where a dead end settles the run, so the
  // result can be read from endlessSettles.
  hub->restartsLeft = 0;
  DeadEndLevel();
  StartLevel();
  // The pour made on the board dealt again, while the effect shows.
  hub->reRanking = true;
  // The callback sets the mark as the real deal would. The controller clears it when the effect
  // ends.
  MainFunUICtrl::Instance().PlayReRankEff([&] { hub->reRanking = true; });
  PlayerPour(3, 2);  // 1.5 s of the effect's 2 s
  ASSERT_TRUE(hub->reRanking) << "the pour is made while the effect shows";
  // The dead end is already on the board, but a board marked as being dealt again is not checked.
  EXPECT_EQ(hub->endlessSettles, 0) << "no way check while the effect shows";
  Frames(90);
  EXPECT_FALSE(hub->reRanking);
  // The end of the effect has to run the way check it held back, or the player would sit on a dead
  // board with no answer.
  EXPECT_EQ(hub->endlessSettles, 1) << "the last restart spent, the dead board ends the run";
}

TEST_F(LevelScreensTest, TheRestartButtonAsksFirstThenRestartsAndOffersToContinue) {
  OpenLevel();
  auto screen = StartLevel();
  // Turns on the interstitial for this button. The longer wait below makes room for it before the
  // continue screen.
  MainFunUICtrl::Instance().switches.isOpenRestartInsertAD = true;
  PlayerPour(0, 2);
  Click(*screen, "btnRestart");
  Frames(3);
  auto prompt = Open<GameRestartUI>();
  ASSERT_NE(prompt, nullptr);
  // The prompt pauses the game, so the restart it leads to has to get by on real time.
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  PopIn();
  // The prompt has an outlet with the same name as the play screen's button. This one confirms,
  // the other only asked.
  Click(*prompt, "btnRestart");
  Frames(45);
  EXPECT_EQ(Open<GameRestartUI>(), nullptr);
  ASSERT_NE(Open<GameContinueUI>(), nullptr);
  Settle();
  EXPECT_TRUE(RecordOf(2).empty());
}

TEST_F(LevelScreensTest, CancellingTheRestartFromTheDeadEndClosesBothAndShowsTheTip) {
  DeadEndLevel();
  auto screen = StartLevel();
  PlayerPour(3, 2);
  auto pop = Open<GameEndPopUI>();
  ASSERT_NE(pop, nullptr);
  PopIn();
  Click(*pop, "btnRestart");
  auto prompt = Open<GameRestartUI>();
  ASSERT_NE(prompt, nullptr);
  PopIn();
  // Clears the tip that the dead end had set, so that finding its text again below can only come
  // from the cancel.
  screen->RefreshLvStateTip(false, "", false);
  Click(*prompt, "btnBack");
  Frames(2);
  EXPECT_EQ(Open<GameRestartUI>(), nullptr);
  // The prompt was opened from the dead-end pop-up, so going back has to close both and must not
  // return to the pop-up.
  EXPECT_EQ(Open<GameEndPopUI>(), nullptr);
  EXPECT_EQ(screen->stateTipText, "没有可以移动的步骤了");
  // Two screens had been open over a paused game, and one cancel has to leave it running again.
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(LevelScreensTest, ASecondTimedStateTipHidesAndChecksAgainAsTheFirstDid) {
  OpenLevel();
  auto screen = StartLevel();
  auto* tip = screen->Get("objStateTip");
  // The second round repeats the first exactly. It fails if the hide timer works just once or if
  // the first timer's leftovers keep the tip up.
  for (const char* text : {"first", "second"}) {
    screen->RefreshLvStateTip(true, text, true);
    EXPECT_TRUE(tip->activeSelf()) << text;
    // A little more than the one second for which a timed tip stays.
    Frames(70);
    EXPECT_FALSE(tip->activeSelf()) << text << " stays after its second";
  }
}

TEST_F(LevelScreensTest, TheFloatingTipKeepsTheFirstTextAndClosesWhileTheGameIsPaused) {
  // Stops scaled time, so a tip that closes at all must be counting real time. No level is
  // started, because the tip needs only the UI module.
  engine::Time::SetTimeScale(0);
  UtilityHelper::ShowTips<TipUI>("第一条", false);
  Frames(3);
  // A second tip while the first is up is dropped: it neither replaces the text nor adds another
  // line.
  UtilityHelper::ShowTips<TipUI>("second", false);
  Frames(3);
  auto tip = Open<TipUI>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(TextOf(*tip, "texTipContent01"), "第一条");
  EXPECT_TRUE(tip->Get("texTipContent01")->activeSelf());
  // The flag passed to ShowTips picks one of two looks, and false leaves the level-complete one
  // hidden.
  EXPECT_FALSE(tip->Get("texTipCom")->activeSelf());
  Frames(100);
  EXPECT_EQ(Open<TipUI>(), nullptr) << "closed after 1.5 s of real time";
}

TEST_F(LevelScreensTest, TheLevelCompleteTipShowsOnlyItsOwnLook) {
  UtilityHelper::ShowTips<TipUI>("well done", true);
  Frames(3);
  auto tip = Open<TipUI>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(TextOf(*tip, "texTipCom"), "well done");
  for (const char* shown : {"texTipCom", "objLevelComTip"}) EXPECT_TRUE(tip->Get(shown)->activeSelf()) << shown;
  for (const char* hidden : {"texTipContent01", "texTipContent02"}) EXPECT_FALSE(tip->Get(hidden)->activeSelf()) << hidden;
  // Closes the tip before its own time is up.
  UtilityHelper::HideTips<TipUI>();
  Frames(2);
  EXPECT_EQ(Open<TipUI>(), nullptr);
  UtilityHelper::HideTips<TipUI>();  // none open: nothing happens
}

TEST_F(LevelScreensTest, TheCountDownWarnsAtAMinuteAndFromTenSeconds) {
  OpenLevel();
  auto screen = StartLevel();
  auto* text = screen->Get<engine::Text>("texEndlessTv");
  ASSERT_NE(text, nullptr);
  const engine::Color warn{212 / 255.0f, 62 / 255.0f, 62 / 255.0f, 1}, normal{64 / 255.0f, 55 / 255.0f, 72 / 255.0f, 1};
  // One tick of the clock: the seconds, whether the clock is running, and the colour, text and
  // pulse expected from it.
  struct Step {
    int seconds;
    bool running;
    engine::Color want;
    const char* shown;
    bool pulses;
  };
  // 59 sounds and pulses but keeps the colour it had.
  const Step steps[] = {{61, true, normal, "01:01", false}, {60, true, warn, "01:00", true},
                        {59, true, warn, "00:59", true},    {58, true, normal, "00:58", false},
                        {11, true, normal, "00:11", false}, {10, true, warn, "00:10", true},
                        {3, false, normal, "00:03", false}};
  // The pulse scales the outer object, while the digits and their colour belong to the text inside
  // it.
  auto& holder = screen->Get("texEndlessT")->transform();
  for (const auto& st : steps) {
    screen->RefreshEndlessTimeShow(st.seconds, st.running);
    EXPECT_EQ(text->text(), st.shown);
    EXPECT_NEAR(text->color().r, st.want.r, 1e-3) << st.seconds;
    EXPECT_NEAR(text->color().g, st.want.g, 1e-3) << st.seconds;
    // Five frames land inside a beat. The 30 further down let it end, so that it cannot be taken
    // for the next row's pulse.
    Frames(5);
    EXPECT_EQ(holder.localScale().x > 1.001f, st.pulses) << st.seconds;
    Frames(30);
    EXPECT_FLOAT_EQ(holder.localScale().x, 1.0f) << "a beat settles back";
  }
}

// The title and second line of each mode, and which of exit and settings shows.
struct ModeTitleCase {
  // In the two texts a leading "@" marks a key of the language table; other texts are compared as
  // they stand.
  const char* name;
  LevelModelType mode;
  bool endlessTimed;
  std::string level;  // "" hidden
  std::string down;   // "" hidden or unchanged
  bool exit;
};
class ModeTitleTest : public LevelScreensTest, public ::testing::WithParamInterface<ModeTitleCase> {};

TEST_P(ModeTitleTest, TheTitleFollowsTheMode) {
  const auto& c = GetParam();
  OpenLevel();
  auto screen = StartLevel();
  // Changed after the start, so all modes share the same plain entry and RefreshLevelIndexShow
  // alone is responsible for the result.
  hub->mode = c.mode;
  hub->endless = c.mode == LevelModelType::EndlessTimeLevel;
  hub->endlessTimed = c.endlessTimed;
  hub->title.diffName = "难";
  hub->title.levelName = "春节 3";
  hub->title.modeComStepNum = 0;
  hub->title.endgameLevelIndex = 4;
  hub->title.endlessCount = 7;
  hub->title.endlessRecord = 9;
  hub->title.endlessTimeCount = 75;
  screen->RefreshLevelIndexShow(true);
  // "@EndgameModelN" is looked up as EndgameModelN, while "春节 3" comes back unchanged. The empty
  // test comes first because key[0] of an empty text is no character to compare. Inside this test
  // the name hides the stage's lang pointer.
  auto lang = [](const std::string& key) { return key.empty() || key[0] != '@' ? key : LangSource::Get(key.substr(1)); };
  auto* level = screen->Get<engine::Text>("texLevel");
  EXPECT_EQ(level->gameObject().activeSelf(), !c.level.empty());
  if (!c.level.empty()) { EXPECT_EQ(level->text(), lang(c.level)); }
  auto* down = screen->Get<engine::Text>("texDownStep");
  // An empty second line is not checked, since some modes hide it and others leave it as it was.
  if (!c.down.empty()) {
    EXPECT_TRUE(down->gameObject().activeSelf());
    // "@level4" is no key of the table but a sign for the level format with the 4 given to
    // endgameLevelIndex above.
    EXPECT_EQ(down->text(), c.down == "@level4" ? LangFormat("MainFunUI_Level", "4") : c.down);
  }
  EXPECT_EQ(screen->Get("btnExit")->activeSelf(), c.exit);
  // Exit and settings exclude each other, so one expected flag covers both buttons.
  EXPECT_EQ(screen->Get("btnSetting")->activeSelf(), !c.exit);
  const bool endless = c.mode == LevelModelType::EndlessTimeLevel;
  EXPECT_EQ(screen->Get("objShowComCupNum")->activeSelf(), endless);
  if (endless) {
    EXPECT_EQ(TextOf(*screen, "texComCupNumBefore"), "7");
    EXPECT_EQ(TextOf(*screen, "maxRecordText"), LangFormat("EndlessTip_MaxRecord", "9"));
    // Until a record falls the crown stays hidden: it would cover the record's number.
    EXPECT_FLOAT_EQ(screen->Get<engine::Image>("breakRecordImg")->color().a, 0);
    EXPECT_FLOAT_EQ(screen->Get<engine::Text>("breakRecordText")->color().a, 0);
    EXPECT_EQ(screen->Get("texEndlessT")->activeSelf(), c.endlessTimed);
    // The 75 seconds set above read as one minute and 15 seconds.
    if (c.endlessTimed) { EXPECT_EQ(TextOf(*screen, "texEndlessTv"), "01:15"); }
  }
}

// NewYear and Endgame are the cases that show the exit button. EndlessTimed hides the title, as
// its clock is shown instead.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeTitleTest,
    ::testing::Values(ModeTitleCase{"Normal", LevelModelType::NormalModel, false, "剩余步数：20", "", false},
                      ModeTitleCase{"OnlineTime", LevelModelType::OnlineTimeLevel, false, "剩余步数：20", "难", false},
                      ModeTitleCase{"NewYear", LevelModelType::NewYearLevel, false, "春节 3", "", true},
                      ModeTitleCase{"EndlessNoLimit", LevelModelType::EndlessTimeLevel, false, "@EndlessMainFun_T", "",
                                    false},
                      ModeTitleCase{"EndlessTimed", LevelModelType::EndlessTimeLevel, true, "", "", false},
                      ModeTitleCase{"Endgame", LevelModelType::EndgameLevel, false, "@EndgameModelN", "@level4", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A no-limit run that beats its record: the crown rises in and its effect stays until it fades.
TEST_F(LevelScreensTest, BreakingTheRecordRaisesTheCrownUntilItFades) {
  hub->mode = LevelModelType::EndlessTimeLevel;
  hub->endless = true;
  OpenLevel();
  auto screen = StartLevel();
  auto* crown = screen->Get<engine::Image>("breakRecordImg");
  ASSERT_NE(crown, nullptr);
  // Starts from a hidden crown, so the alpha of 1 found later comes from the event.
  screen->FadeCrown();
  EXPECT_FLOAT_EQ(crown->color().a, 0);
  engine::Time::SetTimeScale(0);  // the crown rises on real time
  GameFramework::MsgDispatcher::SendMessage("BreakRecord");
  Frames(60);
  auto* text = screen->Get<engine::Text>("breakRecordText");
  EXPECT_EQ(text->text(), LangSource::Get("EndlessTip_BreakRecord")) << "the crown says the record fell";
  // Both sides of the check above would agree if a missing text came back as its key. This one
  // rules that out.
  EXPECT_NE(text->text(), "EndlessTip_BreakRecord") << "the shipped table has the text";
  EXPECT_GT(text->color().a, 0.5f);
  // After 200 frames in all, the crown has reached its place and the text has faded away again.
  Frames(140);
  engine::Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(crown->color().a, 1);
  EXPECT_NEAR(static_cast<engine::RectTransform&>(crown->transform()).anchoredPosition().y, 2, 0.5f);
  EXPECT_FLOAT_EQ(screen->Get<engine::Text>("breakRecordText")->color().a, 0) << "the record text floats off";
  // -1 means that no effect is running. The effect stays alive after the rise and ends with
  // FadeCrown.
  EXPECT_NE(MainFunUICtrl::Instance().effId, -1);
  screen->FadeCrown();
  EXPECT_FLOAT_EQ(crown->color().a, 0);
  EXPECT_EQ(MainFunUICtrl::Instance().effId, -1);
}

// The dead-end tip beats six times, rests ten seconds and beats again.
TEST_F(LevelScreensTest, TheStateTipPulsesAgainAfterTenSeconds) {
  OpenLevel();
  auto screen = StartLevel();
  // The last argument is false, so the tip stays up and beats; with true it would hide after a
  // second.
  screen->RefreshLvStateTip(true, "没有路了", false);
  auto& tip = screen->Get("texStateTip")->transform();
  Frames(15);
  EXPECT_GT(tip.localScale().x, 1.001f);
  Frames(200);
  EXPECT_FLOAT_EQ(tip.localScale().x, 1.0f) << "resting";
  // The first 215 frames are already spent, so this reaches frame 780 + 15. That is the same 15
  // frames into the second round as the first check was into the first.
  Frames(780 - 215 + 15);
  EXPECT_GT(tip.localScale().x, 1.001f) << "beating again";
  screen->RefreshLvStateTip(false, "", false);
  Frames(700);
  EXPECT_FLOAT_EQ(tip.localScale().x, 1.0f) << "a changed tip stops beating";
}

// A level-up level opens with its banner, which fades out after its rest.
TEST_F(LevelScreensTest, ALevelUpLevelShowsItsBannerOnce) {
  // Set before the level starts, since the banner is decided at the entry.
  hub->levelUpUp = true;
  OpenLevel();
  auto screen = StartLevel();
  auto* banner = screen->Get("objLevelUpUp");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->activeSelf());
  Frames(170);
  EXPECT_FALSE(banner->activeSelf()) << "gone after 2.4 s";
  // The fade lowers the group's alpha. If it stayed low, the banner would be active but invisible
  // the next time.
  EXPECT_FLOAT_EQ(banner->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f) << "reset for the next time";
}

TEST_F(LevelScreensTest, TheChampionshipCountFollowsItsEvent) {
  struct Champ final : NoActivities {
    bool ChampIsOpenAcitivityFunc() override { return true; }
    bool ChampionshipRunning() override { return true; }
  };
  // Installed before StartLevel, so the screen finds the championship running when it opens. The
  // process flag below is needed as well.
  ActivityServices().Install(std::make_unique<Champ>());
  ProcessControl::I()->curProcessData.isOpenChampionship = true;
  hub->title.needComCups = 3;
  OpenLevel();
  auto screen = StartLevel();
  EXPECT_TRUE(screen->Get("objChampionCupNum ")->activeSelf());
  EXPECT_EQ(TextOf(*screen, "texChampionshipGNum"), "0/3");
  hub->title.comCups = 2;
  // Changing the hub's number alone redraws nothing. The event makes the screen read it again.
  GameFramework::MsgDispatcher::SendMessage("RefreshComCupNumInChamp");
  EXPECT_EQ(TextOf(*screen, "texChampionshipGNum"), "2/3");
  // The process data is a singleton that the stage does not reset, so the flag is put back by
  // hand.
  ProcessControl::I()->curProcessData.isOpenChampionship = false;
}

TEST_F(LevelScreensTest, TheProgressFillGrowsToItsWidthOverAFifthOfASecond) {
  OpenLevel();
  auto screen = StartLevel();
  auto* fill = screen->Get<engine::RectTransform>("imgComProV");
  ASSERT_NE(fill, nullptr);
  // The first flag asks for an animated change. Here it is false, and the width is 0 without
  // waiting a frame.
  screen->RefreshComCupShow(0, false, false);
  EXPECT_FLOAT_EQ(fill->rect().width, 0);
  screen->RefreshComCupShow(0.5f, true, false);
  // Read in the same frame as the call: half of the bar is 241 wide, and a fill that jumped would
  // be there already.
  EXPECT_LT(fill->rect().width, 241.0f) << "the fill moves, it does not jump";
  Frames(30);
  EXPECT_NEAR(fill->rect().width, 241.0f, 0.5f);
  screen->RefreshComCupShow(0, false, false);
  EXPECT_FLOAT_EQ(fill->rect().width, 0) << "an empty bar is set at once";
}

TEST_F(LevelScreensTest, AnEndlessRunsCountDownAndTubeCountFollowTheirEventsWhileTheScreenIsOpen) {
  hub->mode = LevelModelType::EndlessTimeLevel;
  // Both flags are needed: the first makes the run endless and the second gives it the clock.
  hub->endless = hub->endlessTimed = true;
  OpenLevel();
  auto screen = StartLevel();
  EXPECT_EQ(hub->runClockStarts, 1) << "the run's clock starts once its board has entered";
  auto* clock = screen->Get<engine::Text>("texEndlessTv");
  auto* count = screen->Get<engine::Text>("texComCupNumBefore");
  ASSERT_NE(clock, nullptr);
  ASSERT_NE(count, nullptr);
  EXPECT_TRUE(screen->Get("objShowComCupNum")->activeSelf());
  // Sent as the level hub would send it: the seconds left and whether the clock is running.
  GameFramework::MsgDispatcher::SendMessage("RefreshEndlessTimeCountShow", {45, true});
  EXPECT_EQ(clock->text(), "00:45");
  // Counting up rolls the new number in under a rising "+1"; the same number again changes nothing.
  auto* incoming = screen->Get<engine::Text>("texComCupNumAfter");
  auto* plus = screen->Get<engine::Text>("AddText");
  hub->endlessCups = 3;
  GameFramework::MsgDispatcher::SendMessage("RefreshComCupNumShowInEndless");
  // The new number stands in the second text at once. The first text takes it over when the roll
  // has ended and it is back at its place.
  EXPECT_EQ(incoming->text(), "3");
  Frames(15);
  // Read in the middle of the roll, when the "+1" and the shifted number can both be seen.
  EXPECT_GT(plus->color().a, 0.1f);
  EXPECT_GT(count->rectTransform()->anchoredPosition().y, 1.0f) << "the current number moves up";
  Frames(60);
  EXPECT_EQ(count->text(), "3");
  EXPECT_FLOAT_EQ(count->rectTransform()->anchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(incoming->color().a, 0) << "at rest the incoming number is not seen";
  EXPECT_FLOAT_EQ(plus->color().a, 0);
  // The hub still says 3, so the screen has to notice that nothing changed and not roll again.
  GameFramework::MsgDispatcher::SendMessage("RefreshComCupNumShowInEndless");
  EXPECT_FLOAT_EQ(incoming->color().a, 0);
  // Counting down rolls the other way and rises nothing.
  hub->endlessCups = 1;
  GameFramework::MsgDispatcher::SendMessage("RefreshComCupNumShowInEndless");
  Frames(15);
  // The sign tells the direction: up from 0 to 3, down from 3 to 1.
  EXPECT_LT(count->rectTransform()->anchoredPosition().y, -1.0f);
  EXPECT_FLOAT_EQ(plus->color().a, 0);
  Frames(60);
  EXPECT_EQ(count->text(), "1");
  // The listeners have to go with the screen. Left behind, they would be called for a screen that
  // is no longer there.
  ui->CloseForName("MainFunUI");
  Frames(3);
  for (const char* event : {"RefreshEndlessTimeCountShow", "RefreshComCupNumShowInEndless"})
    EXPECT_FALSE(GameFramework::MsgDispatcher::HasEventListener(event)) << "a closed screen hears no more";
}

TEST_F(LevelScreensTest, AnEndgameLevelHasNoBoosterRowAndStartsAtOnce) {
  hub->mode = LevelModelType::EndgameLevel;
  OpenLevel();
  auto screen = StartLevel();
  // An endgame level has no booster row to wait for, and the start flag must be set all the same.
  EXPECT_TRUE(MainFunUICtrl::Instance().isStartGame);
  EXPECT_EQ(screen->Get<engine::RectTransform>("objDownTempRect")->childCount(), 0);
}

// The bar counts the tubes of the level on the board and starts at the settings' first level.
TEST_F(LevelScreensTest, TheCompletionBarShowsTheBoardsTubeCountFromItsFirstLevel) {
  auto& ctrl = MainFunUICtrl::Instance();
  // Opened by hand before the level starts. The screen then fills in showProConLv from the
  // settings, as checked below.
  ctrl.comCupPro.isOpen = true;
  ctrl.comCupPro.needInlvComCupNum = 1;
  OpenLevel();
  auto screen = StartLevel();
  ASSERT_TRUE(screen);
  EXPECT_EQ(ctrl.comCupPro.showProConLv, Setting(&SettingConfig::showComPro));
  // The board holds two colours in three tubes. The empty tube needs no completing, so the bar
  // counts 2.
  EXPECT_EQ(MainFunUICtrl::neededCups(), 2);
  EXPECT_TRUE(screen->Get("objComPro_timeInsert")->activeSelf());
  EXPECT_EQ(TextOf(*screen, "texAllCupNum"), "X2");
  // One level under the first one. The controller asks the hub for the level, so no new start is
  // needed.
  hub->level = ctrl.comCupPro.showProConLv - 1;
  EXPECT_FALSE(ctrl.CheckIsShowPro()) << "below its first level the bar stays hidden";
}

// The state tip's background follows the background skin: the button-look skin has its own, taller one
// (its sprite is the game atlas's, which this stage does not load).
TEST_F(LevelScreensTest, TheStateTipTakesTheBackgroundOfTheSkinInUse) {
  struct Case {
    int skin;
    float height;
  };
  for (const Case c : {Case{201, 108}, Case{115, 148}}) {
    struct Skins final : NoSkins {
      int id = 0;
      int CurBgSkinId() override { return id; }
    };
    auto skins = std::make_unique<Skins>();
    // Set while the test still owns the object; the next line hands it to the seam.
    skins->id = c.skin;
    SkinServices().Install(std::move(skins));
    OpenLevel();
    auto screen = StartLevel();
    ASSERT_TRUE(screen);
    auto* tip = screen->Get<engine::Image>("objStateTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_FLOAT_EQ(tip->rectTransform()->rect().height, c.height) << "skin " << c.skin;
    // Closes the screen, so the next skin is read by a newly opened one.
    ui->CloseAllNow();
    Frames(2);
  }
}

// The level-up row's levels are played with the hint booster: a locked one is unlocked when the screen opens.
TEST_F(LevelScreensTest, ALevelUpLevelOfItsOwnRowUnlocksTheHintBooster) {
  struct Case {
    int configType;
    bool levelUp, unlocked;
  };
  // Both conditions have to hold: the config type of 10 and the level-up mark. The other two cases
  // leave out one of them each.
  for (const Case c : {Case{10, true, true}, Case{10, false, false}, Case{0, true, false}}) {
    hub->configType = c.configType;
    hub->levelUpUp = c.levelUp;
    // The boosters are built first and locked afterwards, so the lock is on the object that the
    // opening screen will meet.
    MainFunProps::Instance().CreateAll();
    auto* tip = MainFunProps::Instance().tip.get();
    ASSERT_NE(tip, nullptr);
    tip->SetIsUnlock(false);
    OpenLevel();
    ASSERT_TRUE(StartLevel());
    // Nothing in the test unlocks the booster, so true can only come from opening the screen.
    EXPECT_EQ(tip->IsUnlock(), c.unlocked) << c.configType << " " << c.levelUp;
    ui->CloseAllNow();
    Frames(2);
  }
}

// Under a notch only the top gives way to, the level-up banner moves down with the notch.
TEST_F(LevelScreensTest, TheLevelUpBannerMovesDownUnderATopOnlyNotch) {
  struct Case {
    bool adapt, doubleEnded;
    float drop;
  };
  auto* root = ui->UIRoot();
  ASSERT_NE(root, nullptr);
  auto* bangs = root->gameObject().AddComponent<GameFramework::AdaptiveBangs>();
  Frames(2);  // its own measure of this screen finds no notch
  // Set after the component has measured, as its own result would otherwise overwrite the 85.
  GameFramework::AppSetting::BangsPixel = 85;
  // The banner moves only when the adapting is on and not double-ended. It then stands at 240 - 85
  // = 155, and in the other two cases at 240.
  for (const Case c : {Case{true, false, 85}, Case{true, true, 0}, Case{false, false, 0}}) {
    bangs->IsNeedAdaptiveBangs = c.adapt;
    bangs->IsDoubleEnded = c.doubleEnded;
    OpenLevel();
    auto screen = StartLevel();
    ASSERT_TRUE(screen);
    EXPECT_FLOAT_EQ(screen->Get<engine::RectTransform>("objLevelUpUp")->anchoredPosition().y, 240 - c.drop)
        << c.adapt << " " << c.doubleEnded;
    ui->CloseAllNow();
    Frames(2);
  }
  // A static value that would shift the layouts of later tests.
  GameFramework::AppSetting::BangsPixel = 0;
  // Removed at once and not at the end of a frame, so it cannot act again before the stage goes
  // down.
  engine::Object::DestroyImmediate(bangs);
}

// The function is static and needs no stage. The bar's first half covers 0 up to the threshold a,
// and its second half covers a up to n.
TEST(ComCupProgress, SplitsAtTheThresholdAndNeverDividesByZero) {
  struct Case {
    int a, n, u;
    float want;
  };
  // With a = 2 and n = 6, a count of 4 gives 0.5 + 0.5 * (4 - 2) / (6 - 2) = 0.75. A threshold of
  // 0 has no first half, so 0 gives 0 and 3 gives 0.5 + 0.5 * 3 / 6. A threshold equal to n leaves
  // no second half and is answered with -1.
  const Case cases[] = {{2, 6, 0, 0.0f}, {2, 6, 2, 0.5f}, {2, 6, 4, 0.75f}, {2, 6, 6, 1.0f},
                        {0, 6, 0, 0.0f}, {0, 6, 3, 0.75f}, {6, 6, 3, -1.0f}};
  for (const auto& c : cases) {
    const float p = MainFunUICtrl::ComCupProgress(c.a, c.n, c.u);
    // Checked on its own so that a division of 0 by 0 is named as such in the output.
    EXPECT_FALSE(std::isnan(p));
    EXPECT_FLOAT_EQ(p, c.want) << c.a << "/" << c.n << " at " << c.u;
  }
}

}  // namespace
}  // namespace screentest
