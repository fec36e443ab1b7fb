// The trophy calendar's own pop-ups on the real UI module: a won month's
// trophy opens from the achievements' month cell, any other month opens the
// calendar on it, and the rules that end the first-time guide lead to the
// calendar with the hand on its start button; the dragon-year notice leads
// into its market.

#include <gtest/gtest.h>

#include "framework/LocalClock.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/meta/activities/dated/DatedPopUps.h"
#include "game/meta/activities/dated/DragonYearActivity.h"
#include "game/meta/activities/dated/TrophyLevelCtrl.h"
#include "game/meta/rewards/AchievementCtl.h"
#include "game/meta/rewards/AchievementItems.h"
#include "game/meta/rewards/AchievementUI.h"
#include "game/meta/rewards/TaskRewards.h"
#include "ui/widgets/NorSliderScrollRect.h"
#include "engine/core/RectTransform.h"
#include "game/screens/home/ForceGuideCtrl.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/TrophyChallUI.h"
#include "game/screens/home/TrophyChall_insertUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/board/picture/PackedArt.h"
#include "tests/game/screens/home/HomeStage.h"
#include "tests/support/UiShot.h"

namespace hometest {
namespace {

using UI::MainMenu::TrophyChallUI;
using UI::MainMenu::TrophyIntroUI;

struct MonthActivities final : StageActivities {
  std::vector<DataInfo> won;
  std::vector<std::pair<int, int>> selectedMonths;
  bool TrophyIsComData(DataInfo d) override { return std::find(won.begin(), won.end(), d) != won.end(); }
  void TrophyUpdateSelectData(int year, int month) override {
    selectedMonths.emplace_back(year, month);
    StageActivities::TrophyUpdateSelectData(year, month);
  }
};

class TrophyScreens : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    GameFramework::LocalClock::SetSource([] { return GameFramework::LocalDateTime::FromCivil(2026, 12, 20, 10, 0, 0); });
    UI::MainMenu::RegisterDatedPopUps();
    auto& p = ProcessControl::I()->curProcessData;
    p.isOpenTrophyChall = false;
    p.isOpenTrophyChall_N = true;
    auto a = std::make_unique<MonthActivities>();
    act = a.get();
    act->trophyUnlocked = true;
    ActivityServices().Install(std::move(a));
    TrophyChall_insertUICtrl::Instance().sprites().loadTexture = [this](const std::string& path, auto done) {
      pictures.push_back(path);
      engine::Sprite* s = art.Picture(path);
      done(s ? s->texture() : nullptr);
    };
  }
  void TearDown() override {
    GameFramework::LocalClock::SetSource(nullptr);
    HomeStage::TearDown();
  }
  void WinMonth(int year, int month, int days) {
    for (int d = 1; d <= days; ++d) act->won.push_back({year, month, d});
  }
  void Look(const std::string& name) {
#ifdef TOLVANE_WITH_SDL
    testsupport::ShootUi(testsupport::ShotPath("dated-shots", name + ".png"));
#endif
  }
  MonthActivities* act = nullptr;
  std::vector<std::string> pictures;
  boardtest::PackedArt art;
};

TEST_F(TrophyScreens, AWonMonthsCellOpensItsTrophyWhichShowsTheMonthAndCloses) {
  WinMonth(2026, 11, 30);
  RewardYearItem::OnTrophyMonthClick(2026, 11);
  Frames(30);
  auto intro = ui->GetUI<TrophyIntroUI>();
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->year, 2026);
  EXPECT_EQ(intro->month, 11);
  EXPECT_EQ(TextOf(*intro, "texGetTime"), "2026年11月");
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures.back(), "Trophy/11.png");
  EXPECT_EQ(ui->GetUI<TrophyChallUI>(), nullptr);
  Look("trophy-intro");
  TapOutlet(*intro, "btnBack");
  Frames(5);
  EXPECT_EQ(ui->GetUI<TrophyIntroUI>(), nullptr);
}

