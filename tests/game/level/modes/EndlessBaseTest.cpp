/*
 * Tests the untimed endless run: which incoming tube is delivered next, how the next level row is
 * picked from the pools, how a delivery is undone, and when a record is announced. The tests write
 * the run's state directly through Run() and then make a single move. A delivery takes a tube from
 * the pending list; with that list empty, it first picks a new row and moves the run level on.
 */
#include "tests/game/level/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

class EndlessBaseTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    // The switch is set before StartModes, so the modes start with endless play already at 2.
    modeSwitches->endless = 2;
    StartModes();
    mode = EndlessLevelControl::I();
  }
  // Replaces the shipped rows with the given ones, at four units a tube. ClassifyLevels runs once
  // at the end, when every row is in the table.
  void Rows(const std::vector<std::pair<int, std::vector<std::string>>>& rows) {
    mode->dicLevel.Clear();
    for (const auto& [id, waters] : rows) {
      LevelConfig row;
      row.id = id;
      row.cupWaterNum = 4;
      row.waters = waters;
      mode->dicLevel.Add(row);
    }
    mode->ClassifyLevels();
  }
  EndlessLevelControl* mode = nullptr;
};

struct DeliveryCase {
  const char* name;
  std::vector<std::string> board;
  std::vector<std::string> pending;
  std::string delivered;
};

class IncomingTubeTest : public EndlessBaseTest, public ::testing::WithParamInterface<DeliveryCase> {};

// The chosen tube leaves the pending list wherever it stood, so the list is one shorter in every
// case.
TEST_P(IncomingTubeTest, TheTubeThatGivesAMoveIsDelivered) {
  const auto& c = GetParam();
  auto& b = Board(c.board);
  (void)b;
  mode->NextLevelDatas() = c.pending;
  mode->Run().nextLevelCupInitNum = static_cast<int>(c.pending.size());
  EXPECT_EQ(mode->GetNextLevelData(), c.delivered);
  EXPECT_EQ(mode->NextLevelDatas().size(), c.pending.size() - 1);
}

// With four units a tube, "5/2" has room for two, so the two 2s on top of "1/2/2" fit and that
// tube is delivered ahead of the head. "5/1/2" has room for one only, so the run doesn't fit and
// the head "3/4" goes out. An empty tube accepts anything, so the head is taken there too.
INSTANTIATE_TEST_SUITE_P(
    Board, IncomingTubeTest,
    ::testing::Values(DeliveryCase{"AnEmptyTubeTakesTheHead", {"1/2/3", "#"}, {"3/4", "1/2/2"}, "3/4"},
                      DeliveryCase{"ARoomForTheTopRun", {"5/2", "3/3/1"}, {"3/4", "1/2/2"}, "1/2/2"},
                      DeliveryCase{"TooLittleRoomTakesTheHead", {"5/1/2", "3/3/1"}, {"3/4", "1/2/2"}, "3/4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndlessBaseTest, LeavingTheRunEmptiesTheBoardsIncomingTubes) {
  struct CountingBoard : CoreLevelBoard {
    int cleared = 0;
    void ClearInComingCups() override { ++cleared; }
  } board;
  hub().board = &board;
  mode->ExitModel(true, false);
  EXPECT_EQ(board.cleared, 1);
  // The board is a local of this test, so the hub lets go of it before it is destroyed.
  hub().board = nullptr;
}

TEST_F(EndlessBaseTest, UndoingTheFirstTubeOfAFreshLevelUndoesThePick) {
  Rows({{1, {"1/1/2/2", "2/2/1/1", "#"}}, {2, {"3/3/4/4", "4/4/3/3", "#"}}, {3, {"5/5/6/6", "6/6/5/5", "#"}}});
  // The empty tube makes each delivery take the head of the list.
  Board({"7/7/7", "#"});
  mode->colourUnlockList.clear();  // the shipped colour rules would pass over row 2
  mode->Run().curUseLevels = {2, 3};
  mode->Run().curUseLevelIndex = 1;
  mode->Run().curAlreadyUseLevelIndex = {};
  mode->Run().curVirtualLevelIndex = 1;
  // Nothing is pending, so this call picks row 2 from the front of the pool and raises the run
  // level from 1 to 2 before it delivers.
  const std::string first = mode->GetNextLevelData();
  EXPECT_EQ(mode->CurUseLevelIndex(), 2);
  EXPECT_EQ(mode->CurVirtualLevelIndex(), 2);
  const std::string second = mode->GetNextLevelData();
  mode->RevocaData(second);  // a later tube only goes back to the head
  EXPECT_EQ(mode->NextLevelDatas().front(), second);
  // Giving back the row's first tube reverses all of that: the run level is 1 again, row 2 returns
  // to the front of the pool and its other tubes leave the pending list.
  mode->RevocaData(first);
  EXPECT_EQ(mode->CurVirtualLevelIndex(), 1);
  EXPECT_EQ(mode->CurUseLevels().front(), 2);
  EXPECT_TRUE(mode->NextLevelDatas().empty());
  EXPECT_EQ(mode->CurUseLevelIndex(), 0);  // one earlier level only
  EXPECT_EQ(mode->CurAlreadyUseLevelIndex(), std::vector<int>{1});
}

TEST_F(EndlessBaseTest, AColourRuleKeepsLevelsWithTheLockedColourBack) {
  Rows({{1, {"1/2/3/4"}}, {2, {"1/2/3/6"}}, {3, {"5/5/5/5"}}, {4, {"7/1/1/1"}}});
  // Each pair is a run level and the colour held back until then. Level 9 lies below both 12 and
  // 30, so row 3 with colour 5 and row 4 with colour 7 are passed over.
  mode->colourUnlockList = {{12, 5}, {30, 7}};  // the rules "12_5" and "30_7"
  mode->Run().curVirtualLevelIndex = 8;  // the next level is number 9
  mode->Run().curUseLevels = {1, 2, 3};
  mode->Run().curUseFifLevels = {4};
  mode->NextLevelDatas().clear();
  mode->RefreshNextLevelData();
  EXPECT_EQ(mode->CurUseLevelIndex(), 2);  // entries 0 and 1 both lack colour 5: position 1
}

TEST_F(EndlessBaseTest, TheRecordBreakIsSentOncePerRunAndNeverInAFirstRun) {
  int breaks = 0;
  auto handler = GameFramework::MsgDispatcher::EventHandler([&](const GameFramework::ArgList&) { ++breaks; });
  GameFramework::MsgDispatcher::AddEventListener("BreakRecord", handler);
  for (int i = 0; i < 3; ++i) mode->AddComCupNum(1);
  EXPECT_EQ(breaks, 0);
  // With a record of 2 and the count back at 0, four additions reach 4. The count stays past the
  // record after the break, yet only one message is sent.
  mode->SetMaxComCupNum(2);
  mode->SetCulComCupNum(0);
  mode->nextIsMaxSign = 0;
  for (int i = 0; i < 4; ++i) mode->AddComCupNum(1);
  EXPECT_EQ(breaks, 1);
  // The handler refers to the local counter, so it is removed before the test returns.
  GameFramework::MsgDispatcher::RemoveEventListener("BreakRecord", handler);
}

}  // namespace
}  // namespace modes_test
