// The task counters, kinds, claims and list against the shipped task tables:
// what saves and raises the badge, how far a task shows, what a claim pays and
// in which order its pop-ups come, and which stage of each chain is listed.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "framework/settings/AppSetting.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/meta/skins/NewSkinData.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/meta/skins/NewSkinUIData.h"
#include "game/meta/rewards/TaskBase.h"
#include "tests/game/meta/rewards/MetaOwnersTest.h"
#include "tests/game/meta/rewards/RewardPops.h"

namespace {

using namespace Tolvane;
using TaskType = TaskConst::TaskType;

// The pending pop-ups outlive a fixture, so they are emptied here; one left by an earlier test
// would upset the checks on what opened.
class TaskControlTest : public meta_test::MetaOwnersTest {
 protected:
  void SetUp() override {
    MetaOwnersTest::SetUp();
    meta_test::ClearRewardPops();
  }
};

// Each counter is driven through three writes: its own value again, one below the first target,
// then the target itself. For videos with target 3 that is the current count, 2 and 3, which
// separates saving on a change from raising the badge on completion.
TEST_F(TaskControlTest, ACounterSavesAndRaisesTheBadgeOnlyWhenItChanges) {
  struct Case {
    const char* name;
    // Member pointers let one loop body run against three differently named setter and getter
    // pairs.
    void (TaskControl::*set)(int);
    int (TaskControl::*get)() const;
    int target;  // the first stage of the counter's chain
  };
  const Case cases[] = {
      {"videos", &TaskControl::SetVideoPlayTimes, &TaskControl::VideoPlayTimes, 3},
      {"sign-in days", &TaskControl::SetSignDays, &TaskControl::SignDays, 3},
      {"coins", &TaskControl::SetCurComulCoins, &TaskControl::CurComulCoins, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With the stored record and the collected badges gone, whatever turns up afterwards was
    // caused by the writes below.
    Forget("TaskManager");
    badges.clear();
    (tasks().*c.set)((tasks().*c.get)());
    EXPECT_FALSE(Saved("TaskManager")) << "the same value saves nothing";
    EXPECT_TRUE(badges.empty()) << "and sends nothing";

    (tasks().*c.set)(c.target - 1);
    EXPECT_TRUE(Saved("TaskManager"));
    EXPECT_TRUE(badges.empty()) << "the active stage is not complete yet";

    (tasks().*c.set)(c.target);
    // Exactly one message is expected, so the write of target - 1 must have sent none.
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_TRUE(badges[0]);
  }
}

// A lower rank is better, so progress is target over best rank, capped at 1: 50 / 100 gives 0.5,
// 50 / 1000 gives 0.05, and 50 / 20 would be 2.5 but shows 1. Completion means best <= target.
TEST_F(TaskControlTest, ARankTaskCountsTheBestRankReachedAgainstItsTarget) {
  struct Case {
    int best;
    float progress;
    bool complete;
  };
  for (const Case c : {Case{100, 0.5f, false}, Case{50, 1.f, true}, Case{20, 1.f, true}, Case{1000, 0.05f, false}}) {
    SCOPED_TRACE(c.best);
    // This setter overwrites the value even with a worse rank, which the last case relies on when
    // it goes from 20 to 1000. The call through RewardServices keeps the smaller one instead.
    tasks().SetMaxTopRank(c.best);
    auto task = TaskFactory::Instance().GetTaskItem(102, 50);
    ASSERT_NE(task, nullptr);
    EXPECT_FLOAT_EQ(task->taskProV(), c.progress);
    EXPECT_EQ(task->CheckTaskCom(), c.complete);
  }
}

// Kinds 100 to 112 are known whatever the target; 99 and 113 lie just outside and give null. A
// known kind whose target matches no row still gives a task, but with a null taskConfig.
TEST_F(TaskControlTest, TheFactoryKnowsTheThirteenKindsAndATargetWithoutARowPaysNothing) {
  EXPECT_EQ(TaskFactory::Instance().GetTaskItem(99, 5), nullptr);
  EXPECT_EQ(TaskFactory::Instance().GetTaskItem(113, 5), nullptr);
  for (int type = 100; type <= 112; ++type) EXPECT_NE(TaskFactory::Instance().GetTaskItem(type, 1), nullptr) << type;
  auto orphan = TaskFactory::Instance().GetTaskItem(103, 7);
  ASSERT_EQ(orphan->taskConfig, nullptr);
  // Claiming without a config must do nothing: no id is recorded as claimed and no pop-up opens.
  orphan->GetReward({});
  EXPECT_TRUE(tasks().CurGetTaskIds().empty());
  EXPECT_TRUE(rewards->opened.empty());
}

// Follows one claim through everything it touches: the order of its pop-ups, the coin and hint
// balances, the points, the claimed mark and the start of the points' flight.
TEST_F(TaskControlTest, ClaimingALevelTaskPaysCoinsAndAHintWithTheHintPoppedFirst) {
  hub().SetCurLevelIndex(4);  // three levels passed: the first level stage is complete
  // Balances are compared with what was held before, so the test does not depend on the starting
  // amounts.
  const int coins = hub().CurCoinNum();
  const int hints = props().Get(Tolvane::ItemType::TipItem)->curHaveNum();
  TaskBase* task = tasks().ActiveTask(101001);
  ASSERT_NE(task, nullptr);
  ASSERT_TRUE(task->CheckTaskCom());

  // The argument is the position the points fly from; its y of 2 is read back from
  // curArchiPointFlyStartPos at the end.
  task->GetReward({1, 2, 0});
  ASSERT_EQ(rewards->opened.size(), 1u) << "the last pushed pop-up opens first";
  EXPECT_EQ(rewards->opened[0].type, 3);
  EXPECT_EQ(rewards->opened[0].count, 1);
  meta_test::ShowNextRewardPop();  // the hint's pop-up closes
  ASSERT_EQ(rewards->opened.size(), 2u);
  EXPECT_EQ(rewards->opened[1].type, 0);
  EXPECT_EQ(rewards->opened[1].count, 50);
  EXPECT_TRUE(rewards->opened[0].fly && rewards->opened[1].fly) << "a task's points fly when its pop-ups close";
  meta_test::ShowNextRewardPop();
  EXPECT_EQ(rewards->opened.size(), 2u) << "nothing is left to show";

  EXPECT_EQ(hub().CurCoinNum(), coins + 50);
  EXPECT_EQ(props().Get(Tolvane::ItemType::TipItem)->curHaveNum(), hints + 1);
  EXPECT_EQ(tasks().ArchPointV(), 10);
  EXPECT_TRUE(tasks().IsClaimed(101001));
  EXPECT_EQ(tasks().curArchiPointFlyStartPos.y, 2);
}

// Kind 100 is the box reached by points. The total is set exactly to its target of 50 and must
// still be 50 after the claim, so a box neither spends points nor adds any.
TEST_F(TaskControlTest, AnAchievementBoxPaysItsRewardsWithoutPointsOrTheirFlight) {
  tasks().SetArchPointV(50);
  auto box = TaskFactory::Instance().GetTaskItem(100, 50);
  ASSERT_TRUE(box->CheckTaskCom());
  box->GetReward({});
  EXPECT_EQ(tasks().ArchPointV(), 50);
  ASSERT_FALSE(rewards->opened.empty());
  EXPECT_FALSE(rewards->opened[0].fly);
}

// Reward types and amounts are parallel lists. For type 7 the number is a skin id, and 0 stands
// for a random skin, which turns into coins when no coin skin is left to win.
TEST_F(TaskControlTest, ARandomSkinRewardBecomesCoinsOnceEveryCoinSkinIsOwned) {
  const int coins = ConfigMgr::Instance().settingConfig->taskSkinUnlockCoin;
  // The row is edited in the shared table, so both tasks fetched for target 10 below start from
  // the same rewards.
  auto* random = ConfigMgr::Instance().dicTask.FindMutable(108002);  // target 10: a random tube skin and coins
  random->taskRewardTypes = {7, 0};
  random->taskRewadNums = {0, 100};
  auto kept = TaskFactory::Instance().GetTaskItem(108, 10);
  ASSERT_TRUE(kept->CheckHaveSkinRewars());
  EXPECT_EQ(kept->taskConfig->taskRewardTypes[0], 7);

  // The flag has to be set before the next fetch, because the swap has already happened by the
  // time GetTaskItem returns: entry 0 goes from type 7, number 0 to type 0 with the configured
  // coin amount.
  skins->allCoinSkins = true;
  auto swapped = TaskFactory::Instance().GetTaskItem(108, 10);
  EXPECT_FALSE(swapped->CheckHaveSkinRewars());
  EXPECT_EQ(swapped->taskConfig->taskRewardTypes[0], 0);
  EXPECT_EQ(swapped->taskConfig->taskRewadNums[0], coins);
  // The random skin is already gone, so a second pass finds nothing to replace and reports false.
  EXPECT_FALSE(swapped->RefreshSkinReward()) << "at most one reward changes, once";

  // A reward naming one skin is never replaced.
  auto* row = ConfigMgr::Instance().dicTask.FindMutable(108001);
  row->taskRewardTypes = {7};
  row->taskRewadNums = {101};
  // The target is read from the row so that the lookup lands on the edited 108001. Its number 101
  // names a skin, so it stays type 7 even though allCoinSkins is still set.
  auto named = TaskFactory::Instance().GetTaskItem(108, row->TaskTarget);
  EXPECT_EQ(named->taskConfig->taskRewardTypes[0], 7);
  EXPECT_FALSE(named->CheckHaveSkinRewars());
}

// Task ids read as kind * 1000 + stage, so 103002 is the second stage of chain 103. Only the
// active stage of a chain is listed, and a complete one moves ahead of the kind order.
TEST_F(TaskControlTest, ThePageListsChainsInTheirOrderWithCompleteStagesFirstAndMovesOnAfterAClaim) {
  const auto& page = tasks().showItemList;
  ASSERT_GE(page.size(), 3u);
  EXPECT_EQ(page[0], 101001);
  EXPECT_EQ(page[1], 102001);
  EXPECT_TRUE(tasks().waitGetTaskIds.empty());

  tasks().SetVideoPlayTimes(3);  // the video chain's first stage completes
  // The page is looked at after a restart, which builds the list again from the saved counters.
  RestartOwners();
  EXPECT_EQ(tasks().showItemList.front(), 103001);
  EXPECT_EQ(tasks().waitGetTaskIds, std::vector<int>{103001});
  int tipped = 0;
  EXPECT_TRUE(tasks().CheckHaveNeedPopTipTask(tipped, false));

  tasks().ActiveTask(103001)->GetReward({});
  RestartOwners();
  // ActiveTask answers for a chain's current stage alone, so the claimed id now gives null and the
  // next one is found.
  EXPECT_EQ(tasks().ActiveTask(103001), nullptr);
  ASSERT_NE(tasks().ActiveTask(103002), nullptr) << "the next stage is the chain's active one";
  // Three videos finished stage one but not stage two, so nothing is left to tip.
  EXPECT_FALSE(tasks().CheckHaveNeedPopTipTask());

  std::unique_ptr<TaskBase> next;
  bool noNext = true;
  const int at = 0;
  // RefreshNextTask puts the following stage into the page slot it is given, hands the task out
  // through next and tells through noNext whether the chain has ended. Here slot 0 goes from
  // 101001 to 101002.
  EXPECT_TRUE(tasks().RefreshNextTask(101001, at, next, noNext));
  EXPECT_FALSE(noNext);
  EXPECT_EQ(tasks().showItemList[at], 101002);
  // 101005 has no successor: the call returns false and noNext turns true.
  EXPECT_FALSE(tasks().RefreshNextTask(101005, at, next, noNext));
  EXPECT_TRUE(noNext) << "the chain's last stage has no next one";
}

// Other code reports progress through RewardServices, so this checks that the calls land in the
// same TaskControl that tasks() gives.
TEST_F(TaskControlTest, TheSettleStepsReachTheCountersThroughTheRewardsFace) {
  RewardServices()->AddVideoPlayTimes();
  RewardServices()->AddComSpecialLvNum();
  RewardServices()->SetMaxTopRank(700);
  // 900 is worse than the 700 already held and must be ignored.
  RewardServices()->SetMaxTopRank(900);
  EXPECT_EQ(tasks().VideoPlayTimes(), 1);
  EXPECT_EQ(tasks().ComSpecialLvNum(), 1);
  EXPECT_EQ(tasks().MaxTopRank(), 700) << "the best rank is the smallest";
  hub().SetCurLevelIndex(4);
  // Level index 4 completes 101001, whose id is returned as the one to tip. AddHaveComTipTask
  // marks it, after which it may not come back.
  EXPECT_EQ(RewardServices()->CheckHaveNeedPopTipTask(), 101001);
  RewardServices()->AddHaveComTipTask(101001);
  EXPECT_NE(RewardServices()->CheckHaveNeedPopTipTask(), 101001) << "a tipped task is tipped once";
}

// Asking for the badge has a side effect: it marks the waiting task as tipped. The order of the
// calls matters, since the tip check returns 0 only because CheckTaskBadge ran first.
TEST_F(TaskControlTest, TheHomeBadgeShowsAWaitingTaskAndTipsItOnce) {
  EXPECT_FALSE(RewardServices()->CheckTaskBadge());
  tasks().SetVideoPlayTimes(3);
  EXPECT_TRUE(RewardServices()->CheckTaskBadge());
  EXPECT_EQ(RewardServices()->CheckHaveNeedPopTipTask(), 0) << "the badge marked it tipped";
  EXPECT_TRUE(RewardServices()->CheckTaskBadge()) << "the badge stays while the task waits";
}

// The ball home (flow 4601) lists its own task table; a won level's tubes
// count cleared tubes and unlock their foods, which advance their chains.
TEST_F(TaskControlTest, TheBallHomeRunsItsOwnTableWhereClearedTubesAndTheirFoodsCount) {
  // The flow has to be set before ClassifyTaskConfig, which fills dicTask for the current home;
  // the equal row counts below check that the stick table was taken.
  GameFramework::AppSetting::SetProcessFlow(4601);
  auto& cfg = ConfigMgr::Instance();
  cfg.ClassifyTaskConfig();
  ASSERT_EQ(cfg.dicTask.Count(), cfg.dicTaskStick.Count());
  ASSERT_NE(cfg.dicTask.Find(110001), nullptr);
  // The skin data managers are registered before the owners restart, and OnInit follows, so the
  // food unlocks have a record to go into.
  RegisterSkinDataManagers();
  RegisterSkinUIDataManagers();
  // The game starts the skin holder before the titles, which read it.
  ProcessControl::I()->curProcessData.isOpenPlayerInfo = false;
  RestartOwners();
  NewSkinUIControl::I()->OnInit();
  const auto& page = tasks().showItemList;
  for (int id : {110001, 111001}) EXPECT_NE(std::find(page.begin(), page.end(), id), page.end()) << id;
  // Dividing by 1000 drops the stage and leaves the kind: 106001 / 1000 = 106.
  for (int id : page) EXPECT_NE(id / 1000, 106) << "no treasure chain on the ball home";

  const int stick = cfg.dicTask.Find(110001)->TaskTarget;
  const int food = cfg.dicTask.Find(111001)->TaskTarget;
  // Four different foods are unlocked below, so a first target above 4 would make the later check
  // fail for a reason that lies in the table.
  ASSERT_LE(food, 4);
  // Each string is one cleared tube with its foods parted by slashes. Three strings count three
  // tubes, while 3, 7, 7, 9, 12 leave four distinct foods because the second 7 is already
  // unlocked.
  rewards->UnlockLevelFoods({"3/7", "7/9", "12"});
  EXPECT_EQ(tasks().ComStickNum(), 3);
  EXPECT_EQ(*NewSkinUIControl::I()->UnlockFoods(), (std::vector<int>{3, 7, 9, 12}));
  EXPECT_TRUE(tasks().ActiveTask(111001)->CheckTaskCom()) << "four foods reach the first food stage";
  EXPECT_EQ(tasks().ActiveTask(110001)->CheckTaskCom(), stick <= 3);
  // As many tubes as the target holds are added on top of the earlier 3, so the tube stage is
  // complete whatever the table says. All of them carry food 3, so the food list stays at four.
  rewards->UnlockLevelFoods(std::vector<std::string>(static_cast<size_t>(stick), "3"));
  EXPECT_TRUE(tasks().ActiveTask(110001)->CheckTaskCom());
  EXPECT_EQ(NewSkinUIControl::I()->UnlockFoods()->size(), 4u) << "a food is unlocked once";
  NewSkinUIControl::I()->OnDispose();
}

// Sets the row's points just below and then exactly at the threshold: a claim worth 9 leaves rank
// 150 alone, one worth 10 lowers it.
TEST_F(TaskControlTest, AClaimWorthTenPointsDropsTheAchievementRankAndANineNever) {
  ProcessControl::I()->curProcessData.isOpenArchRank = true;
  tasks().SetCurArchievePlayerRank(150);
  auto* row = ConfigMgr::Instance().dicTask.FindMutable(103001);
  ASSERT_NE(row, nullptr);
  // The points are written into the table before the claim, which then pays this value in place of
  // the shipped one.
  row->TaskPointV = 9;
  tasks().SetVideoPlayTimes(3);
  tasks().ActiveTask(103001)->GetReward({});
  EXPECT_EQ(tasks().CurArchievePlayerRank(), 150);
  row = ConfigMgr::Instance().dicTask.FindMutable(101001);
  row->TaskPointV = 10;
  hub().SetCurLevelIndex(4);
  tasks().ActiveTask(101001)->GetReward({});
  // The drop is drawn at random, so only its direction can be checked.
  EXPECT_LT(tasks().CurArchievePlayerRank(), 150);
}

TEST_F(TaskControlTest, ThePointBarAndTheAchievementRankDropFollowTheirTables) {
  tasks().SetAchiBoxStartIndex(2);  // boxes 50, 100, 150, ...: the first shown is 150
  tasks().SetArchPointV(125);
  EXPECT_FLOAT_EQ(tasks().archPointVPro(), 0.125f);

  struct Case {
    int rank, low, high;
  };
  // Each rank falls into a table band with an inclusive range: 150 drops by 2 to 5, 100 by 1 to 3,
  // 5000 by 8 to 20. Thirty draws per rank give a value outside the range a fair chance to show.
  for (const Case c : {Case{150, 2, 5}, Case{100, 1, 3}, Case{5000, 8, 20}}) {
    tasks().SetCurArchievePlayerRank(c.rank);
    for (int i = 0; i < 30; ++i) {
      int ratio = 0, scale = 0;
      const int drop = tasks().GetRandomRankDownNum(ratio, scale);
      EXPECT_GE(drop, c.low) << c.rank;
      EXPECT_LE(drop, c.high) << c.rank;
    }
  }
  // From rank 2 a drop of 1 gives 2 - 1 = 1, and a larger one would reach 0 or less and is held at
  // 1, so the result is the same whatever is drawn.
  tasks().SetCurArchievePlayerRank(2);
  int ratio = 0, scale = 0;
  tasks().UpdateCurArChieveRank(ratio, scale);
  EXPECT_EQ(tasks().CurArchievePlayerRank(), 1) << "a drop as large as the rank gives first place, never 0";
}

// Without a record, the coin total and best rank start from what the player already holds. A
// record that cannot be read falls back to defaults.
TEST_F(TaskControlTest, ANewPlayerStartsFromTheCoinsAndRankHeldAndADamagedRecordIsKeptAside) {
  EXPECT_EQ(tasks().CurComulCoins(), hub().CurCoinNum());
  EXPECT_EQ(tasks().MaxTopRank(), ranks().CurPlayerRank());
  EXPECT_EQ(tasks().CurArchievePlayerRank(), 2000) << "the largest bound of the achievement rank table";

  // The text has a word where a number belongs and lacks its closing brace, so it does not parse.
  WriteSaved("TaskManager", "{\"archPointV\":\"lots\"");
  RestartOwners(false);
  EXPECT_EQ(tasks().ArchPointV(), 0);
  // The changed counter causes a save, and by then the unreadable file must have been copied or
  // moved to the .damaged name.
  tasks().SetVideoPlayTimes(1);
  EXPECT_TRUE(std::filesystem::exists(SaveFile("TaskManager") + ".damaged"));
}

TEST_F(TaskControlTest, WithAchievementsOffNothingIsListedOrSaved) {
  // The switch goes off before the restart, because the list is built while the owners start.
  ProcessControl::I()->curProcessData.isOpenArchieve = false;
  Forget("TaskManager");
  RestartOwners();
  EXPECT_TRUE(tasks().showItemList.empty());
  // Five videos are past the first target of 3. The counter still moves in memory, but nothing is
  // written and no task counts as complete.
  tasks().SetVideoPlayTimes(5);
  EXPECT_EQ(tasks().VideoPlayTimes(), 5);
  EXPECT_FALSE(Saved("TaskManager"));
  EXPECT_FALSE(tasks().CheckHaveComTask(TaskType::VideoPlayTask));
}

}  // namespace
