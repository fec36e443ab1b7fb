// The every-day screen's stage cells over the real every-day control and the
// shipped stages [3, 6, 10]: a reached box glows and pays once through the
// reward road, other taps open the reward bubble, and a new day after a
// finished cycle shows every stage as still ahead.

#include <gtest/gtest.h>

#include "framework/LocalClock.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/RewardServices.h"
#include "game/meta/activities/ActivitiesOwner.h"
#include "game/meta/activities/dated/EveryChallLevelCrtl.h"
#include "game/meta/activities/dated/EveryChallStageItem.h"
#include "game/startup/process/ProcessControl.h"
#include "game/screens/home/EveryChallLevelUI.h"
#include "tests/game/board/picture/PackedArt.h"
#include "tests/game/screens/home/HomeStage.h"
#include "tests/support/UiShot.h"

namespace hometest {
namespace {

// Pays nothing itself and only notes the pop-ups, so a test can tell a payment, seen in the hub's
// coins, from its announcement.
struct PopRecorder final : NoRewards {
  std::vector<int> pops;  // the item type of each reward pop-up
  void OpenTaskRewardUI(int type, int, int, bool) override { pops.push_back(type); }
};

// Opens the real screen over a control whose day, progress and waiting boxes are set by hand, so
// no level has to be played to reach a stage.
class EveryChallCells : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    // A fixed day, so the date cannot change while frames run.
    GameFramework::LocalClock::SetSource([] { return GameFramework::LocalDateTime::FromCivil(2027, 3, 5, 10, 0, 0); });
    ProcessControl::I()->curProcessData.isOpenNEveryChall = true;
    auto r = std::make_unique<PopRecorder>();
    rec = r.get();
    RewardServices().Install(std::move(r));
    ActivityServices().Install(std::make_unique<ActivitiesOwner>());
    ActivityViews().Install(std::make_unique<DatedViews>());
    every = EveryChallLevelCrtl::I();
    const SettingConfig& s = *ConfigMgr::Instance().settingConfig;
    every->rewardStage = s.evChallStage;
    // The reward system takes the control by reference and is owned by it; it is rebuilt here from
    // the same settings as the stages, so that boxes and rewards match.
    every->everyChallRDsystem = std::make_unique<EveryChallRDsystem>(*every, s.evChallRewards_First, s.evChallRewards_After);
    every->SetIsAreadyUnlock(true);
    // The shipped art, so the pictures show the sprites.
    boardtest::BoardStage::ui->atlasSprite = [this](const std::string& atlas, const std::string& name) {
      return art.AtlasSprite(atlas, name);
    };
  }
  // The sprite callback set in SetUp reads this member through the fixture, so it must not be used
  // once the fixture is gone.
  boardtest::PackedArt art;
  // Takes a picture only in builds with SDL; elsewhere it does nothing, and no expectation rests
  // on it.
  void Look(const std::string& name) {
#ifdef TOLVANE_WITH_SDL
    testsupport::ShootUi(testsupport::ShotPath("dated-shots", name + ".png"));
#endif
  }
  void TearDown() override {
    GameFramework::LocalClock::SetSource(nullptr);
    HomeStage::TearDown();
  }
  // Day `day` stands, `done` of them completed, these boxes waiting.
  void Days(int day, int done, std::vector<int> waiting) {
    // Sets the state directly, without the win and settle steps. With done equal to day, today is
    // won; with done one less, today is still to be played.
    every->SetCurLevelIndex(day);
    every->SetCurComLevelIndex(done);
    every->WaitGetRewardLevels() = std::move(waiting);
  }
  std::vector<EveryChallStageItem*> OpenCells() {
    ui->Open("Tolvane.UI.MainMenu", "EveryChallLevelUI");
    Frames(20);
    // The cells stay owned by the screen's control, so these pointers serve only while it keeps
    // its items. A cell of another class comes back as null, which is why the tests check a cell
    // before using it.
    std::vector<EveryChallStageItem*> cells;
    for (auto& item : DarilyChallLevelUICtrl::Instance().levelItems)
      cells.push_back(dynamic_cast<EveryChallStageItem*>(item.get()));
    return cells;
  }
  static bool Shown(EveryChallStageItem* c, const char* part) { return c->Get(part)->activeSelf(); }
  static engine::Color IndexColour(EveryChallStageItem* c) { return c->Get<engine::Text>("texIndex")->color(); }
  PopRecorder* rec = nullptr;
  EveryChallLevelCrtl* every = nullptr;
  // Colours of the stage number on a reached stage and on one still ahead.
  const engine::Color reached = *engine::Color::FromHtml("#FE9547");
  const engine::Color ahead = *engine::Color::FromHtml("#5A6180");
};