TEST_F(TrophyScreens, AMonthWithADayNotWonOpensTheCalendarOnThatMonth) {
  struct Case {
    int month, wonDays;
  } cases[] = {{11, 29}, {2, 28}};  // November lacks its last day; February 2026 has 28
  for (const auto& c : cases) {
    SCOPED_TRACE(c.month);
    act->won.clear();
    act->selectedMonths.clear();
    WinMonth(2026, c.month, c.wonDays);
    RewardYearItem::OnTrophyMonthClick(2026, c.month);
    Frames(30);
    const bool won = c.month == 2;
    EXPECT_EQ(ui->GetUI<TrophyIntroUI>() != nullptr, won);
    EXPECT_EQ(ui->GetUI<TrophyChallUI>() != nullptr, !won);
    if (!won) {
      ASSERT_FALSE(act->selectedMonths.empty());
      EXPECT_EQ(act->selectedMonths.front(), std::make_pair(2026, c.month)) << "the month is selected first";
      EXPECT_EQ(TrophyChall_insertUICtrl::Instance().curShowDataInfo.month, c.month);
    }
    ui->CloseAllNow();
    Frames(5);
  }
}

// From the hub, an open month's cell takes the player to that month: on the
// trophy page when the calendar stands inserted there (even once the page has
// been visited and its calendar stands), else in the full-screen calendar.
TEST_F(TrophyScreens, AnOpenMonthsCellOnTheHubGoesToThatMonthInEitherCalendar) {
  struct Case {
    bool inserted;
    bool pageVisited;
  } cases[] = {{true, false}, {true, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "inserted " << c.inserted << " visited " << c.pageVisited);
    auto& p = ProcessControl::I()->curProcessData;
    p.isOpenTrophyChall = c.inserted;
    p.isOpenTrophyChall_N = !c.inserted;
    auto home = OpenHub();
    ASSERT_NE(home, nullptr);
    if (c.pageVisited) {
      HomeMenuUICtrl::Instance().OpenTrophyChallUI(home->Get("objTrophyChall")->GetComponent<engine::RectTransform>(), -1, -1,
                                                   false);
      Frames(30);
    }
    WinMonth(2026, 10, 3);
    RewardYearItem::OnTrophyMonthClick(2026, 10);
    Frames(60);
    EXPECT_EQ(TrophyChall_insertUICtrl::Instance().curShowDataInfo.month, 10);
    if (c.inserted) {
      EXPECT_EQ(home->curPageType, PageType::TrophyPage) << "the hub slides to its trophy page";
      auto cal = ui->GetUI("TrophyChall_insertUI");
      ASSERT_NE(cal, nullptr);
      EXPECT_TRUE(cal->transform()->IsChildOf(&home->Get("objTrophyChall")->transform()))
          << "the calendar stands in the trophy page";
    } else {
      EXPECT_NE(ui->GetUI<TrophyChallUI>(), nullptr);
    }
    ui->CloseAllNow();
    HomeMenuUICtrl::Instance().isTrophyInsertOpened = false;
    Frames(5);
  }
}

TEST_F(TrophyScreens, TheRulesEndTheFirstGuideAndTheCalendarOpensWithItsHand) {
  auto* trophy = TrophyLevelCtrl::I();
  trophy->isInGuiding = true;
  ui->Open("Tolvane.UI.MainMenu", "TrophyChaIntroUI");
  Frames(30);
  auto rules = ui->GetUI("TrophyChaIntroUI");
  ASSERT_NE(rules, nullptr);
  EXPECT_FALSE(rules->Get("btnExit")->activeSelf()) << "during the guide the way on is the back button";
  auto guide = ui->GetUI("ForceGuideUI");
  ASSERT_NE(guide, nullptr) << "a forced guide lies over the back button";
  const auto& hole = ForceGuideCtrl::I().forceGuideData();
  EXPECT_EQ(hole.targetRect.Get(), rules->Get("btnBack")->GetComponent<engine::RectTransform>());
  EXPECT_FLOAT_EQ(hole.maskAphaValue, 0.0f);
  TapOutlet(*guide, "Finger");
  Frames(30);
  EXPECT_EQ(ui->GetUI("ForceGuideUI"), nullptr);
  EXPECT_EQ(ui->GetUI("TrophyChaIntroUI"), nullptr) << "tapping through the hole ends the rules too";
  EXPECT_TRUE(trophy->HaveComGuide());
  EXPECT_FALSE(trophy->isInGuiding);
  auto cal = ui->GetUI<TrophyChallUI>();
  ASSERT_NE(cal, nullptr);
  EXPECT_TRUE(cal->Get("imgGuideHand")->activeSelf());
  EXPECT_TRUE(cal->guideShown());
}

