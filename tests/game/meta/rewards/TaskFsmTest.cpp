// A shown task's machine: a waiting task is claimed from its item, which then
// moves on to the next stage of its chain in place; a chain claimed to its end
// stays last on the page.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/FsmManager.h"
#include "game/meta/rewards/TaskFsm.h"
#include "tests/game/meta/rewards/MetaOwnersTest.h"
#include "tests/game/meta/rewards/RewardPops.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "framework/services/TestResets.h"

namespace {

using namespace Tolvane;
using TaskState = TaskConst::TaskState;

// A list item that writes down what it was asked to draw.
struct RecordedItem final : TaskItemBase {
  std::vector<TaskState> drawn;
  void RefreshRewardShow() override {}
  void RefreshState(TaskState s) override { drawn.push_back(s); }
  void RefreshTaskProShow() override {}
};

// Runs a list item's state machine by hand: the fixture owns the FsmManager, and a state changes
// on a click or when Frames updates it.
class TaskFsmTest : public meta_test::MetaOwnersTest {
 protected:
  void SetUp() override {
    MetaOwnersTest::SetUp();
    meta_test::ClearRewardPops();
    UtilityHelper::SetUIModule(&uiModule);  // the home screens are asked of it
    fsm = std::make_unique<GameFramework::FsmManager>();
    // The lambda captures this fixture, so TearDown has to clear it before the manager it returns
    // is destroyed.
    ComFsmManager<TaskFsm>::managerSource = [this] { return static_cast<GameFramework::IFsmManager*>(fsm.get()); };
  }
  void TearDown() override {
    // The item goes first, while the manager that runs its machine still exists.
    item.reset();
    ComFsmManager<TaskFsm>::managerSource = nullptr;
    fsm.reset();
    GameFramework::TestResets::Run("UtilityHelper");
    MetaOwnersTest::TearDown();
  }
  // Advances the machines by n updates of a sixtieth of a second; checks that depend on a changed
  // counter need at least one.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) fsm->Update(1 / 60.f, 1 / 60.f);
  }
  // Replaces the shown item with a new one at page slot 0. The id must have a row in dicTask,
  // since the row is dereferenced unchecked.
  void Show(int id) {
    item = std::make_unique<RecordedItem>();
    const auto* row = ConfigMgr::Instance().dicTask.Find(id);
    item->SetData(0, TaskFactory::Instance().GetTaskItem(*row), true);
  }
  int ShownId() const { return item->taskBase->taskConfig->TaskID; }

  GameFramework::UIModule uiModule;
  std::unique_ptr<GameFramework::FsmManager> fsm;
  std::unique_ptr<RecordedItem> item;
};

// The click claims and swaps the task at once, without a frame in between. The click handler is
// then empty until the new stage is complete, so the same click cannot claim twice.
TEST_F(TaskFsmTest, AClaimPaysAndTheItemMovesOnToTheNextStageInPlace) {
  hub().SetCurLevelIndex(4);
  Show(101001);
  EXPECT_EQ(item->state, TaskState::WaitGet);
  ASSERT_TRUE(item->onClick);
  item->onClick();
  EXPECT_TRUE(tasks().IsClaimed(101001));
  EXPECT_EQ(ShownId(), 101002) << "the next stage took the claimed one's place";
  EXPECT_EQ(tasks().showItemList[0], 101002);
  EXPECT_FALSE(item->onClick);
  Frames(2);
  EXPECT_EQ(item->state, TaskState::Start) << "the next stage is not complete yet";
  // Level index 11 means ten levels passed, which completes 101002; one frame later the machine
  // notices.
  hub().SetCurLevelIndex(11);
  Frames(1);
  EXPECT_EQ(item->state, TaskState::WaitGet);
  EXPECT_EQ(tasks().waitGetTaskIds, std::vector<int>{101002});
}

// Waiting is checked again on each update: lowering the videos from 3 to 2 takes the stage back to
// Start and its id off the waiting list.
TEST_F(TaskFsmTest, AWaitingTaskWhoseCheckStopsPassingStartsAgainAndLeavesTheWaitingList) {
  tasks().SetVideoPlayTimes(3);
  Show(103001);
  EXPECT_EQ(item->state, TaskState::WaitGet);
  tasks().SetVideoPlayTimes(2);
  Frames(1);
  EXPECT_EQ(item->state, TaskState::Start);
  EXPECT_TRUE(tasks().waitGetTaskIds.empty());
}

TEST_F(TaskFsmTest, TheLastStageClaimedStaysLastOnThePage) {
  // Thirty videos complete the chain's last stage, which has no successor, so the item keeps its
  // id and ends in Com.
  tasks().SetVideoPlayTimes(30);
  Show(103003);
  ASSERT_TRUE(item->onClick);
  item->onClick();
  Frames(2);
  EXPECT_EQ(ShownId(), 103003);
  EXPECT_EQ(item->state, TaskState::Com);
  EXPECT_EQ(tasks().showItemList.back(), 103003);
  EXPECT_NE(std::find(tasks().alreadComOverTask.begin(), tasks().alreadComOverTask.end(), 103003),
            tasks().alreadComOverTask.end());
}

}  // namespace