TEST_F(EveryChallCells, AReachedBoxGlowsPaysOnceAndAfterwardsATapOnlyTogglesItsBubble) {
  // Day 3 is won and its box waits, so stage 3 is reached while 6 and 10 are ahead.
  Days(3, 3, {3});
  auto cells = OpenCells();
  ASSERT_EQ(cells.size(), 3u);
  ASSERT_NE(cells[0], nullptr) << "the screen's cells are not the every-day cells";
  EXPECT_EQ(cells[0]->levelIndex, 3);
  EXPECT_TRUE(Shown(cells[0], "LigEffObj"));
  EXPECT_TRUE(Shown(cells[0], "imgGiftCloseIcon"));
  EXPECT_TRUE(Shown(cells[0], "imgSelect"));
  EXPECT_EQ(IndexColour(cells[0]), reached);
  EXPECT_FALSE(Shown(cells[1], "LigEffObj"));
  EXPECT_FALSE(Shown(cells[1], "imgSelect"));
  EXPECT_EQ(IndexColour(cells[1]), ahead);
  Look("every-day-box-waiting");

  // The tap goes to the closed box. Once paid, the open box takes its place, so the later taps
  // must aim at that icon instead.
  TapAt(CenterOf(cells[0]->Get("imgGiftCloseIcon")));
  // The tap needs a few frames to be handled before its effects can be read.
  Frames(3);
  EXPECT_EQ(levelHub->coins, 100) << "the first stage of the first cycle pays 100 coins";
  EXPECT_EQ(rec->pops, std::vector<int>{0}) << "one coin pop-up";
  EXPECT_TRUE(every->WaitGetRewardLevels().empty());
  EXPECT_TRUE(Shown(cells[0], "imgGiftOpenIcon"));
  EXPECT_FALSE(Shown(cells[0], "imgGiftCloseIcon"));
  EXPECT_FALSE(Shown(cells[0], "LigEffObj"));

  // With the box taken, the same spot turns into a switch: this tap opens the bubble and the next
  // closes it.
  TapAt(CenterOf(cells[0]->Get("imgGiftOpenIcon")));
  Frames(3);
  EXPECT_EQ(levelHub->coins, 100) << "a taken box pays nothing more";
  EXPECT_EQ(rec->pops.size(), 1u);
  EXPECT_TRUE(Shown(cells[0], "objReward"));
  TapAt(CenterOf(cells[0]->Get("imgGiftOpenIcon")));
  Frames(3);
  EXPECT_FALSE(Shown(cells[0], "objReward"));
}

