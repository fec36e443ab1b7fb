// The achievement screen on the real UI module with the shipped layouts and
// task tables: a claim by taps (its pop-up, then the points' flight), the box
// window moving through the screen, the task list rebinding its items, the
// reward page's years and cells, and closing while items still load.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MsgDispatcher.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/meta/rewards/AchievementCtl.h"
#include "game/meta/rewards/AchievementUI.h"
#include "game/meta/rewards/GetTaskRewardUI.h"
#include "game/meta/rewards/TaskBase.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/meta/rewards/TaskManager.h"
#include "game/meta/rewards/TaskRewards.h"
#include "game/meta/skins/NewSkinData.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/meta/skins/NewSkinUIData.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/board/picture/PackedArt.h"
#include "tests/game/screens/home/HomeStage.h"
#include "tests/support/UiShot.h"
#include "tests/support/SaveFolders.h"

namespace hometest {
namespace {

using Tolvane::AchievementCtl;
using Tolvane::TaskControl;
using Tolvane::UI::MainMenu::AchievementUI;
using Tolvane::UI::MainMenu::GetTaskRewardUI;

// A reward cell that writes down what it was asked to show.
struct NotedCell final : Tolvane::IRewardCell {
  // The notes are held by reference and must outlive the cell. CollectedPuzzles owns them and
  // hands the same list to each cell, which makes the order across cells visible.
  explicit NotedCell(std::vector<std::string>& notes) : notes(notes) {}
  void ShowChapter(int group, int index) override {
    notes.push_back("chapter " + std::to_string(group) + "." + std::to_string(index));
  }
  void ShowMonth(int year, int month) override {
    notes.push_back("month " + std::to_string(year) + "." + std::to_string(month));
  }
  void Recycle() override { notes.push_back("recycled"); }
  std::vector<std::string>& notes;
};

// The online chapters with two collected years, their cells noted.
struct CollectedPuzzles final : StagePuzzles {
  bool OnlineIsOpenModel() override { return true; }
  std::vector<std::pair<int, int>> SpuzzleRecordYears() override { return years; }
  std::unique_ptr<Tolvane::IRewardCell> RewardCell(engine::GameObject*) override {
    return std::make_unique<NotedCell>(notes);
  }
  // Each pair is a year and its number of collected chapters. A year's place in this list is the
  // group its cells are asked for: 2025 is group 0, 2026 is group 1.
  std::vector<std::pair<int, int>> years{{2025, 1}, {2026, 3}};
  std::vector<std::string> notes;
};

// Runs the screen on the home stage with real task records in a folder of its own. Tests change
// the records through tasks(), open the screen with OpenScreen(), and let time pass with Frames(),
// since items, pop-ups and the points' flight all need frames to arrive.
class AchievementScreenTest : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    AchievementUI::Register();
    GetTaskRewardUI::Register();
    boardtest::BoardStage::ui->atlasSprite = [this](const std::string& atlas, const std::string& name) {
      return art.AtlasSprite(atlas, name);
    };
    auto& d = Tolvane::ProcessControl::I()->curProcessData;
    // With the tasks on and the rank off, the screen opens on the task page. Tests of the reward
    // page switch this flag off before they open it.
    d.isOpenArchieve = true;
    d.isShowRank = false;
    d.isOpenArchRank = false;
    Tolvane::RewardServices().Install(std::make_unique<Tolvane::TaskRewards>());
    const char* base = std::getenv("TOLVANE_TEST_TMP");
    const auto dir = std::filesystem::path(base ? base : "/tmp") / "achievement-records";
    // The folder is emptied so that tasks claimed by an earlier test or run do not count as
    // claimed here.
    testsupport::RemoveSaveFolder(dir);
    GameFramework::AppSetting::SetEngineDataPath(dir.string());
    // The path is reset after the new data folder is set, and the record pool before the task
    // record is registered. The pool then starts, and the task control comes last because it works
    // on that record.
    GameFramework::TestResets::Run("GamePath");
    GameFramework::AppSetting::SetMineGameName("Tolvane");
    GameFramework::TestResets::Run("DataManagerPool");
    Tolvane::RegisterTaskDataManager();
    GameFramework::DataManagerPool::Instance().OnInit();
    TaskControl::I()->OnInit();
    GameFramework::MsgDispatcher::AddEventListener("RefreshAchiPointShow", flyFlag_);
  }
  void TearDown() override {
    // The handler captures this fixture, so it must be gone from the dispatcher before the fixture
    // is destroyed.
    GameFramework::MsgDispatcher::RemoveEventListener("RefreshAchiPointShow", flyFlag_);
    HomeStage::TearDown();
  }
  TaskControl& tasks() { return *TaskControl::I(); }
  std::shared_ptr<AchievementUI> OpenScreen() {
    auto screen = std::dynamic_pointer_cast<AchievementUI>(ui->Open("Tolvane.UI.MainMenu", "AchievementUI"));
    EXPECT_NE(screen, nullptr);
    // One item each 0.1 s.
    auto& ctl = AchievementCtl::Instance();
    // The limit of 600 frames keeps a stuck load from hanging the run; the size checks in the
    // tests then report the missing items.
    for (int i = 0; i < 600 && ctl.taskItems.size() < tasks().showItemList.size(); ++i) Frames(1);
    Frames(10);
    return screen;
  }
  std::shared_ptr<GetTaskRewardUI> RewardPop() { return ui->GetUI<GetTaskRewardUI>(); }
  // Takes a picture in builds with SDL and does nothing in others, so no check may depend on it.
  void Look(const std::string& name) {
#ifdef TOLVANE_WITH_SDL
    testsupport::ShootUi(testsupport::ShotPath("achievement-shots", name + ".png"));
#endif
  }

