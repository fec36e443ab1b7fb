// The hub's pages and idle attractions: the tabs slide the pager one page
// change at a time and the page contents follow the slot in view; a queued
// pop-up waits while another page shows; the full savings pot shakes once per
// cool-down, the every-day and mini-game guides pulse only with nothing
// queued; and the iOS-style hub lights its tabs and fills the level line in
// 0.7 seconds.
#include "tests/game/screens/home/HomeStage.h"

#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "game/screens/home/HomeIdleAttractions.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"
#include "game/screens/home/HomeMenuPager.h"
#include "game/screens/home/ios/HomeLevelItem_IOS.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/ios/HomeMenuUI.h"
#include "engine/ui/Text.h"
#include "game/foundation/services/SkinServices.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/widgets/NorSliderHorMono.h"

namespace hometest {
namespace {

// Puts the hub's pages through taps and stepped frames, and reads back which content, tab looks
// and timers result. The pager moves page contents between slots, so the tests look for the
// content in the active slot instead of at a fixed place. Idle effects depend on the pop-up queue
// held by HomeMenuUICtrl, so tests fill and clear that queue and then ask the hub to refresh.
// Flags that choose the hub's style or entries are set before it opens. This first test needs no
// hub: it checks the arithmetic of the level line alone.
TEST(IosLevelLine, NodesZigzagInPairsAndEachTakesItsLinePiece) {
  // Sides change after every two levels: 1 and 2 take -1, 3 and 4 take 1, 5 and 6 take -1 again.
  // Piece 1 belongs to level 1 alone; after it pieces 2 to 5 repeat every four levels, so level 6
  // takes 2, level 8 takes 4 and level 9 takes 5.
  struct Case {
    int level;
    float side;
    int piece;
  } cases[] = {{1, -1, 1}, {2, -1, 2}, {3, 1, 3}, {4, 1, 4}, {5, -1, 5}, {6, -1, 2}, {8, 1, 4}, {9, -1, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(HomeLevelItem_IOS::Side(c.level), c.side) << c.level;
    EXPECT_EQ(HomeLevelItem_IOS::LinePiece(c.level), c.piece) << c.level;
  }
}

class HomePages : public HomeStage {
 protected:
  // Turned off here and not at the end of a test, because TearDown also runs when an ASSERT has
  // left the test early. These flags are shared and would change the hub opened by the next one.
  void TearDown() override {
    ProcessControl::I()->isOpenIOS_CSK = false;
    ProcessControl::I()->curProcessData.isOpenNEveryChall = false;
    HomeStage::TearDown();
  }
  // The page content shown in the pager's slot in view.
  static std::string ContentInView(UI::MainMenu::HomeMenuUI& home) {
    // Slots can be null, inactive or empty, and those are passed over. The first active slot with
    // a child gives the name of its first child; with no such slot the result is an empty string.
    for (auto& slot : home.Pager()->objPageShows)
      if (slot && slot->gameObject().activeSelf() && slot->transform().childCount() > 0)
        return slot->transform().GetChild(0)->gameObject().Name();
    return "";
  }
  // Returns the width of a tab icon. The icon of the selected tab is 136 wide and the others 112,
  // so the width tells which tab is lit. The cast to a reference throws if the object has no
  // RectTransform.
  static float IconSize(UI::MainMenu::HomeMenuUI& home, const std::string& icon) {
    return dynamic_cast<engine::RectTransform&>(home.Get(icon)->transform()).sizeDelta().x;
  }
};

TEST_F(HomePages, TabsSlideOnePageAtATimeAndTheContentsFollowTheSlotInView) {
  auto home = OpenHub();
  ASSERT_NE(home->Pager(), nullptr);
  EXPECT_EQ(home->curPageType, PageType::HomePage);
  EXPECT_EQ(ContentInView(*home), "objHome");
  EXPECT_FALSE(home->Get("btnTroChall")->activeSelf()) << "no trophy page for a fresh player";
  EXPECT_FLOAT_EQ(IconSize(*home, "imgNoSelectHome"), 136);
  EXPECT_FLOAT_EQ(IconSize(*home, "imgNoSelectRank"), 112);

  TapOutlet(*home, "btnRank");
  // The flag is up from the press until the slide ends. That is why the skin tab pressed next has
  // no effect and the pager still ends on the rank page.
  EXPECT_TRUE(HomeMenuUICtrl::Instance().tempClick) << "the slide is under way";
  // A tab pressed during the slide is ignored.
  TapOutlet(*home, "btnSkin");
  // Thirty frames, half a second, are enough for the slide to finish and clear tempClick.
  Frames(30);
  EXPECT_EQ(home->curPageType, PageType::RankPage) << "without the trophy page the rank page is page 3";
  EXPECT_EQ(ContentInView(*home), "objRank");
  EXPECT_FALSE(HomeMenuUICtrl::Instance().tempClick);
  EXPECT_FLOAT_EQ(IconSize(*home, "imgNoSelectRank"), 136);
  EXPECT_FLOAT_EQ(IconSize(*home, "imgNoSelectHome"), 112);
  auto* flag = dynamic_cast<engine::RectTransform*>(&home->Get("imgSelectFlg")->transform());
  auto* rank = dynamic_cast<engine::RectTransform*>(&home->Get("btnRank")->transform());
  EXPECT_FLOAT_EQ(flag->anchoredPosition().x, rank->anchoredPosition().x) << "the flag slid under the rank tab";

  // A pop-up queued meanwhile waits for the home page; the home tab opens it.
  std::vector<std::string> opened;
  HomeMenuUICtrl::Instance().openScreen = [&](const std::string& cls, const std::vector<std::any>&) {
    opened.push_back(cls);
  };
  // The entry is added while the rank page shows. CheckShowPopUI must leave it in the queue, and
  // the return to the home page has to open it without another request.
  HomeMenuUICtrl::Instance().AddInPopUI(static_cast<int>(HomePopUI::EndgameLevelUnlockPopUI));
  home->CheckShowPopUI(false);
  EXPECT_TRUE(opened.empty());
  TapOutlet(*home, "btnHome");
  Frames(30);
  EXPECT_EQ(opened, std::vector<std::string>{"EndgameLevelUnlockPopUI"});
  EXPECT_EQ(home->curPageType, PageType::HomePage);
  EXPECT_EQ(ContentInView(*home), "objHome");
}

// On the skin page the skin screen draws the add-coin shortcut; the other
// pages turn it on. Opening the skin screen and the home tab close its open
// task description.
TEST_F(HomePages, TheSkinPageHasTheSkinScreenRedrawItsButtons) {
  // Counts the two requests the hub makes of the skin services; NoSkins supplies the rest. The
  // services own the object after Install, and the local pointer is kept to read the counters.
  struct Redraws final : NoSkins {
    void RefreshSkinScreenButtons() override { ++asked; }
    void HideSkinTaskFlag() override { ++hidden; }
    int asked = 0, hidden = 0;
  };
  auto owned = std::make_unique<Redraws>();
  auto* skins = owned.get();
  SkinServices().Install(std::move(owned));
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  // Opening the hub may already have made requests, so the checks compare with the counts taken
  // here instead of with zero.
  const int atOpen = skins->asked;
  int hidden = skins->hidden;
  TapOutlet(*home, "btnSkin");
  Frames(30);
  ASSERT_EQ(static_cast<int>(home->curPageType), 1) << "the skin page";
  EXPECT_EQ(skins->asked, atOpen + 1);
  EXPECT_GT(skins->hidden, hidden) << "opening the skin screen";
  // Taken again so that the next check sees what the home tab does and not what the skin page
  // already caused.
  hidden = skins->hidden;
  TapOutlet(*home, "btnHome");
  Frames(30);
  EXPECT_EQ(skins->asked, atOpen + 1) << "the home page draws the shortcut itself";
  EXPECT_GT(skins->hidden, hidden) << "the home tab";
  EXPECT_TRUE(home->Get<engine::Image>("btnAddCoin")->enabled());
}

// The skin and left label screens shown inside the pages close with the hub.
TEST_F(HomePages, ThePageScreensCloseWithTheHub) {
  struct Case {
    bool achievements;
    const char* left;
  } cases[] = {{false, "RankList_insertUI"}, {true, "AchievementUI"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    // Registers plain screens under the three names, so that opening them needs neither their
    // layouts nor their own code.
    for (const char* name : {"NewSkinUI", "RankList_insertUI", "AchievementUI"})
      GameFramework::UIScreenRegistry::Register(std::string("Tolvane.UI.MainMenu.") + name,
                                                [] { return std::make_shared<GameFramework::BaseUI>(); });
    // Chooses the left label screen: the rank list when off, the achievements when on. It is set
    // before the hub opens.
    ProcessControl::I()->curProcessData.isOpenArchieve = c.achievements;
    auto home = OpenHub();
    ASSERT_NE(home, nullptr);
    auto& ctrl = HomeMenuUICtrl::Instance();
    ctrl.OpenSkinUI(dynamic_cast<engine::RectTransform*>(&home->Find("objSkin")->transform()));
    ctrl.OpenHomeMenuLeftUI(dynamic_cast<engine::RectTransform*>(&home->Find("objRank")->transform()));
    Frames(5);
    ASSERT_NE(ui->GetUI("NewSkinUI"), nullptr);
    ASSERT_NE(ui->GetUI(c.left), nullptr);
    // Closes the hub alone by name. The two page screens must then go because the hub closes them,
    // which closing everything at once would not show.
    ui->CloseForName("HomeMenuUI");
    Frames(5);
    EXPECT_EQ(ui->GetUI("NewSkinUI"), nullptr);
    EXPECT_EQ(ui->GetUI(c.left), nullptr);
  }
  ProcessControl::I()->curProcessData.isOpenArchieve = false;
}

TEST_F(HomePages, ARequestForTheTrophyPageWithoutItOpensTheRankPageOfThree) {
  // Page 3 is asked for while there are only three pages, so the number lands on the rank page.
  auto home = std::dynamic_pointer_cast<UI::MainMenu::HomeMenuUI>(
      ui->Open("Tolvane.UI.MainMenu", "HomeMenuUI", {false, 3}));
  for (int i = 0; i < 120 && !home->levelListLoaded(); ++i) Frames(1);
  Frames(2);
  EXPECT_EQ(UI::MainMenu::HomeMenuPager::PageCount(), 3);
  EXPECT_EQ(home->curPageType, PageType::RankPage);
  EXPECT_EQ(ContentInView(*home), "objRank");
}

TEST_F(HomePages, AFullPotShakesAtTheFirstIdleCheckThenWaitsItsCoolDownAndNeverOverAQueue) {
  // The pot's state is set before the hub opens, so the first idle check already finds a full pot
  // and stores the time of its shake.
  potUnlocked = potFull = true;
  potCoins = 900;
  auto home = OpenHub();
  EXPECT_TRUE(home->Get("btnSavePort")->activeSelf());
  EXPECT_TRUE(home->Get("texFill")->activeSelf());
  EXPECT_FALSE(home->Get("texSavePortCoin")->activeSelf());
  auto* anim = home->Get("imgSavePortIcon")->GetComponent<engine::Animation>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(lastShake, now) << "no stored shake: the first idle check shakes";
  // Lets the first shake play out, so that a later isPlaying can come only from a new one.
  Frames(60);
  EXPECT_FALSE(anim->isPlaying());

  // The test moves the pot's clock by hand, in milliseconds. At 4,000 the cool-down still holds;
  // the next 1,000 brings it to exactly 5,000, which is enough.
  now += 4'000;
  home->RefreshImgFullMask();
  EXPECT_FALSE(anim->isPlaying()) << "4 of 5 seconds";
  now += 1'000;
  // With the cool-down over, the queued entry is the one thing left that holds the shake back. It
  // is put into the list directly, so no pop-up is opened by adding it.
  HomeMenuUICtrl::Instance().popUITypes.push_back(static_cast<int>(HomePopUI::EndgameLevelUnlockPopUI));
  home->idle().TrySavePortShake();
  EXPECT_FALSE(anim->isPlaying()) << "not while a pop-up waits";
  HomeMenuUICtrl::Instance().popUITypes.clear();
  // Refreshing the mask also runs the idle check, so the shake starts here without a direct call
  // to TrySavePortShake.
  home->RefreshImgFullMask();
  EXPECT_TRUE(home->idle().ShakePlaying());
  EXPECT_EQ(lastShake, now);
}

TEST_F(HomePages, TheEveryDayGuidePulsesFourTimesOnlyWithNothingQueued) {
  ProcessControl::I()->curProcessData.isOpenNEveryChall = true;
  activities->everyChallUnlocked = true;
  max = cur = 20;
  auto home = OpenHub();
  auto* guide = home->Get("objNEvCGuide");
  ASSERT_TRUE(home->Get("btnNEveryChallModel")->activeSelf());
  EXPECT_FALSE(guide->activeSelf()) << "a plain refresh asks for no guide";
  EXPECT_TRUE(home->Get("objNEverChallRP")->activeSelf());

  HomeMenuUICtrl::Instance().popUITypes.push_back(static_cast<int>(HomePopUI::EndgameLevelUnlockPopUI));
  // Passing true asks for the guide. With an entry in the queue the request is not lost but kept,
  // and the refresh after the queue is cleared plays it.
  home->RefreshEveryChallModel(true);
  EXPECT_FALSE(guide->activeSelf()) << "the queue holds an entry";
  HomeMenuUICtrl::Instance().popUITypes.clear();
  home->RefreshImgFullMask();
  EXPECT_TRUE(guide->activeSelf()) << "the pending pulse plays once the queue is empty";
  // One second in, the pulse is still going. The 90 frames after it make two and a half seconds in
  // all, past the four loops of half a second.
  Frames(60);
  EXPECT_TRUE(guide->activeSelf());
  Frames(90);  // four half-second loops in all
  EXPECT_FALSE(guide->activeSelf());
}

TEST_F(HomePages, TheMiniGameUnlockGuidePulsesUntilTheEntryIsPressedAndStopsSwipingMeanwhile) {
  // Both are set before the hub opens: the guide is due, and it is the unlock kind, which puts up
  // the mask and turns the pager off.
  puzzles->h5GuideDue = puzzles->h5UnlockGuide = true;
  auto home = OpenHub();
  auto* guide = home->Get("objH5Guide");
  EXPECT_TRUE(home->Get("btnH5GameEntry")->activeSelf());
  EXPECT_TRUE(guide->activeSelf());
  EXPECT_TRUE(home->Get("imgfullGuideMask")->activeSelf());
  EXPECT_FALSE(home->Pager()->enabled()) << "no page swiping during the unlock guide";
  // The guide is no longer due, yet the running pulse must go on, since pressing the entry is what
  // ends it.
  puzzles->h5GuideDue = false;
  // Five seconds, well past the two seconds a guide of four half-second loops would last.
  Frames(300);
  EXPECT_TRUE(guide->activeSelf()) << "the unlock guide pulses without end";
  TapOutlet(*home, "btnH5GameEntry");
  EXPECT_EQ(puzzles->h5Entered, 1);
  // The press has to undo everything the guide set up: hide it, take the mask down and turn the
  // pager back on. Leaving out the last would keep the player from swiping between pages.
  EXPECT_FALSE(guide->activeSelf());
  EXPECT_FALSE(home->Get("imgfullGuideMask")->activeSelf());
  EXPECT_TRUE(home->Pager()->enabled());
}

TEST_F(HomePages, TheIosStyleHubLightsItsTabsAndItsLevelUpTakesSevenTenthsOfASecond) {
  // Set before opening, so that the controller builds the nodes in the iOS style. The later cast
  // to HomeLevelItem_IOS depends on it.
  ProcessControl::I()->isOpenIOS_CSK = true;
  GameSettleUICtrl::Instance().IsLevelUp = true;
  cur = 6;
  max = 5;  // raised by the new level's unlock effect at the end of the sequence
  auto home = std::dynamic_pointer_cast<UI::MainMenu_IOS::HomeMenuUI>(
      ui->Open("Tolvane.UI.MainMenu_IOS", "HomeMenuUI", {true, 2}));
  ASSERT_NE(home, nullptr);
  for (int i = 0; i < 120 && !home->levelListLoaded(); ++i) Frames(1);
  ASSERT_TRUE(home->levelListLoaded());
  EXPECT_EQ(home->Find("objCup"), nullptr) << "no tube in this layout";
  // Tabs in this layout are switched through alpha: the selected one has its background at 1 and
  // its button at 0, and the others the reverse.
  auto alpha = [&](const char* name) { return home->Get(name)->GetComponent<engine::Image>()->color().a; };
  EXPECT_FLOAT_EQ(alpha("imgSelectHomeBg"), 1);
  EXPECT_FLOAT_EQ(alpha("btnHome"), 0);
  EXPECT_FLOAT_EQ(alpha("imgSelectRankBg"), 0);
  EXPECT_FLOAT_EQ(alpha("btnRank"), 1);

  auto& ctrl = HomeMenuUICtrl::Instance();
  EXPECT_TRUE(home->riseTimerRunning()) << "the level line fills";
  EXPECT_FALSE(ctrl.levelUpAnimCom);
  // The nodes zigzag in pairs; the new level's line piece fills over a second.
  auto* node6 = ctrl.GetHomeLevelItemCtrlByIndex(6);
  auto* node7 = ctrl.GetHomeLevelItemCtrlByIndex(7);
  ASSERT_TRUE(node6 && node7);
  // Levels 5 and 6 share the left side and 7 begins the next pair on the right, so the two
  // positions have opposite signs.
  EXPECT_LT(node6->GetItemPosX(), 0);
  EXPECT_GT(node7->GetItemPosX(), 0);
  auto* line6 = dynamic_cast<HomeLevelItem_IOS*>(node6->view());
  ASSERT_NE(line6, nullptr);
  // Read soon after the map has loaded, when the one-second fill has barely begun.
  EXPECT_LT(line6->curFillAmount(), 0.2f);
  Frames(30);  // half a second
  EXPECT_TRUE(home->riseTimerRunning());
  EXPECT_GT(line6->curFillAmount(), 0.3f);
  // Fifty frames since the load are about 0.83 seconds, past the 0.7 of the rise. The line piece
  // takes a full second, so it is checked after another 20 frames.
  Frames(20);
  EXPECT_FALSE(home->riseTimerRunning());
  Frames(20);
  EXPECT_FLOAT_EQ(line6->curFillAmount(), 1);

  TapOutlet(*home, "btnRank");
  Frames(30);
  EXPECT_FLOAT_EQ(alpha("imgSelectRankBg"), 1);
  EXPECT_FLOAT_EQ(alpha("btnRank"), 0);
  EXPECT_FLOAT_EQ(alpha("imgSelectHomeBg"), 0);
}

// Back from a won level: once the line has risen, the start button names the new level.
TEST_F(HomePages, AfterTheLevelUpTheStartButtonNamesTheNewLevel) {
  // The current level is 2 while the highest is still 1, the state right after winning level 1.
  // The sequence has to finish before the selection moves on to 2.
  GameSettleUICtrl::Instance().IsLevelUp = true;
  cur = 2;
  max = 1;
  auto home = std::dynamic_pointer_cast<UI::MainMenu::HomeMenuUI>(ui->Open("Tolvane.UI.MainMenu", "HomeMenuUI", {true, 2}));
  ASSERT_NE(home, nullptr);
  auto& ctrl = HomeMenuUICtrl::Instance();
  // Waits for both the map and the end of the animation, for at most 600 frames. Stopping at the
  // map alone would read the button before the new level is selected.
  for (int i = 0; i < 600 && !(home->levelListLoaded() && ctrl.levelUpAnimCom); ++i) Frames(1);
  ASSERT_TRUE(ctrl.levelUpAnimCom) << "the level-up sequence ends";
  EXPECT_EQ(ctrl.curSelectLevelIndex, 2);
  auto* text = home->Get<engine::Text>("texLevelNum");
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->text().find('2'), std::string::npos) << text->text();
}

TEST_F(HomePages, AForcedStopDuringTheIosRiseCancelsItsTimer) {
  ProcessControl::I()->isOpenIOS_CSK = true;
  GameSettleUICtrl::Instance().IsLevelUp = true;
  cur = max = 6;
  auto home = std::dynamic_pointer_cast<UI::MainMenu_IOS::HomeMenuUI>(
      ui->Open("Tolvane.UI.MainMenu_IOS", "HomeMenuUI", {true, 2}));
  for (int i = 0; i < 120 && !home->levelListLoaded(); ++i) Frames(1);
  ASSERT_TRUE(home->riseTimerRunning());
  // Called while the rise is still running. The timer must be gone when the call returns, as no
  // frame is stepped before the check.
  home->ForceStopWaterUpAnim();
  EXPECT_FALSE(home->riseTimerRunning());
}

}  // namespace
}  // namespace hometest