TEST_F(EveryChallCells, ABoxAheadShowsItsRewardsAndOnlyOneBubbleIsOpen) {
  // Three days are done and nothing waits, so box 3 counts as taken. cells[1] is stage 6 and
  // cells[2] is stage 10, both ahead.
  Days(4, 3, {});
  auto cells = OpenCells();
  ASSERT_EQ(cells.size(), 3u);
  ASSERT_NE(cells[2], nullptr);
  TapAt(CenterOf(cells[2]->Get("imgGiftCloseIcon")));
  Frames(3);
  EXPECT_EQ(levelHub->coins, 0) << "a box that does not wait pays nothing";
  ASSERT_TRUE(Shown(cells[2], "objReward"));
  // The last stage pays 200 coins and a skin: two showers side by side.
  EXPECT_TRUE(Shown(cells[2], "objRewardIcon01"));
  EXPECT_TRUE(Shown(cells[2], "objRewardIcon02"));
  TapAt(CenterOf(cells[1]->Get("imgGiftCloseIcon")));
  Frames(3);
  EXPECT_TRUE(Shown(cells[1], "objReward"));
  EXPECT_FALSE(Shown(cells[1], "objRewardIcon02")) << "one reward, one shower";
  EXPECT_FALSE(Shown(cells[2], "objReward")) << "opening one bubble closes the others";
  // Opened once more for the picture, since opening the other bubble closed it.
  TapAt(CenterOf(cells[2]->Get("imgGiftCloseIcon")));
  Frames(3);
  Look("every-day-bubble");
}

TEST_F(EveryChallCells, ANewDayAfterAFinishedCycleShowsEveryStageAhead) {
  struct Case {
    const char* name;
    int day, done;
    std::vector<bool> reached;
  };
  // The last stage, 10, is the cycle's length. Day 10 won gives progress 10 and all three stages.
  // Day 11 unplayed begins a new cycle at 0, so none is reached although 10 days are done. Day 7
  // with 6 done reaches 3 and 6 but not 10.
  const Case cases[] = {
      {"cycle finished today", 10, 10, {true, true, true}},
      {"next day, not played yet", 11, 10, {false, false, false}},
      {"mid-cycle", 7, 6, {true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Days(c.day, c.done, {});
    auto cells = OpenCells();
    ASSERT_EQ(cells.size(), 3u);
    for (size_t i = 0; i < cells.size(); ++i) {
      ASSERT_NE(cells[i], nullptr);
      EXPECT_EQ(Shown(cells[i], "imgSelect"), c.reached[i]) << "stage " << cells[i]->levelIndex;
      EXPECT_EQ(IndexColour(cells[i]), c.reached[i] ? reached : ahead);
      EXPECT_EQ(Shown(cells[i], "imgGiftOpenIcon"), c.reached[i]) << "nothing waits: a reached box is taken";
    }
    // Closed between cases, so the next opening shows the new day instead of the cells already on
    // screen.
    ui->CloseForName("EveryChallLevelUI");
    Frames(5);
  }
}

TEST(EveryChallBubble, RewardsSitSideBySideWithAGrowingGap) {
  struct Case {
    std::vector<float> widths, xs;
    float bubble;
  };
  // Two rewards start at 14 with 18 between them, and 26 follows the last: 14 + 60 + 18 = 92, then
  // 92 + 50 + 26 = 168. A single reward starts at 20 and has 18 after it: 20 + 60 + 18 = 98.
  const Case cases[] = {
      {{60}, {20}, 98},
      {{60, 50}, {14, 92}, 168},
      {{166, 88}, {14, 198}, 312},
  };
  for (const auto& c : cases) {
    float bubble = 0;
    EXPECT_EQ(EveryChallStageItem::LayoutRewards(c.widths, bubble), c.xs);
    EXPECT_FLOAT_EQ(bubble, c.bubble);
  }
}

// The bubble is centred on its cell and may reach 40 past either end of the bar, so with a bar of
// 500 it must stay within -40 to 540. At 250 a width of 168 spans 166 to 334 and needs no shift;
// at 0 it starts at -84 and moves 44 to the right.
TEST(EveryChallBubble, ABubbleNearAnEndOfTheBarShiftsInwards) {
  struct Case {
    float cellX, width, shift;
  } cases[] = {
      {250, 168, 0},      // fits
      {500, 312, -116},   // the last stage: right edge 656 pulled back to 540
      {20, 168, 24},      // the first stage: left edge -64 pushed out to -40
      {0, 168, 44},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(EveryChallStageItem::ShiftInside(c.cellX, c.width, 500), c.shift) << c.cellX << " " << c.width;
}

}  // namespace
}  // namespace hometest