  boardtest::PackedArt art;
  std::vector<bool> flyFlags;
  // Kept as a member because adding and removing must name the same handler. A message without
  // arguments is noted as false, and the first argument has to be a bool or the cast throws.
  GameFramework::MsgDispatcher::EventHandler flyFlag_{[this](const GameFramework::ArgList& a) {
    flyFlags.push_back(!a.empty() && std::any_cast<bool>(a[0]));
  }};
};

TEST_F(AchievementScreenTest, AClaimByTapsShowsEachRewardThenFliesThePointsToThePanel) {
  tasks().SetVideoPlayTimes(3);  // the video chain's first stage waits to be claimed
  auto screen = OpenScreen();
  auto& ctl = AchievementCtl::Instance();
  ASSERT_EQ(ctl.taskItems.size(), tasks().showItemList.size());
  auto& first = *ctl.taskItems.front();
  ASSERT_EQ(first.taskBase->taskConfig->TaskID, 103001) << "a waiting task is listed first";
  auto* button = first.Get("GetButton");
  ASSERT_TRUE(button && button->activeSelf());
  EXPECT_EQ(screen->Get<engine::Text>("CurAchiPointText")->text(), "0");
  Look("task-waiting");

  TapAt(CenterOf(button));
  Frames(10);
  ASSERT_NE(RewardPop(), nullptr) << "the claim shows its reward";
  EXPECT_TRUE(tasks().IsClaimed(103001));
  // The control counts the ten points at the claim itself, while the panel's text stays at 0 until
  // the flight started by closing the pop-up has landed.
  EXPECT_EQ(tasks().ArchPointV(), 10);
  EXPECT_EQ(screen->Get<engine::Text>("CurAchiPointText")->text(), "0") << "the points wait for their flight";
  int pops = 0;
  // One claim may bring several pop-ups, and closing one lets the next appear. The count ends the
  // test at the fifth instead of looping forever.
  while (auto pop = RewardPop()) {
    ASSERT_LT(++pops, 5);
    EXPECT_TRUE(pop->isNeedFlyAnim);
    TapOutlet(*pop, "GetButton");
    Frames(10);
  }
  EXPECT_GE(flyFlags.size(), 1u);
  EXPECT_TRUE(flyFlags.front()) << "closing a task's pop-up flies its points";
  EXPECT_TRUE(screen->Get("AchiPointsObj")->activeSelf()) << "the points fly";
  // Time for the flight to land; the text is checked only after it.
  Frames(180);
  EXPECT_EQ(screen->Get<engine::Text>("CurAchiPointText")->text(), "10") << "the panel counts them once they land";
  // After the claim the row may already be bound to the next stage, which shows no done mark, so
  // either state is accepted.
  EXPECT_TRUE(first.Get("ComImg")->activeSelf() || first.taskBase->taskConfig->TaskID != 103001)
      << "the claimed row shows done or moved on to the next stage";
  screen->CloseSelf();
  Frames(5);
}

