// The level's feature pop-ups opened as the running game opens them: the
// completed-tube rewards, the booster guide and the effect preview, quick
// pass, triple speed, the lipstick start and the stick-board play screen.

#include "engine/assets/Texture2D.h"
#include "framework/MsgDispatcher.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/GuideBoard.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/views/BoardFind.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/screens/level/ComCupRewardScreens.h"
#include "game/screens/level/FeaturePopUps.h"
#include "game/screens/level/ItemUseGuideUI.h"
#include "game/screens/level/ItemUseGuideUICtrl.h"
#include "game/screens/level/LevelPopServices.h"
#include "game/screens/level/MainFun_StickModelUI.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "tests/game/screens/level/DemoReach.h"
#include "tests/game/screens/level/LevelArt.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/screens/level/LevelPopStage.h"

namespace screentest {
namespace {

// ---- completed-tube rewards ----

struct NormalLineCase {
  // Passed to the praise screen as its first argument. With the empty key no interstitial may be
  // asked for; with the other key that same name must come back in ads->timerInterst.
  const char* key;
  std::vector<std::string> interstitials;
};

// Follows one reward through two screens, NComCupRewardUI and then ComCupRewardGetUI. The game
// must stay paused across the hand-over, with one pause at the start and one continue at the end,
// so neither screen may release the pause for itself in between.
TEST_F(LevelPopUpsTest, NormalLinePraiseHandsOverToTheCollectionWhichCreditsAtOnce) {
  for (const NormalLineCase& c : {NormalLineCase{"", {}}, NormalLineCase{"QyxGamingInsertControl", {"QyxGamingInsertControl"}}}) {
    SCOPED_TRACE(c.key);
    ads->timerInterst.clear();
    pop->coinsAdded = pop->addCoinCalls = 0;
    // Both counters keep running from one case to the next, so the checks compare against the
    // values at the start of the case.
    const int pausesBefore = ads->pauses, continuesBefore = ads->continues;
    auto praise = OpenScreen("NComCupRewardUI", {std::string(c.key), 20});
    ASSERT_TRUE(praise);
    EXPECT_EQ(TextOf(*praise, "texTipCom"), "已完成3个试管");
    EXPECT_EQ(ads->pauses, pausesBefore + 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // The second tap lands on a praise screen that is already leaving. It must not ask for the
    // interstitial again: the list compared below holds the key once, not twice.
    TapOn(*praise, "imgMask");
    TapOn(*praise, "imgMask");
    Frames(3);
    EXPECT_FALSE(IsOpen("NComCupRewardUI"));
    EXPECT_EQ(ads->timerInterst, c.interstitials);
    auto get = ui->GetUI<ComCupRewardGetUI>();
    ASSERT_TRUE(get) << "the collection follows the praise";
    EXPECT_EQ(pop->coinsAdded, 20) << "credited when the collection opens, before any tap";
    EXPECT_EQ(TextOf(*get, "texCoinNum"), "+20");
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "still paused";
    // Clicking twice checks that the button works once. A second flight or a second close would
    // show up below as a second coin credit or a second continue.
    Click(*get, "btnContinue");
    Click(*get, "btnContinue");
    // The coin flight runs on real time and its end closes the screen.
    Seconds(1.5f);
    EXPECT_FALSE(IsOpen("ComCupRewardGetUI"));
    EXPECT_EQ(pop->addCoinCalls, 1);
    EXPECT_EQ(ads->continues, continuesBefore + 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  }
}

// Unlike the normal line's collection, this screen credits on the tap and not on opening. The two
// passes differ only in ads->google, which delays the close but not the interstitial.
TEST_F(LevelPopUpsTest, EndlessRewardCreditsWhenTheFlightStartsAndClosesAfterItsInterstitial) {
  for (bool google : {false, true}) {
    SCOPED_TRACE(google ? "google" : "other store");
    ads->google = google;
    ads->timerInterst.clear();
    pop->coinsAdded = pop->addCoinCalls = 0;
    auto s = OpenScreen("ComCupRewardUI", {std::string("QyxEndlessInsertControl"), 10});
    ASSERT_TRUE(s);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(TextOf(*s, "texCoinNum"), "+10");
    EXPECT_EQ(pop->coinsAdded, 0) << "nothing before the tap";
    TapOn(*s, "imgMask");
    // The repeated tap must not pay again: the total stays 10 and addCoinCalls stays 1.
    TapOn(*s, "imgMask");
    EXPECT_EQ(pop->coinsAdded, 10);
    EXPECT_EQ(pop->addCoinCalls, 1);
    // Fly time is at most 0.7 s; the Google build waits 0.5 s more, real time.
    Frames(48);
    EXPECT_EQ(ads->timerInterst, std::vector<std::string>{"QyxEndlessInsertControl"});
    // At 60 frames a second, 48 frames are 0.8 s: past the longest flight of 0.7 s, but short of
    // the 1.2 s at which the Google build closes. The screen is therefore still open on Google
    // only, though the interstitial has been asked for on both.
    EXPECT_EQ(IsOpen("ComCupRewardUI"), google);
    // Adds 38 frames, about 1.4 s in all since the tap, which is beyond the longer Google wait as
    // well.
    Seconds(0.6f);
    EXPECT_FALSE(IsOpen("ComCupRewardUI"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  }
}

// ---- booster guide and effect preview ----

struct GuideButtonCase {
  const char* button;
  // How often the booster itself must be used: once for the use button, zero for the ways out of
  // the guide.
  int tapUses;
};

// Whichever way the guide is left, tapUseOvers must be 1, while tapUses tells using the booster
// from cancelling it. A way out that skipped the first would leave the booster in its use state.
TEST_F(LevelPopUpsTest, TapGuideButtons) {
  for (const GuideButtonCase& c : {GuideButtonCase{"btnCancel", 0}, GuideButtonCase{"btnExit", 0},
                                   GuideButtonCase{"btnUseItem", 1}, GuideButtonCase{"imgMask", 0}}) {
    SCOPED_TRACE(c.button);
    pop->tapUses = pop->tapUseOvers = 0;
    auto s = OpenScreen("ItemUseGuideUI");
    ASSERT_TRUE(s);
    EXPECT_EQ(ItemUseGuideUICtrl::Instance().guideAnimType, GuideAnimType::TapGuide);
    EXPECT_EQ(ItemUseGuideUICtrl::Instance().guideSteps.size(), 1u);
    Frames(20);
    // The mask is tapped through TapOn, the others are clicked as buttons, so the loop has to pick
    // the helper by name.
    if (std::string(c.button) == "imgMask")
      TapOn(*s, c.button);
    else
      Click(*s, c.button);
    Frames(3);
    EXPECT_FALSE(IsOpen("ItemUseGuideUI"));
    EXPECT_EQ(pop->tapUses, c.tapUses);
    EXPECT_EQ(pop->tapUseOvers, 1) << "the booster's use state ends with the guide";
  }
}

TEST_F(LevelPopUpsTest, GuideStepsParseAndTheTapRuleColour) {
  struct Case {
    const char* text;
    int p, r, col, num;
  };
  // The text holds four numbers split by underscores, in the order pIndex, rIndex, col, num. A
  // part that is no number reads as 0 without shifting the rest, so "3_x_1_4" gives 3, 0, 1, 4.
  // Missing parts are 0 as well, so "1_2" gives 1, 2, 0, 0, and a fifth part is ignored.
  for (const Case& c : {Case{"0_1_2_2", 0, 1, 2, 2}, Case{"3_x_1_4", 3, 0, 1, 4}, Case{"1_2", 1, 2, 0, 0},
                        Case{"", 0, 0, 0, 0}, Case{"9_8_7_6_5", 9, 8, 7, 6}}) {
    SCOPED_TRACE(c.text);
    const auto s = GuideStepData::Parse(c.text);
    EXPECT_EQ(std::vector<int>({s.pIndex, s.rIndex, s.col, s.num}), std::vector<int>({c.p, c.r, c.col, c.num}));
  }
  auto& g = ItemUseGuideUICtrl::Instance();
  g.SetGuideData(*ConfigMgr::Instance().dicAnimaGuide.Find(3), GuideAnimType::QucikPassGuide);
  // The expected pairs fit a board of two tubes to a row, row first: index 1 is (0, 1), and index
  // 3 is (3 / 2, 3 % 2) = (1, 1).
  EXPECT_EQ(g.GetPosIndex(1), std::make_pair(0, 1));
  EXPECT_EQ(g.GetPosIndex(3), std::make_pair(1, 1));
  g.SetGuideData(*ConfigMgr::Instance().dicAnimaGuide.Find(1), GuideAnimType::TapGuide);
  g.LoadGuideDataCups(nullptr, nullptr);
  // The expected colour is taken from colorID after the load and not written as a number, so the
  // check does not depend on the colour the guide row names. Passing true gives one more than
  // colorID, passing false gives colorID itself.
  EXPECT_EQ(g.GetPushCupTopCol(true), g.colorID + 1) << "only the tap rule allows the demo pour";
  EXPECT_EQ(g.GetPushCupTopCol(false), g.colorID);
}

// The demo board of each guide pop-up pours its scripted steps in a loop;
// the tube strings (bottom first) pass through these boards in this order.
struct DemoCase {
  const char* screen;
  GameFramework::ArgList args;
  // One inner list is one state of the board with one string per tube, an empty string being an
  // empty tube. Tests that need just the screen and its arguments leave this empty.
  std::vector<std::vector<std::string>> boards;
};

// Watches the demo by sampling the tube strings after each frame, then closes the pop-up and
// checks that the real board has its own settings back. The demo works through the same CupCtrl as
// the level, so rows, item path or pour speed left behind would reach the level in play.
TEST_F(LevelPopUpsTest, GuideDemoBoardsPourTheirStepsInALoop) {
  // The tap pour slides the source's bottom layers out; they come back under it when it is over.
  const std::vector<std::string> tap0{"2/2/1/1", "2/2"}, tap1{"2/2/1/1", "2/2/2/2"};
  // The single pour moves the top 2 of the first tube into the empty third one: "1/2/1/2" becomes
  // "1/2/1" and "" becomes "2". After that the board goes back to three0.
  const std::vector<std::string> three0{"1/2/1/2", "2/1/2/1", "", ""}, three1{"1/2/1", "2/1/2/1", "2", ""};
  // Three pours: the 2 on top of "1/2" goes to the empty tube, the 1 left there completes the
  // first tube, and the 2 set aside completes the second, which ends with two full and two empty
  // tubes.
  const std::vector<std::string> quick0{"1/1/1", "2/2/2", "1/2", ""}, quick1{"1/1/1", "2/2/2", "1", "2"},
      quick2{"1/1/1/1", "2/2/2", "", "2"}, quick3{"1/1/1/1", "2/2/2/2", "", ""};
  const std::vector<std::string> pre0{"3/3/3", "3"}, pre1{"3/3/3/3", ""};
  for (const DemoCase& c :
       {DemoCase{"ItemUseGuideUI", {}, {tap0, tap1, tap0, tap1, tap0}},
        DemoCase{"ThreeRatioPopUI", {}, {three0, three1, three0, three1}},
        // The third pour ends the script; the next starts it again from the loaded water.
        DemoCase{"QuickPassPopUI", {false}, {quick0, quick1, quick2, quick3, quick0, quick1}},
        DemoCase{"ComEffPreViewPopUI", {7}, {pre0, pre1, pre0, pre1}}}) {
    SCOPED_TRACE(c.screen);
    auto& board = CupCtrl::Instance();
    // Read before the pop-up opens, as the demo replaces both values while it runs.
    const auto rowsBefore = board.levelLoader->rows;
    const std::string pathBefore = board.cupItem_ABPath;
    auto s = ui->Open("Tolvane.UI.MainMenu", c.screen, c.args);
    ASSERT_TRUE(s);
    std::size_t seen = 0;
    std::vector<std::string> last;
    // The limit of 3000 frames, 50 s at 60 frames a second, makes a demo that has stopped fail the
    // count below instead of hanging the test.
    for (int f = 0; f < 3000 && seen < c.boards.size(); ++f) {
      Frames(1);
      const auto now = GuideBoard::Instance().TubeStrings();
      // A board that stands still for many frames counts as one state. The empty list at the start
      // also skips the frames before the first tube is there.
      if (now == last) continue;
      last = now;
      // Advances only on the next expected board, so passing states in the middle of a pour are
      // tolerated, but the listed ones must come in order. A repeated board such as tap0 counts
      // again only after the strings have changed.
      if (now == c.boards[seen]) ++seen;
    }
    EXPECT_EQ(seen, c.boards.size()) << "the demo stopped at board " << seen;
    // The demo must still be running after the last listed board, since it loops until the pop-up
    // closes.
    EXPECT_TRUE(ItemUseGuideUICtrl::Instance().isGuideAniming);
    EXPECT_EQ(level->steps, 0) << "a demo pour is no move of the level";
    EXPECT_EQ(level->stepsNoItem, 0);
    EXPECT_TRUE(level->records.empty());
    s->CloseSelf();
    Frames(3);
    EXPECT_TRUE(GuideBoard::Instance().tubes().empty());
    EXPECT_FALSE(ItemUseGuideUICtrl::Instance().isGuideAniming);
    EXPECT_EQ(board.levelLoader->rows, rowsBefore) << "the level's rows come back";
    EXPECT_EQ(board.cupItem_ABPath, pathBefore);
    EXPECT_EQ(board.cupCurOperateSpRatio(), board.CupInitOperateSpRatio()) << "not the demo's speed";
  }
}

// Only the tap booster's demo shows the tubes' tap switch; the other demos pour without it.
TEST_F(LevelPopUpsTest, OnlyTheTapDemoShowsTheTubesTapSwitch) {
  for (const DemoCase& c : {DemoCase{"ItemUseGuideUI", {}, {}}, DemoCase{"ThreeRatioPopUI", {}, {}},
                            DemoCase{"QuickPassPopUI", {false}, {}}, DemoCase{"ComEffPreViewPopUI", {7}, {}}}) {
    SCOPED_TRACE(c.screen);
    const bool tapDemo = std::string(c.screen) == "ItemUseGuideUI";
    auto s = ui->Open("Tolvane.UI.MainMenu", c.screen, c.args);
    ASSERT_TRUE(s);
    // The demo starts some frames after the pop-up opens. Watching earlier would let the demos
    // without a switch pass on an empty board.
    for (int f = 0; f < 300 && !ItemUseGuideUICtrl::Instance().isGuideAniming; ++f) Frames(1);
    ASSERT_TRUE(ItemUseGuideUICtrl::Instance().isGuideAniming);
    bool shown = false;
    for (int f = 0; f < 120; ++f) {
      Frames(1);
      for (const auto& t : GuideBoard::Instance().tubes()) {
        // A slot can be empty or have no item yet while the board is being filled, so such tubes
        // are passed over.
        if (!t || !t->itemRect()) continue;
        auto* tap = FindDeep(t->itemRect(), "objTap");
        ASSERT_NE(tap, nullptr);
        // One sighting on one tube is enough for the tap demo, because the switch need not show
        // all the time. For the other demos the check below must hold for each tube in each of the
        // 120 frames.
        shown = shown || tap->gameObject().activeSelf();
        if (!tapDemo) {
          ASSERT_FALSE(tap->gameObject().activeSelf()) << "tube " << t->index() << " frame " << f;
        }
      }
    }
    EXPECT_EQ(shown, tapDemo);
    s->CloseSelf();
    Frames(3);
  }
}

// The demo is clipped to its frame, so a lift or tilt that leaves the frame
// would show cut: every demo tube stays inside it through its loop.
TEST_F(LevelPopUpsTest, GuideDemoTubesStayInsideTheirClippedFrame) {
  for (const DemoCase& c : {DemoCase{"ItemUseGuideUI", {}, {}}, DemoCase{"ThreeRatioPopUI", {}, {}},
                            DemoCase{"QuickPassPopUI", {false}, {}}, DemoCase{"ComEffPreViewPopUI", {7}, {}}}) {
    SCOPED_TRACE(c.screen);
    auto s = ui->Open("Tolvane.UI.MainMenu", c.screen, c.args);
    ASSERT_TRUE(s);
    // The layout arrives some frames after Open, and until then the outlet is null.
    for (int f = 0; f < 30 && !s->Get("objGIF"); ++f) Frames(1);
    auto* gif = s->Get<engine::RectTransform>("objGIF");
    ASSERT_NE(gif, nullptr);
    auto* mask = gif->GetComponentInParent<engine::RectMask2D>();
    ASSERT_NE(mask, nullptr) << "the demo area clips";
    Frames(30);  // the pop-up has popped in
    // Measured once and used for the whole run, so it must not be taken while the pop-up is still
    // changing size.
    const DemoBox frame = WorldBox(*dynamic_cast<engine::RectTransform*>(&mask->transform()));
    DemoBox reach;
    // The limits start crossed, so the first tube seen replaces both. If no tube turned up,
    // highest minus lowest would stay hugely negative and the lift check below would fail, so an
    // empty demo cannot pass.
    float lowest = 1e9f, highest = -1e9f;
    for (int f = 0; f < 600; ++f) {
      Frames(1);
      std::vector<const engine::Transform*> items;
      for (const auto& t : GuideBoard::Instance().tubes())
        if (t && t->itemRect()) {
          items.push_back(t->itemRect());
          lowest = std::min(lowest, t->itemRect()->position().y);
          highest = std::max(highest, t->itemRect()->position().y);
        }
      // Gathers the drawn extent of 600 frames, 10 s at 60 frames a second, so that a single frame
      // with a tube outside is enough to fail the check after the loop.
      reach.Add(DrawnReach(items, *mask));
    }
    EXPECT_GT(highest - lowest, 50) << "a tube lifted to pour";
    EXPECT_TRUE(reach.Inside(frame)) << "frame " << frame.xMin << " " << frame.yMin << " " << frame.xMax << " "
                                     << frame.yMax << ", demo " << reach.xMin << " " << reach.yMin << " "
                                     << reach.xMax << " " << reach.yMax;
    s->CloseSelf();
    Frames(3);
  }
}

TEST_F(LevelPopUpsTest, GuideButtonsBindOnceTheDemoBoardHasLoaded) {
  // Four demo tubes arrive one a frame.
  auto s = ui->Open("Tolvane.UI.MainMenu", "ThreeRatioPopUI");
  // Opens through ui->Open and stops at the first frame that has the button. OpenScreen's three
  // extra frames would use up part of the short time in which the layout is there but the board is
  // not.
  for (int f = 0; f < 30 && !s->Get("btnExit"); ++f) Frames(1);
  // Without this state the next click would prove nothing, so the test stops here if the board is
  // already complete.
  ASSERT_FALSE(GuideBoard::Instance().Loaded());
  Click(*s, "btnExit");
  Frames(1);
  EXPECT_TRUE(IsOpen("ThreeRatioPopUI")) << "no button before the demo board is there";
  for (int f = 0; f < 60 && !GuideBoard::Instance().Loaded(); ++f) Frames(1);
  ASSERT_TRUE(GuideBoard::Instance().Loaded());
  Click(*s, "btnExit");
  Frames(3);
  EXPECT_FALSE(IsOpen("ThreeRatioPopUI"));
}

TEST_F(LevelPopUpsTest, EffectPreviewRestoresThePlayersOwnEffectEvenClosedAtOnce) {
  // OpenScreen has already run three frames, so a wait of 0 still closes after the preview has
  // begun, as the check for effect 7 shows. The wait of 20 lets the demo get further first.
  for (int wait : {0, 20}) {
    skins->comEffectSkinId = 2;
    auto s = OpenScreen("ComEffPreViewPopUI", {7});
    ASSERT_TRUE(s);
    EXPECT_EQ(skins->comEffectSkinId, 7) << "the previewed effect plays";
    Frames(wait);
    s->CloseSelf();
    Frames(3);
    EXPECT_EQ(skins->comEffectSkinId, 2);
  }
  // Closed before its layout was there: nothing was previewed, nothing changes.
  skins->comEffectSkinId = 2;
  // No frame runs between Open and CloseSelf, so the preview has not yet stored the player's
  // effect. Closing must not write back a value that was never saved.
  auto early = ui->Open("Tolvane.UI.MainMenu", "ComEffPreViewPopUI", {7});
  early->CloseSelf();
  Frames(5);
  EXPECT_EQ(skins->comEffectSkinId, 2);
}

TEST_F(LevelPopUpsTest, ClosingAGuidePutsThePourSpeedBackForTripleSpeed) {
  // The timed form: a run with time left pours at three times again, else it stops.
  auto& d = ProcessControl::I()->curProcessData;
  d.isOpenThreeRatioCtrl = d.isOpenThreeRatioInMainFun = true;
  for (int left : {30, 0}) {
    SCOPED_TRACE(left);
    // The run counts as started in both cases, so the time left alone decides: 30 asks for speed 3
    // again without a stop, 0 gives one stop and no new start.
    three->started = true;
    three->timeLeft = left;
    three->opens.clear();
    three->stops = 0;
    auto s = OpenScreen("ItemUseGuideUI");
    s->CloseSelf();
    Frames(3);
    EXPECT_EQ(three->opens, left > 0 ? std::vector<int>{3} : std::vector<int>{});
    EXPECT_EQ(three->stops, left > 0 ? 0 : 1);
  }
}

// ---- quick pass ----

TEST_F(LevelPopUpsTest, QuickPassFromTheSettingsShowsItsButtonsAtOnceTheAnnouncementLater) {
  // The one argument says whether this is the first unlock. It changes the button's text and holds
  // both buttons back; from the settings they are there as soon as the screen is.
  for (bool first : {false, true}) {
    SCOPED_TRACE(first ? "first unlock" : "from the settings");
    auto s = OpenScreen("QuickPassPopUI", {first});
    ASSERT_TRUE(s);
    EXPECT_EQ(TextOf(*s, "texOk"), first ? "好的" : "快速通关");
    EXPECT_EQ(Shown(*s, "btnOk"), !first);
    EXPECT_EQ(Shown(*s, "texNoOpen"), !first);
    // Long enough for the announcement's delay to end: 98 frames, a little over 1.6 s.
    Seconds(1.6f);
    EXPECT_TRUE(Shown(*s, "btnOk"));
    EXPECT_TRUE(Shown(*s, "texNoOpen"));
    s->CloseSelf();
    Frames(3);
  }
}

struct QuickPassCase {
  const char* button;
  bool onBefore, onAfter;
  // The expected number of stop requests: 1 when quick pass was on and is turned off, 0 when it is
  // switched on or was off already.
  int stops;
};

TEST_F(LevelPopUpsTest, QuickPassButtons) {
  GameFramework::MsgDispatcher::AddEventListener("RefreshQuickPassSwift", &OnQuickPassSwift);
  // The close button appears twice because its effect depends on the state before: with quick pass
  // on it turns it off and stops it, with quick pass off it changes nothing. The event is still
  // expected once in both.
  for (const QuickPassCase& c : {QuickPassCase{"btnOk", false, true, 0}, QuickPassCase{"texNoOpen", true, false, 1},
                                 QuickPassCase{"btnClose", true, false, 1}, QuickPassCase{"btnClose", false, false, 0}}) {
    SCOPED_TRACE(c.button);
    pop->quickPassOn = c.onBefore;
    pop->stopQuickPass = 0;
    const int events = quickPassSwiftEvents;
    // A value other than 1 is needed here. With 1, a pop-up that simply reset the clock on closing
    // would look the same as one that restores the earlier scale.
    engine::Time::SetTimeScale(0.5f);
    auto s = OpenScreen("QuickPassPopUI", {false});
    // The buttons answer once the demo board has loaded; the demo plays at normal speed.
    for (int f = 0; f < 60 && !GuideBoard::Instance().Loaded(); ++f) Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    Click(*s, c.button);
    Frames(3);
    EXPECT_FALSE(IsOpen("QuickPassPopUI"));
    EXPECT_EQ(pop->quickPassOn, c.onAfter);
    EXPECT_EQ(pop->stopQuickPass, c.stops);
    EXPECT_EQ(quickPassSwiftEvents, events + 1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f) << "the time scale of the opening comes back";
    // The next case and later tests expect the normal clock.
    engine::Time::SetTimeScale(1.0f);
  }
}

// A guide pop-up whose settings name no guide row still opens, shows no demo
// and answers its buttons at once.
struct NoGuideRowCase {
  const char* screen;
  GameFramework::ArgList args;
  // A pointer to the settings field, so that each case takes away the guide row of its own pop-up
  // and leaves the other setting alone.
  int SettingConfig::*row;
  const char* button;
};

// The buttons of a guide normally wait for the demo board to load. With no row there is no board
// to wait for, so that wait must be skipped or the player could not leave the pop-up.
TEST_F(LevelPopUpsTest, GuidePopUpsWithoutAGuideRowAnswerAtOnce) {
  for (const NoGuideRowCase& c : {NoGuideRowCase{"ItemUseGuideUI", {}, &SettingConfig::tapGuideAnimDataID, "btnUseItem"},
                                  NoGuideRowCase{"QuickPassPopUI", {false}, &SettingConfig::quickPassAnimDataID, "btnOk"}}) {
    SCOPED_TRACE(c.screen);
    Settings().*c.row = -1;
    // Makes sure that -1 really finds no row; otherwise the case would run an ordinary guide and
    // test nothing.
    ASSERT_EQ(ConfigMgr::Instance().dicAnimaGuide.Find(-1), nullptr);
    pop->tapUses = 0;
    pop->quickPassOn = false;
    auto s = OpenScreen(c.screen, c.args);
    ASSERT_TRUE(s) << "the pop-up does not open without its guide row";
    Frames(20);
    EXPECT_FALSE(ItemUseGuideUICtrl::Instance().isGuideAniming) << "a demo plays with no guide row";
    Click(*s, c.button);
    Frames(3);
    EXPECT_FALSE(IsOpen(c.screen)) << "the buttons wait for a demo board that never comes";
    // Either result will do because each screen has its own: the tap guide raises tapUses, quick
    // pass sets quickPassOn. Both are cleared at the top of the loop, so one case cannot pass on
    // the other's result.
    EXPECT_TRUE(pop->tapUses == 1 || pop->quickPassOn) << "the button did nothing";
  }
}

// ---- triple speed ----

TEST_F(LevelPopUpsTest, TripleSpeedShowsWholeMinutesAndStartsOneRun) {
  // 90 seconds is chosen to show the rounding: 90 / 60 is cut down to 1 whole minute in the text.
  Settings().ThreeRatioTime = 90;
  auto s = OpenScreen("ThreeRatioPopUI");
  ASSERT_TRUE(s);
  EXPECT_EQ(TextOf(*s, "texDec"), "倒水速度提升到三倍，持续1分钟");
  EXPECT_FALSE(Shown(*s, "btnOk"));
  Seconds(1.6f);
  EXPECT_TRUE(Shown(*s, "btnOk"));
  EXPECT_TRUE(Shown(*s, "texNoOpen"));
  Click(*s, "btnOk");
  Frames(3);
  EXPECT_FALSE(IsOpen("ThreeRatioPopUI"));
  EXPECT_EQ(three->opens, std::vector<int>{3});
  // One entry means that the run's time was set once, and to the full run length.
  EXPECT_EQ(three->timeCounts, std::vector<int>{three->runLength});
}

TEST_F(LevelPopUpsTest, TripleSpeedVideoNotWatchedStartsNothing) {
  // The video ends without a reward. The pop-up has to stay open, and neither the counters nor the
  // speed may change.
  ads->videoResult = false;
  auto s = OpenScreen("ThreeRatioPopUI");
  Seconds(1.6f);
  Click(*s, "btnOk");
  Frames(3);
  EXPECT_TRUE(IsOpen("ThreeRatioPopUI"));
  EXPECT_EQ(VideosCounted(), 0);
  EXPECT_TRUE(three->opens.empty());
}

TEST_F(LevelPopUpsTest, TripleSpeedCloseButtonsStartNothing) {
  for (const char* b : {"texNoOpen", "btnExit"}) {
    auto s = OpenScreen("ThreeRatioPopUI");
    Seconds(1.6f);
    Click(*s, b);
    Frames(3);
    EXPECT_FALSE(IsOpen("ThreeRatioPopUI")) << b;
  }
  // Checked after the loop, so these totals cover both buttons.
  EXPECT_EQ(VideosCounted(), 0);
  EXPECT_TRUE(three->opens.empty());
}

TEST_F(LevelPopUpsTest, ThePlayScreensTripleSpeedButtonOpensThePopUpBetweenPours) {
  SetLevel({3}, 4, {"1/1/2/2", "2/2/1/1", "#"});
  auto screen = StartLevel();
  Click(*screen, "btnThreeRatio");
  Frames(3);
  EXPECT_TRUE(IsOpen("ThreeRatioPopUI"));
}

// Every watched video of the play screens counts once for the tasks and once
// for the titles: the skip, the triple speed and the revive.
TEST_F(LevelPopUpsTest, EveryWatchedVideoOfThePlayScreensCountsForTasksAndTitles) {
  struct Case {
    const char* screen;
    const char* button;
    int counted;  // for the tasks, and as many for the titles
  };
  SetLevel({3}, 4, {"1/1/2/2", "2/2/1/1", "#"});
  auto play = StartLevel();
  ASSERT_TRUE(play);
  for (Case c : {Case{"MainFunUI", "btnSkip", 1}, Case{"ThreeRatioPopUI", "btnOk", 1}, Case{"GameReliveUI", "btnReliveAD", 1}}) {
    rewards->videos = skins->videos = 0;
    // The skip button sits on the play screen that is already running, so that case uses it as it
    // is; the other two screens are opened over it.
    std::shared_ptr<GameFramework::BaseUI> s = play;
    if (std::string(c.screen) != "MainFunUI") s = OpenScreen(c.screen, {false});
    ASSERT_TRUE(s) << c.screen;
    Seconds(1.6f);
    Click(*s, c.button);
    Frames(3);
    EXPECT_EQ(rewards->videos, c.counted) << c.button;
    EXPECT_EQ(skins->videos, c.counted) << c.button;
  }
  // Three videos were watched but only one may skip the level, so this total also shows that the
  // triple speed and the revive did not.
  EXPECT_EQ(hub->skips, 1) << "the watched skip video skips the level";
  EXPECT_EQ(three->opens, std::vector<int>{3}) << "the watched triple-speed video starts the run";
}

// ---- lipstick start ----

TEST_F(LevelPopUpsTest, LipstickStartButtonsAppearAfterTheIntroAndTheDelays) {
  // Read as milliseconds, the three waits add up to 200 + 300 + 500 = 1 s. The first check comes
  // about 0.8 s after opening, when the tip has gone but the buttons are still held back, the
  // second at about 1.4 s, when they must be there.
  Settings().tipAnimT = 200;
  Settings().tipAnimHideDelay = 300;
  pop->btnDelay = 500;
  auto s = OpenScreen("LipstickStartPopUI");
  ASSERT_TRUE(s);
  EXPECT_FALSE(Shown(*s, "btnHelp"));
  Seconds(0.4f + 0.3f);
  EXPECT_FALSE(Shown(*s, "btnHelp"));
  EXPECT_TRUE(Shown(*s, "objShow"));
  EXPECT_FALSE(Shown(*s, "objTip"));
  Seconds(0.6f);
  EXPECT_TRUE(Shown(*s, "btnHelp"));
  EXPECT_TRUE(Shown(*s, "texNo"));
  Click(*s, "btnHelp");
  Frames(3);
  EXPECT_FALSE(IsOpen("LipstickStartPopUI"));
  EXPECT_EQ(pop->enters, 1);
}

TEST_F(LevelPopUpsTest, LipstickNotNowOnlyCloses) {
  Settings().tipAnimT = 0;
  Settings().tipAnimHideDelay = 0;
  pop->btnDelay = 0;
  auto s = OpenScreen("LipstickStartPopUI");
  Frames(5);
  ASSERT_TRUE(Shown(*s, "texNo")) << "zero delays show the buttons at once";
  Click(*s, "texNo");
  Frames(3);
  EXPECT_FALSE(IsOpen("LipstickStartPopUI"));
  EXPECT_EQ(pop->enters, 0);
}

// ---- stick-board play screen ----

TEST_F(LevelPopUpsTest, ThePlayScreensTextsOverTheBackgroundFollowItsLookHiddenOnesIncluded) {
  engine::Texture2D bg(4, 4, "bg");
  skins->background = &bg;
  skins->bgSkinId = 205;
  skins->bgAdjust = 1;  // dark
  SetLevel({3}, 4, {"1/1/2/2", "2/2/1/1", "#"});
  auto screen = ui->Open("Tolvane.UI.MainMenu", "MainFunUI");
  Frames(10);
  ASSERT_TRUE(screen);
  // Named after the background, not the text: a dark background gets the light text colour, a soft
  // one gets the dark text colour.
  const engine::Color dark = *engine::Color::FromHtml("#F2EEF8FF"), soft = *engine::Color::FromHtml("#5A5166FF");
  auto* tip = screen->Get<engine::Text>("texPushTip");
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(tip->gameObject().activeSelf()) << "the tip waits hidden for a blocked pour";
  // The tip is coloured while still hidden. If the recolouring skipped inactive texts, it would
  // later appear in the wrong colour for the background.
  EXPECT_EQ(tip->color(), dark);
  EXPECT_EQ(screen->Get<engine::Text>("texAllCupNum")->color(), dark);
  // The player picks a soft background while the level is open.
  skins->bgSkinId = 201;
  skins->bgAdjust = 0;
  // The screen registers its refresh under this key. Changing the skin fields notifies nobody in
  // this test, so the callback is looked up and called by hand.
  auto follow = skins->following.find({1, "MainFunUI.RefreshBgSkin"});
  ASSERT_NE(follow, skins->following.end()) << "the open play screen follows the background";
  follow->second();
  EXPECT_EQ(tip->color(), soft);
}

TEST_F(LevelPopUpsTest, StickScreenBindsTheBaseOutletsWithoutLipstickAndLevelUp) {
  SetLevel({3}, 4, {"1/1/2/2", "2/2/1/1", "#"});
  auto screen = std::dynamic_pointer_cast<MainFun_StickModelUI>(ui->Open("Tolvane.UI.MainMenu", "MainFun_StickModelUI"));
  Frames(10);
  ASSERT_TRUE(screen);
  const auto& names = MainFunUI::OutletNames();
  // Relies on the order of OutletNames: the first 48 names exist in both layouts, and the ones
  // from 48 on are missing from the stick layout. A new shared outlet therefore has to go before
  // that point, and the 48 in both loops must move with it.
  for (size_t i = 0; i < 48; ++i) EXPECT_NE(screen->Get(names[i]), nullptr) << names[i];
  for (size_t i = 48; i < names.size(); ++i) EXPECT_EQ(screen->Get(names[i]), nullptr) << names[i];
  ASSERT_NE(screen->Get("objBgEff"), nullptr);
  EXPECT_FALSE(screen->Get("objBgEff")->activeSelf()) << "background skin 1 carries no effect";
  // The stick screen must register itself as the current play screen, because other code reaches
  // the play screen through this control.
  EXPECT_EQ(MainFunUICtrl::Instance().mainFunUI(), screen);
  skins->bgSkin = 12;
  screen->RefreshBgSkin();
  EXPECT_TRUE(screen->Get("objBgEff")->activeSelf());
}

TEST_F(LevelPopUpsTest, StickScreenWarnsAtTheSettingsThresholdsWithAnOutline) {
  Settings().mainFunTimeTip01 = 60;
  Settings().mainFunTimeTip02 = 10;
  auto screen = std::dynamic_pointer_cast<MainFun_StickModelUI>(ui->Open("Tolvane.UI.MainMenu", "MainFun_StickModelUI"));
  Frames(5);
  ASSERT_TRUE(screen);
  auto* tv = screen->Get<engine::Text>("texEndlessTv");
  auto* outline = tv->gameObject().GetComponent<engine::Outline>();
  ASSERT_NE(outline, nullptr);
  struct Case {
    int s;
    bool running, warn;
  };
  // The warning belongs to the moment a threshold is reached and not to the whole time below it:
  // 60 and 10 warn, 61 and 30 do not. The last case shows that a clock that is not running gives
  // no warning.
  for (const Case& c : {Case{61, true, false}, Case{60, true, true}, Case{30, true, false}, Case{10, true, true},
                        Case{3, false, false}}) {
    SCOPED_TRACE(c.s);
    screen->RefreshEndlessTimeShow(c.s, c.running);
    // The outline component stays on the text; the warning shows through its alpha, and the text's
    // red value changes with it.
    EXPECT_EQ(outline->effectColor.a, c.warn ? 1.0f : 0.0f);
    EXPECT_NEAR(tv->color().r, c.warn ? 244 / 255.0f : 169 / 255.0f, 1e-4);
  }
  // 125 seconds are 2 * 60 + 5, padded to two digits each. The text is refreshed even though the
  // clock is not running.
  screen->RefreshEndlessTimeShow(125, false);
  EXPECT_EQ(tv->text(), "02:05");
}


// ---- pictures over a level in play (tests/screens/reference/Level_<screen>_<lang>.png) ----

#ifdef TOLVANE_WITH_SDL
struct PictureCase {
  const char* screen;
  GameFramework::ArgList args;
  GameFramework::ELangType lang;
  // Frames to run before the picture is taken. The triple-speed pop-up gets 120, which is 2 s, and
  // the lipstick start 130, so that their delayed buttons are in the picture.
  int frames;
};

TEST_F(LevelPopUpsTest, PopUpPictures) {
  using GameFramework::ELangType;
  // Kept in a variable for the whole test because the atlases stay loaded only as long as this
  // handle lives.
  auto art = LoadLevelArt();
  ASSERT_EQ(art->missing, "");
  SetLevel({6}, 4, {"1/2/3/1", "2/3/1/2", "3/1/2/3", "4/4/4", "4", "#"});
  StartLevel();
  Settings().ThreeRatioTime = 300;
  for (const PictureCase& c : {PictureCase{"ComCupRewardGetUI", {20}, ELangType::ZH_CN, 30},
                               PictureCase{"ComCupRewardGetUI", {20}, ELangType::EN, 30},
                               PictureCase{"NComCupRewardUI", {std::string(), 20}, ELangType::ZH_CN, 30},
                               PictureCase{"ItemUseGuideUI", {}, ELangType::ZH_CN, 30},
                               PictureCase{"ItemUseGuideUI", {}, ELangType::EN, 30},
                               PictureCase{"QuickPassPopUI", {false}, ELangType::ZH_CN, 30},
                               PictureCase{"ThreeRatioPopUI", {}, ELangType::EN, 120},
                               PictureCase{"LipstickStartPopUI", {}, ELangType::ZH_CN, 130}}) {
    const std::string suffix = c.lang == ELangType::EN ? "_en" : "_zh";
    SCOPED_TRACE(std::string(c.screen) + suffix);
    // Set before the screen opens, so that its texts are filled in the language of the picture.
    UseLanguage(c.lang);
    auto s = ui->Open("Tolvane.UI.MainMenu", c.screen, c.args);
    Frames(c.frames);
    Shoot(std::string("Level_") + c.screen + suffix);
    ui->CloseForName(c.screen);
    Frames(3);
    // The praise screen hands over to the collection, which may therefore be open after the close
    // above and would cover the next picture.
    ui->CloseForName("ComCupRewardGetUI");
    Frames(3);
    // The reward screens stand the clock still, so the scale is put back before the next pop-up
    // opens.
    engine::Time::SetTimeScale(1);
  }
}
#endif

}  // namespace
}  // namespace screentest
