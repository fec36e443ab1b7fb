// The hub's trophy page: with the inserted calendar switched on and the
// unlock level passed, the trophy tab slides to a page that hosts the
// calendar; its day cells and start button work by taps, and it closes with
// the hub.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/foundation/services/RewardServices.h"
#include "game/screens/home/HomeMenuPager.h"
#include "game/screens/home/TrophyChallUI.h"
#include "game/screens/home/TrophyChall_insertUICtrl.h"
#include "game/screens/level/TipUI.h"
#include "tests/game/screens/home/ModeScreenStage.h"

namespace hometest {
namespace {

using UI::MainMenu::TrophyChall_insertUI;

class TrophyPage : public ModeScreenStage {
 protected:
  void SetUp() override {
    ModeScreenStage::SetUp();
    auto& d = ProcessControl::I()->curProcessData;
    d.isOpenTrophyChall = true;
    d.isOpenTrophyChall_N = false;
    auto s = std::make_unique<SettingConfig>();
    s->TrophyLevelUnlockLv = 18;
    ConfigMgr::Instance().settingConfig = std::move(s);
    TrophyChall_insertUICtrl::Instance().sprites().loadTexture = [](const std::string&, auto done) { done(nullptr); };
    cur = max = 19;
  }
  std::shared_ptr<TrophyChall_insertUI> TapTrophyTab(UI::MainMenu::HomeMenuUI& home) {
    TapOutlet(home, "btnTroChall");
    Frames(30);
    for (int i = 0; i < 60 && TrophyChall_insertUICtrl::Instance().dayItems.size() < 42; ++i) Frames(1);
    return ui->GetUI<TrophyChall_insertUI>();
  }
  static engine::GameObject* Placeholder(engine::Transform* page) {
    for (int i = 0; page && i < page->childCount(); ++i)
      if (page->GetChild(i)->gameObject().Name() == "objSoon") return &page->GetChild(i)->gameObject();
    return nullptr;
  }
};

TEST_F(TrophyPage, TheTabSlidesToTheCalendarInsertedInItsPageWhoseStartEntersThePickedDay) {
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(home->Get("btnTroChall")->activeSelf());
  EXPECT_EQ(UI::MainMenu::HomeMenuPager::PageCount(), 4);
  auto cal = TapTrophyTab(*home);
  ASSERT_NE(cal, nullptr) << "the calendar did not open";
  EXPECT_EQ(home->curPageType, PageType::TrophyPage);
  engine::Transform* page = &home->Find("objTrophyChall")->transform();
  EXPECT_EQ(cal->gameObject()->transform().parent(), page);
  EXPECT_EQ(cal->gameObject()->GetComponent<engine::Canvas>(), nullptr) << "it draws as part of the hub";
  ASSERT_NE(Placeholder(page), nullptr);
  EXPECT_FALSE(Placeholder(page)->activeSelf());
  auto& ctrl = TrophyChall_insertUICtrl::Instance();
  ASSERT_EQ(ctrl.dayItems.size(), 42u);
  EXPECT_EQ(ctrl.dayItems[0]->date, DataInfo({2027, 2, 28}));
  EXPECT_EQ(TextOf(*cal, "texData"), "2027年03月");
  EXPECT_FALSE(cal->Get("btnNext")->activeSelf());
  // The page's corners are the screen's: the rules button sits at its left, not off the strip of pages.
  for (const char* corner : {"btnIntro", "btnPre"}) {
    auto* rt = dynamic_cast<engine::RectTransform*>(&cal->Get(corner)->transform());
    EXPECT_GT(rt->position().x, 0) << corner;
    EXPECT_LT(rt->position().x, 360) << corner;
  }
  // A tap on the 4th picks it; the start enters that day, the calendar stays.
  TapAt(CenterOf(ctrl.dayItems[4]->gameObject()));
  EXPECT_EQ(ctrl.curSelectDataInfo, DataInfo({2027, 3, 4}));
  ASSERT_TRUE(cal->Get("btnStart")->activeInHierarchy());
  TapOutlet(*cal, "btnStart");
  Frames(5);
  EXPECT_EQ(act->trophyEntered, 1);
  EXPECT_EQ(act->enteredDay, DataInfo({2027, 3, 4}));
  EXPECT_EQ(ui->GetUI<TrophyChall_insertUI>(), cal);
  // The trophy button leads to the won trophies on the rank page.
  auto noted = std::make_unique<NoRewards>();
  auto* rewards = noted.get();
  rewards->rewardPage = RewardPageName::SpuzzleRewarsPage;
  RewardServices().Install(std::move(noted));
  TapOutlet(*cal, "btnTrophy");
  Frames(60);
  EXPECT_EQ(home->curPageType, PageType::RankPage);
  EXPECT_EQ(rewards->rewardPage, RewardPageName::TrophyRewardPage);
  // Back on the home page the calendar returns to the default day.
  TapOutlet(*home, "btnHome");
  Frames(30);
  EXPECT_EQ(home->curPageType, PageType::HomePage);
  EXPECT_EQ(ctrl.curSelectDataInfo, DataInfo({2027, 3, 5}));
  // The calendar closes with the hub and gives its cells back.
  ui->CloseForName("HomeMenuUI");
  Frames(5);
  EXPECT_EQ(ui->GetUI<TrophyChall_insertUI>(), nullptr);
  EXPECT_TRUE(ctrl.dayItems.empty());
  EXPECT_FALSE(HomeMenuUICtrl::Instance().isTrophyInsertOpened);
}

TEST_F(TrophyPage, BelowTheUnlockLevelTheHubKeepsThreePagesAndNoTrophyTab) {
  cur = max = 18;
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(home->Get("btnTroChall")->activeSelf());
  EXPECT_EQ(UI::MainMenu::HomeMenuPager::PageCount(), 3);
  // The three tabs spread over the bar; each badge keeps its place at its own tab's corner.
  for (auto [tab, badge] : {std::pair{"btnSkin", "objSkinRedEff"}, std::pair{"btnRank", "AchiTaskRedReportDotObj"}}) {
    SCOPED_TRACE(badge);
    auto* t = home->Get(tab)->GetComponent<engine::RectTransform>();
    auto* b = home->Find(badge)->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(b->anchoredPosition().x - t->anchoredPosition().x, 50.0f);
  }
}

// The trophy mode is an owner's answer now: the absent answer only logs.
TEST_F(TrophyPage, WithoutTheTrophyOwnerTheStartLogsAndShowsNoTip) {
  ActivityServices().Install(std::make_unique<StageActivities>());
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  auto cal = TapTrophyTab(*home);
  ASSERT_NE(cal, nullptr);
  ASSERT_TRUE(cal->Get("btnStart")->activeInHierarchy());
  TapOutlet(*cal, "btnStart");
  Frames(3);
  EXPECT_EQ(ui->GetUI<UI::MainMenu::TipUI>(), nullptr) << "no \"Coming soon\" tip is left";
  EXPECT_TRUE(Logged("TrophyLevelCtrl.EnterModel"));
  EXPECT_FALSE(Logged("ComingSoon:TrophyLevelCtrl.EnterModel"));
}

#ifdef TOLVANE_WITH_SDL
TEST_F(TrophyPage, LooksAsItsReference) {
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  ASSERT_NE(TapTrophyTab(*home), nullptr);
  Frames(20);
  Shoot("Home_TrophyPage_zh");
}
#endif

}  // namespace
}  // namespace hometest