TEST_F(AchievementScreenTest, ClaimingTheFirstBoxOnceTheFourthIsReachedMovesTheWindowByOneRow) {
  const auto boxes = tasks().archiPointTaskConfigs();
  // Once the window has moved by one row its four items show rows 1 to 4, so a fifth row has to
  // exist.
  ASSERT_GE(boxes.size(), 5u);
  // Set before the screen opens and exactly at the fourth box's target, the lowest value at which
  // the first box may move the window.
  tasks().SetArchPointV(boxes[3]->TaskTarget);
  auto screen = OpenScreen();
  auto& ctl = AchievementCtl::Instance();
  ASSERT_EQ(ctl.achievementBoxItems.size(), 4u);
  Frames(5);
  // The second box claims but never moves the window.
  TapAt(CenterOf(ctl.achievementBoxItems[1]->gameObject()));
  Frames(5);
  EXPECT_TRUE(tasks().IsClaimed(boxes[1]->TaskID));
  EXPECT_EQ(tasks().AchiBoxStartIndex(), 0);
  // The pop-ups are closed before the next tap, so that it lands on the box and not on a pop-up
  // above it.
  while (auto pop = RewardPop()) {
    EXPECT_FALSE(pop->isNeedFlyAnim) << "a box's rewards fly no points";
    pop->CloseSelf();
    Frames(5);
  }
  EXPECT_TRUE(flyFlags.empty()) << "a pop-up without the fly flag sends nothing when it closes";
  TapAt(CenterOf(ctl.achievementBoxItems[0]->gameObject()));
  Frames(5);
  EXPECT_EQ(tasks().AchiBoxStartIndex(), 1);
  // With the start index at 1, item 0 shows the second row and item 3 the fifth. The items stay
  // the same four; only the tasks bound to them change.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(ctl.achievementBoxItems[static_cast<size_t>(i)]->taskBase->taskConfig->TaskID, boxes[static_cast<size_t>(i) + 1]->TaskID);
  EXPECT_EQ(screen->Get<engine::Text>(std::string("CurAchiPointText"))->text(), std::to_string(boxes[3]->TaskTarget));
  while (auto pop = RewardPop()) {
    pop->CloseSelf();
    Frames(5);
  }
  screen->CloseSelf();
  Frames(5);
}

TEST_F(AchievementScreenTest, TheTaskListRebindsItsItemsToTheShowListInItsNewOrder) {
  auto screen = OpenScreen();
  auto& ctl = AchievementCtl::Instance();
  // A reference to the control's own list, not a copy: the swap below changes what the screen
  // reads when the message arrives.
  auto& list = tasks().showItemList;
  ASSERT_GE(list.size(), 2u);
  ASSERT_EQ(ctl.taskItems.size(), list.size());
  std::swap(list[0], list[1]);
  GameFramework::MsgDispatcher::SendMessage("RefreshTaskListShow");
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(ctl.taskItems[i]->taskBase->taskConfig->TaskID, list[i]) << i;
  // A list of another length leaves the items as they are.
  const int kept = ctl.taskItems[0]->taskBase->taskConfig->TaskID;
  // The list is now one longer than the items. The swap puts another task in front, so a rebind in
  // spite of the length would change the first item's id and be noticed.
  list.push_back(list.front());
  std::swap(list[0], list[1]);
  GameFramework::MsgDispatcher::SendMessage("RefreshTaskListShow");
  EXPECT_EQ(ctl.taskItems[0]->taskBase->taskConfig->TaskID, kept);
  screen->CloseSelf();
  Frames(5);
}