TEST_F(TrophyScreens, TheCalendarsRulesAndTrophyButtonsOpenTheRulesAndTheTrophyPage) {
  OpenHub();
  HomeMenuUICtrl::Instance().OpenTrophyChallUI(nullptr, -1, -1, false);
  Frames(60);
  auto cal = ui->GetUI<TrophyChallUI>();
  ASSERT_NE(cal, nullptr);
  EXPECT_EQ(TextOf(*cal, "texData"), "2026年12月");
  EXPECT_TRUE(cal->Get("obj")->activeSelf()) << "the body has scaled in";
  EXPECT_TRUE(cal->lightTurning()) << "the light behind the trophy turns once the body stands";
  Look("trophy-calendar");
  TapOutlet(*cal, "btnIntro");
  Frames(30);
  auto rules = ui->GetUI("TrophyChaIntroUI");
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(ui->GetUI("ForceGuideUI"), nullptr) << "no guide outside the first visit";
  EXPECT_TRUE(rules->Get("btnExit")->activeSelf());
  TapOutlet(*rules, "btnExit");
  Frames(30);
  EXPECT_EQ(ui->GetUI("TrophyChaIntroUI"), nullptr);
  ASSERT_NE(ui->GetUI<TrophyChallUI>(), nullptr) << "the rules close back onto the calendar";
  TapOutlet(*cal, "btnTrophy");
  Frames(60);
  EXPECT_EQ(ui->GetUI<TrophyChallUI>(), nullptr) << "the full-screen calendar gives way to the trophy page";
  EXPECT_EQ(HomeMenuUICtrl::Instance().homeMenuUI()->curPageType, PageType::RankPage);
}

// With the chapters' rewards on too and the achievement screen last left on
// them, the calendar's trophy button still lands on the trophy months, on a
// hub without the task page (where the reward page is the pager's first).
TEST_F(TrophyScreens, TheTrophyButtonLandsOnTheTrophyMonthsOfTheAchievementScreen) {
  struct ChapterPuzzles final : StagePuzzles {
    bool OnlineIsOpenModel() override { return true; }
  };
  PuzzleServices().Install(std::make_unique<ChapterPuzzles>());
  UI::MainMenu::AchievementUI::Register();
  RewardServices().Install(std::make_unique<TaskRewards>());
  auto& p = ProcessControl::I()->curProcessData;
  p.isOpenArchieve = false;
  p.isShowRank = true;
  auto& ctl = AchievementCtl::Instance();
  ctl.rewardPage = RewardPageName::SpuzzleRewarsPage;
  OpenHub();
  HomeMenuUICtrl::Instance().OpenTrophyChallUI(nullptr, -1, -1, false);
  Frames(60);
  auto cal = ui->GetUI<TrophyChallUI>();
  ASSERT_NE(cal, nullptr);
  TapOutlet(*cal, "btnTrophy");
  Frames(60);
  auto shown = ui->GetUI<UI::MainMenu::AchievementUI>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(ctl.pageName, RankPageName::RewardPage);
  EXPECT_EQ(ctl.rewardPage, RewardPageName::TrophyRewardPage);
  auto* pager = shown->Get<GameFramework::NorSliderScrollRect>("ScrollAchiPage");
  ASSERT_NE(pager, nullptr);
  EXPECT_EQ(pager->curPage(), 1) << "the reward page, not the rank page";
  auto* inner = shown->Get<GameFramework::NorSliderScrollRect>("RewardScrollView");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->curPage(), 2);
  EXPECT_TRUE(shown->Get("TrophyRewardContent")->activeSelf());
  EXPECT_FALSE(shown->Get("RewardContent")->activeSelf());
  // Once more with the screen already standing on the chapters.
  shown->ShowRewardPage(RewardPageName::SpuzzleRewarsPage);
  HomeMenuUICtrl::Instance().homeMenuUI()->GotoTrophyReward(RewardPageName::TrophyRewardPage);
  Frames(60);
  EXPECT_EQ(ctl.rewardPage, RewardPageName::TrophyRewardPage);
  EXPECT_EQ(inner->curPage(), 2);
  EXPECT_TRUE(shown->Get("TrophyRewardContent")->activeSelf());
}