TEST_F(AchievementScreenTest, TheRewardPageListsTheCollectedYearsNewestFirstEachCellItsChapter) {
  auto p = std::make_unique<CollectedPuzzles>();
  // Install takes the ownership, so a plain pointer is kept to read the notes and change the years
  // later.
  auto* puzzles = p.get();
  Tolvane::PuzzleServices().Install(std::move(p));
  Tolvane::ProcessControl::I()->curProcessData.isOpenArchieve = false;  // the reward page comes first
  auto screen = OpenScreen();
  auto& ctl = AchievementCtl::Instance();
  ASSERT_EQ(ctl.spuzzleYearItems.size(), 2u);
  EXPECT_EQ(ctl.spuzzleYearItems[0]->year, 2026);
  EXPECT_EQ(ctl.spuzzleYearItems[1]->year, 2025);
  EXPECT_FALSE(screen->Get("objNoReward")->activeSelf());
  Frames(20);
  // 2026 is group 1 with three chapters, so its indexes run 2, 1, 0; then comes 2025, group 0,
  // with its only chapter 0.
  EXPECT_EQ(puzzles->notes, (std::vector<std::string>{"chapter 1.2", "chapter 1.1", "chapter 1.0", "chapter 0.0"}))
      << "each year's last chapter first";
  screen->CloseSelf();
  Frames(5);
  // Three cells of 2026 and one of 2025 make the four.
  EXPECT_EQ(std::count(puzzles->notes.begin(), puzzles->notes.end(), "recycled"), 4) << "every cell goes back";
  EXPECT_TRUE(ctl.spuzzleYearItems.empty());

  // The years are read again at the next opening, so emptying them here is enough to bring up the
  // notice.
  puzzles->years.clear();
  auto empty = OpenScreen();
  EXPECT_TRUE(empty->Get("objNoReward")->activeSelf()) << "no collected picture: the notice";
  empty->CloseSelf();
  Frames(5);
}

// Two chapter cells and their gap are wider than the page: the year's grid shrinks as one,
// so every cell lies inside the page on a phone of either size.
TEST_F(AchievementScreenTest, TheRewardPagesCellsLieInsideThePage) {
  struct Size {
    int w, h;
  } sizes[] = {{720, 1280}, {540, 960}};
  for (const auto& size : sizes) {
    // The size is set before the screen opens, so the grid is laid out for this width from the
    // start.
    engine::Screen::SetResolution(size.w, size.h);
    auto p = std::make_unique<CollectedPuzzles>();
    // A single year with three chapters: enough for one full row of two, whose outer edges are
    // measured below, and a third cell under it.
    p->years = {{2026, 3}};
    Tolvane::PuzzleServices().Install(std::move(p));
    Tolvane::ProcessControl::I()->curProcessData.isOpenArchieve = false;
    auto screen = OpenScreen();
    Frames(20);
    auto& ctl = AchievementCtl::Instance();
    ASSERT_EQ(ctl.spuzzleYearItems.size(), 1u);
    auto& cells = ctl.spuzzleYearItems[0]->cells;
    ASSERT_EQ(cells.size(), 3u);
    auto* list = screen->Get("RewardContent");
    ASSERT_NE(list, nullptr);
    auto* page = dynamic_cast<engine::RectTransform*>(&list->transform());  // as wide as its page
    ASSERT_NE(page, nullptr);
    const auto pageCorners = page->GetWorldCorners();
    // Starting far outside any screen lets the first cell replace both values.
    float left = 1e9f, right = -1e9f;
    for (const auto& cell : cells) {
      // Corner 0 is the bottom left and corner 2 the top right, so these two give the cell's whole
      // extent.
      const auto c = dynamic_cast<engine::RectTransform&>(cell->transform()).GetWorldCorners();
      EXPECT_GE(c[0].x, pageCorners[0].x) << size.w;
      EXPECT_LE(c[2].x, pageCorners[2].x) << size.w;
      left = std::min(left, c[0].x);
      right = std::max(right, c[2].x);
    }
    const float pageWidth = pageCorners[2].x - pageCorners[0].x;
    // Lying inside the page could also be met by tiny cells, so the row must in addition cover
    // more than four fifths of the width.
    EXPECT_GT(right - left, pageWidth * 0.8f) << "the row still fills the page";
    EXPECT_NEAR((left + right) / 2, (pageCorners[0].x + pageCorners[2].x) / 2, 1.0f) << "and stands in its middle";
    const auto first = dynamic_cast<engine::RectTransform&>(cells[0]->transform()).GetWorldCorners();
    // A cell is 456 high for 358 wide, about 1.27. Shrinking the grid as one keeps this ratio,
    // while squeezing only the width would raise it.
    EXPECT_NEAR((first[2].y - first[0].y) / (first[2].x - first[0].x), 456.0f / 358.0f, 0.01f) << "cells keep their shape";
    if (size.w == 720) Look("reward-page");
    screen->CloseSelf();
    Frames(5);
  }
}