// The unlock notice of a first visit starts the guide to the trophy entry: a
// pop-up queued behind it would cover the guide, so it waits until then.
TEST_F(TrophyScreens, TheUnlockNoticeHoldsTheQueueWhileItsGuideStarts) {
  OpenHub();
  Frames(30);
  auto* trophy = TrophyLevelCtrl::I();
  struct Case {
    bool guideDone;
    bool nextOpens;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.guideDone);
    trophy->SetHaveComGuide(c.guideDone);
    trophy->isInGuiding = false;
    auto& ctrl = HomeMenuUICtrl::Instance();
    ctrl.AddInPopUI(static_cast<int>(HomePopUI::DragonActivityUnlockUI));
    ui->Open("Tolvane.UI.MainMenu", "TrophyChallUnlockPopUI");
    Frames(30);
    auto pop = ui->GetUI("TrophyChallUnlockPopUI");
    ASSERT_NE(pop, nullptr);
    TapOutlet(*pop, "btnOK");
    Frames(30);
    EXPECT_EQ(ui->GetUI("TrophyChallUnlockPopUI"), nullptr);
    EXPECT_EQ(ui->GetUI("DiagonActivityUnlockUI") != nullptr, c.nextOpens);
    EXPECT_EQ(trophy->isInGuiding, !c.guideDone);
    ForceGuideCtrl::I().CloseForceGuideUI();
    ui->CloseForName("DiagonActivityUnlockUI");
    ctrl.popUITypes.clear();
    Frames(10);
  }
}

}  // namespace
}  // namespace hometest

namespace hometest {
namespace {

// The dragon-year notice stands at once with its hand pulsing; its start
// button is the only way on, into the market, and the queue waits for the
// market to close.
TEST_F(TrophyScreens, TheDragonNoticeLeadsIntoTheMarketWhichResumesTheQueue) {
  OpenHub();
  Frames(30);
  auto& ctrl = HomeMenuUICtrl::Instance();
  ctrl.AddInPopUI(static_cast<int>(HomePopUI::DragonActivityUnlockUI));
  ctrl.AddInPopUI(static_cast<int>(HomePopUI::EndgameLevelUnlockPopUI));
  auto notice = std::dynamic_pointer_cast<UI::MainMenu::DiagonActivityUnlockUI>(
      ui->Open("Tolvane.UI.MainMenu", "DiagonActivityUnlockUI"));
  ASSERT_NE(notice, nullptr);
  Frames(5);
  EXPECT_TRUE(DragonYearActivityControl::I()->HavePopOpenUI());
  EXPECT_EQ(ctrl.popUITypes, std::vector<int>{static_cast<int>(HomePopUI::EndgameLevelUnlockPopUI)})
      << "its own entry queued again is taken out";
  EXPECT_TRUE(notice->handTween.IsActive()) << "the hand pulses";
  EXPECT_TRUE(notice->Get("imgGuiHand")->activeInHierarchy());
  EXPECT_EQ(notice->transform()->Find("obj/btnExit"), nullptr) << "no way out but the market";
  TapOutlet(*notice, "btnStart");
  Frames(5);
  EXPECT_EQ(ui->GetUI("DiagonActivityUnlockUI"), nullptr);
  EXPECT_FALSE(notice->handTween.IsActive());
  ASSERT_NE(ui->GetUI("DragonMarketUI"), nullptr);
  EXPECT_EQ(ui->GetUI("EndgameLevelUnlockPopUI"), nullptr) << "the queue waits for the market";
  ui->CloseForName("DragonMarketUI");
  Frames(5);
  EXPECT_NE(ui->GetUI("EndgameLevelUnlockPopUI"), nullptr);
}

}  // namespace
}  // namespace hometest