TEST_F(AchievementScreenTest, ClosingWhileItemsLoadReturnsTheLateOnesAndStopsLoading) {
  // Opened directly, because OpenScreen() would wait until the whole list is loaded.
  auto screen = std::dynamic_pointer_cast<AchievementUI>(ui->Open("Tolvane.UI.MainMenu", "AchievementUI"));
  ASSERT_NE(screen, nullptr);
  // Items come one each 0.1 s, so after three frames the list is still incomplete.
  Frames(3);
  auto& ctl = AchievementCtl::Instance();
  ASSERT_LT(ctl.taskItems.size(), tasks().showItemList.size()) << "still loading";
  screen->CloseSelf();
  // Long enough for items already asked for to arrive after the close; none of them may stay in
  // the lists.
  Frames(60);
  EXPECT_TRUE(ctl.taskItems.empty());
  EXPECT_TRUE(ctl.achievementBoxItems.empty());
  // The next opening loads the whole list again.
  auto again = OpenScreen();
  EXPECT_EQ(ctl.taskItems.size(), tasks().showItemList.size());
  EXPECT_EQ(ctl.achievementBoxItems.size(), 4u);
  again->CloseSelf();
  Frames(5);
}

// A tube skin's reward pop-up shows the skin's task icon once it is loaded.
TEST_F(AchievementScreenTest, ATubeSkinRewardShowsTheSkinsTaskIcon) {
  Tolvane::ProcessControl::I()->curProcessData.isOpenPlayerInfo = false;
  Tolvane::RegisterSkinDataManagers();
  Tolvane::RegisterSkinUIDataManagers();
  // The pool starts a second time so that it also takes in the skin records registered just above.
  GameFramework::DataManagerPool::Instance().OnInit();
  // The game starts the skin holder before the tasks, which read it.
  TaskControl::ResetInstance();
  Tolvane::NewSkinUIControl::I()->OnInit();
  TaskControl::I()->OnInit();
  std::vector<std::string> asked;
  engine::Texture2D picture(64, 64, "cup_task_test");
  // The picture is handed over at once instead of being loaded. The function refers to asked and
  // picture on this test's stack, so the holder is disposed before the test ends.
  Tolvane::NewSkinUIControl::I()->pictures.loadTexture = [&](const std::string& path, std::function<void(engine::Object*)> done) {
    asked.push_back(path);
    done(&picture);
  };
  // Type 7 with 0 is a tube skin and 2 is its index, which becomes cupTask_02. The last argument
  // asks for no flight of points.
  ASSERT_TRUE(GetTaskRewardUI::Open(7, 0, 2, false));
  Frames(30);
  auto pop = RewardPop();
  ASSERT_NE(pop, nullptr);
  auto* icon = pop->Get<engine::Image>("RewardIconImg");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->gameObject().activeSelf()) << "the icon shows once its picture came";
  EXPECT_NE(icon->sprite(), nullptr);
  // Comparing the whole list also proves that the picture was asked for just once.
  EXPECT_EQ(asked, std::vector<std::string>{"SkinImgs/cupTask_02.png"});
  pop->CloseSelf();
  Frames(5);
  Tolvane::NewSkinUIControl::I()->OnDispose();
}

}  // namespace
}  // namespace hometest
