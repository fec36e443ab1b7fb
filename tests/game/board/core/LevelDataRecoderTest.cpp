/*
 * Exercises the record that holds a level's layers: pours, undos, completion, quick pass, tube
 * edits and restarts. Each tube is a list from bottom to top, so the last number is the layer on
 * top. Tests load a board, which also becomes the origin for a restart, change it through the
 * record and compare the whole board afterwards. The fake host supplies capacity, modes and saved
 * steps and receives the record's notices, so its fields have to be set before the call that
 * depends on them.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "game/board/core/LevelDataRecoder.h"
#include "tests/game/board/core/BoardTestHost.h"

namespace {

using Tolvane::CupDatas;
using Tolvane::CupItemData;
using Tolvane::LevelDataRecoder;

class LevelDataRecoderTest : public ::testing::Test {
 protected:
  // Sets the current board and then stores it as the origin, in that order, so a restart has this
  // board to return to.
  void Load(const CupDatas& board) {
    record.UpdateLevelDatas(board);
    record.RecordOriginLevelDatas(true);
  }
  // Declared before the record, which takes its address. Members are built in this order and
  // destroyed in reverse.
  boardtest::FakeHost host;
  LevelDataRecoder record{&host};
};

struct CompletionCase {
  const char* name;
  CupDatas board;
  int capacity;
  bool complete;
};
// Lets the test framework print a case by its name instead of dumping its bytes.
void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }

class CompletionTest : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(CompletionTest, RefreshLevelCom) {
  const auto& c = GetParam();
  boardtest::FakeHost host;
  // Completion depends on the tube capacity, so each case sets it on its own host before the board
  // is judged.
  host.capacity = c.capacity;
  LevelDataRecoder record(&host);
  record.UpdateLevelDatas(c.board);
  record.RefreshLevelCom();
  EXPECT_EQ(record.levelCom(), c.complete);
}

// A board is complete when every tube is either empty or holds exactly its capacity in one colour.
// Three layers and one layer of the same colour are not enough: they still have to be joined.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompletionTest,
    ::testing::Values(CompletionCase{"EmptyAndFull", {{1, 1, 1, 1}, {}, {2, 2, 2, 2}}, 4, true},
                      // How many tubes share a colour does not matter.
                      CompletionCase{"TwoTubesOneColour", {{1, 1, 1, 1}, {1, 1, 1, 1}}, 4, true},
                      CompletionCase{"RightLengthMixed", {{1, 1, 2, 1}, {}}, 4, false},
                      CompletionCase{"OneColourShort", {{1, 1, 1}, {1}}, 4, false},
                      CompletionCase{"CapacityFive", {{3, 3, 3, 3, 3}, {}}, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDataRecoderTest, PourAndUndoOnTheRecord) {
  Load({{1, 2, 2}, {3}, {2}});
  // The arguments are source, target, layer count, colour and the pour kind. Kind 0 takes the
  // layers from the top, the end of the list.
  record.PushWater(0, 2, 2, 2, 0);
  EXPECT_EQ(record.curCupDatas(), (CupDatas{{1}, {3}, {2, 2, 2}}));
  record.RevocaWater(0, 2, 2, 2, 0, true);
  EXPECT_EQ(record.curCupDatas(), (CupDatas{{1, 2, 2}, {3}, {2}}));
}

TEST_F(LevelDataRecoderTest, TapPourTakesFromBottomAndUndoPutsBack) {
  Load({{4, 4, 1}, {2}, {3}});
  // Kind 1 takes the two 4s from the bottom of the source and puts them on top of the target. The
  // record doesn't compare colours: they land on a 3.
  record.PushWater(0, 2, 2, 4, 1);
  EXPECT_EQ(record.curCupDatas(), (CupDatas{{1}, {2}, {3, 4, 4}}));
  // The undo needs the same kind as the pour, or the layers would return to the top instead of the
  // bottom.
  record.RevocaWater(0, 2, 2, 4, 1, true);
  EXPECT_EQ(record.curCupDatas(), (CupDatas{{4, 4, 1}, {2}, {3}}));
}

TEST_F(LevelDataRecoderTest, CompletingPourStoresTheTubeAndStaysComplete) {
  Load({{1, 1, 1}, {1}, {}});
  // The pour itself tests for completion, without a separate refresh. It brings tube 0 to four
  // layers and reports that tube to the host.
  record.PushWater(1, 0, 1, 1, 0);
  EXPECT_TRUE(record.levelCom());
  EXPECT_EQ(host.lastComCup, 0);
  record.RevocaWater(1, 0, 1, 1, 0, true);
  EXPECT_TRUE(record.levelCom()) << "an undo does not clear it";
  record.ClearCupDatas();
  EXPECT_FALSE(record.levelCom());
}

TEST_F(LevelDataRecoderTest, QuickPassStartsOnFirstChangeWithOneMixedTubeAndSkipsCompletion) {
  host.quickPassOpen = true;
  Load({{1, 2}, {2, 1}, {1, 1, 1}, {2, 2, 2}});
  record.PushWater(0, 3, 1, 2, 0);  // tube 0 now [1]: one mixed tube left
  EXPECT_TRUE(host.quickPassRunning);
  EXPECT_EQ(host.quickPassStarts, 1);
  // Leaves no mixed tube at all, which would again qualify for a start. The host already reports
  // quick pass as running.
  record.PushWater(1, 2, 1, 1, 0);
  // A pour of zero layers moves nothing but still counts as a change, so it tries the start once
  // more.
  record.PushWater(0, 2, 0, 1, 0);
  EXPECT_EQ(host.quickPassStarts, 1) << "started once";
}

TEST_F(LevelDataRecoderTest, QuickPassStartingChangeIsNotTestedForCompletion) {
  host.quickPassOpen = true;
  Load({{1, 1, 1}, {1}, {}});
  // The board is finished by this pour, yet the same change starts quick pass, and that takes the
  // place of the completion test.
  record.PushWater(1, 0, 1, 1, 0);
  EXPECT_TRUE(host.quickPassRunning);
  EXPECT_FALSE(record.levelCom());
  record.PushWater(2, 0, 0, 1, 0);  // the next change is tested
  EXPECT_TRUE(record.levelCom());
}

TEST_F(LevelDataRecoderTest, QuickPassNeverOnLevelOneNorInTimedEndless) {
  // Neither tube is mixed, so only the level number and the mode can refuse here. The host's quick
  // pass switch is left off, and the check still says yes at the end.
  Load({{1}, {2}});
  host.levelIndex = 1;
  EXPECT_FALSE(record.CheckCanPassLevelCom());
  host.levelIndex = 3;
  host.endlessTime = true;
  EXPECT_FALSE(record.CheckCanPassLevelCom());
  record.RefreshLevelCom();
  EXPECT_FALSE(record.levelCom()) << "timed endless is never complete";
  host.endlessTime = false;
  EXPECT_TRUE(record.CheckCanPassLevelCom());
}

TEST_F(LevelDataRecoderTest, TubeStateFlags) {
  // An empty tube counts as complete but not as filled. A full tube of one colour is both, while a
  // mixed or short one is neither.
  Load({{}, {1, 1, 1, 1}, {1, 2, 1, 1}, {1, 1}});
  struct Row {
    int tube;
    bool isCom;
    bool isFill;
  };
  for (const Row row : {Row{0, true, false}, Row{1, true, true}, Row{2, false, false}, Row{3, false, false}}) {
    CupItemData tube;
    // The index is all the tube needs to bring, because its layers are read from the record.
    tube.index = row.tube;
    record.RefreshCupState(tube);
    EXPECT_EQ(tube.isCom, row.isCom) << row.tube;
    EXPECT_EQ(tube.isFillCom, row.isFill) << row.tube;
  }
  // Four tubes were refreshed, but only the full one is reported to the host.
  EXPECT_EQ(host.filledCups, 1);
}

TEST_F(LevelDataRecoderTest, RunsAtTopAndBottom) {
  Load({{2, 2, 7, 5, 5, 5}});
  std::vector<int> indices;
  // The run is counted from the top downwards, so the indices descend: 5, 4, 3.
  EXPECT_EQ(record.CurCanPushNum(0, true, &indices), 3);
  EXPECT_EQ(indices, (std::vector<int>{5, 4, 3}));
  // From the bottom the indices ascend, and the colour of the run is returned instead of its
  // length.
  EXPECT_EQ(record.GetPareOperateColorID(0, false, &indices), 2);
  EXPECT_EQ(indices, (std::vector<int>{0, 1}));
  // Tube 1 doesn't exist. The list still holds two entries from the call before and must come back
  // empty.
  EXPECT_EQ(record.CurCanPushNum(1, true, &indices), 0);
  EXPECT_TRUE(indices.empty());
}

TEST_F(LevelDataRecoderTest, RemoveAndInsertShiftTubes) {
  Load({{1}, {2}, {3}, {4}, {5}, {6}});
  record.RemoveCupData(3);
  EXPECT_EQ(record.curCupDatas(), (CupDatas{{1}, {2}, {3}, {5}, {6}}));
  // An index past the end removes nothing.
  record.RemoveCupData(9);
  // The part that isn't a number is dropped, so "7/x/8" becomes {7, 8}, and the tubes from index 1
  // on move up by one.
  record.InsertCupData(1, "7/x/8");
  EXPECT_EQ(record.curCupDatas(), (CupDatas{{1}, {7, 8}, {2}, {3}, {5}, {6}}));
  // An index past the end appends the tube, and "#" stands for an empty one.
  record.InsertCupData(40, "#");
  EXPECT_EQ(record.curCupDatas().size(), 7u);
  EXPECT_EQ(record.GetCupDataStr(1), "7/8");
  EXPECT_EQ(record.GetCupDataStr(6), "#");
}

TEST_F(LevelDataRecoderTest, RestartReturnsToOrigin) {
  Load({{1, 2}, {2}, {}});
  // Changes the current board but not the origin stored by Load.
  record.PushWater(0, 1, 1, 2, 0);
  record.Restart();
  EXPECT_EQ(record.curCupDatas(), (CupDatas{{1, 2}, {2}, {}}));
}

TEST_F(LevelDataRecoderTest, RestartOfResumedBoardTakesBackStepsUpToTheDamagedOne) {
  boardtest::LogCapture log;
  host.resumed = true;
  // Board after four pours; the third-newest record has a bad target index.
  Load({{1}, {2, 2}, {1, 1, 1}, {}});
  // Steps are undone from the newest back. The last moves a 1 from tube 2 to tube 1, the one
  // before moves another to tube 0, and then target 9 ends the walk. The oldest step is not
  // reached.
  host.steps = {"0_1_1_9_0_4_0", "0_9_1_2_0_4_0", "0_2_1_1_0_4_0", "1_2_1_1_0_4_0"};
  record.Restart();
  EXPECT_EQ(record.curCupDatas(), (CupDatas{{1, 1}, {2, 2, 1}, {1}, {}}));
  // The board the walk arrives at also becomes the new origin.
  EXPECT_EQ(record.originCupDatas(), record.curCupDatas());
  EXPECT_TRUE(log.Has("ReadOneCupStep Error：收水管子索引解析出错：9"));
  EXPECT_TRUE(log.Has("Restart:撤回所有！！！"));
}

// The steps the pours write are the ones a resumed board's restart reads back.
TEST_F(LevelDataRecoderTest, RecordedStepsLeadARestartBackToTheStart) {
  host.resumed = true;
  Load({{1, 2, 2}, {2}, {}});
  Tolvane::CupStepRecord first{0, 1, 2, 2, 0, 4, 0};
  Tolvane::CupStepRecord second{0, 2, 1, 1, 0, 4, 0};
  // Besides writing the step as text, this carries out the pour and returns the step's position in
  // the list. It writes into the host's own list, which the restart reads later.
  EXPECT_EQ(record.RecodeCupStep(host.steps, first), 0);
  EXPECT_EQ(record.RecodeCupStep(host.steps, second), 1);
  EXPECT_EQ(record.curCupDatas(), (CupDatas{{}, {2, 2, 2}, {1}}));
  EXPECT_EQ(host.steps, (std::vector<std::string>{"0_1_2_2_0_4_0", "0_2_1_1_0_4_0"}));
  // The newest step must go first: the 1 has to be back in tube 0 before the two 2s can return on
  // top of it.
  record.Restart();
  EXPECT_EQ(record.curCupDatas(), (CupDatas{{1, 2, 2}, {2}, {}}));
}

TEST_F(LevelDataRecoderTest, StepThatDoesNotMatchTheBoardStopsTheWalk) {
  boardtest::LogCapture log;
  // Lipstick mode makes a restart walk the saved steps too, without the resumed flag.
  host.lipstick = true;
  Load({{1}, {2, 2}, {}});
  host.steps = {"0_1_1_1_0_4_0", "0_1_3_2_0_4_0"};  // tube 1 holds only two 2s
  record.Restart();
  EXPECT_EQ(record.curCupDatas(), (CupDatas{{1}, {2, 2}, {}}));
  EXPECT_TRUE(log.Has("ReadOneCupStep Error：操作水量解析出错：3"));
}

TEST_F(LevelDataRecoderTest, DisabledRecordChangesNothing) {
  Load({{1, 2}, {}});
  // Switched off only after loading, so there is a board that the calls below could change.
  host.disabled = true;
  record.PushWater(0, 1, 1, 2, 0);
  record.ClearCupDatas();
  record.AddCupData(4);
  // While the record is disabled its reads answer as if there were nothing: null, 0 and false.
  EXPECT_EQ(record.GetCupData(0), nullptr);
  EXPECT_EQ(record.GetCurWaterNum(0), 0);
  EXPECT_FALSE(record.CheckIsPure(1));
  host.disabled = false;
  EXPECT_EQ(record.curCupDatas(), (CupDatas{{1, 2}, {}}));
}

TEST_F(LevelDataRecoderTest, OutOfRangeIndicesAreIgnored) {
  Load({{1}, {}});
  record.PushWater(5, 1, 1, 1, 0);  // missing source: nothing taken, layer still lands
  EXPECT_EQ(record.curCupDatas()[1], std::vector<int>{1});
  record.PushWater(0, 7, 1, 1, 0);  // target past the end: nothing lands
  EXPECT_EQ(record.curCupDatas().size(), 2u);
  record.AddCupData(-1, 0, 3);
  record.RemoveCupData(-2);
  EXPECT_EQ(record.curCupDatas().size(), 2u);
}

TEST_F(LevelDataRecoderTest, SyncSkipsFinishedTubesUnlessForced) {
  Load({{1, 1, 1, 1}});
  CupItemData tube;
  tube.index = 0;
  tube.isCom = true;
  int synced = 0;
  // Counts the calls. The first sync is skipped because the tube is marked complete, and the
  // second is forced.
  auto sink = [&](const std::vector<int>&) { ++synced; };
  record.SyncCupData(tube, false, sink);
  record.SyncCupData(tube, true, sink);
  EXPECT_EQ(synced, 1);
  // Writes the given layers into the record even though the tube is still marked complete.
  record.SyncCupDataToList(tube, {3, 3});
  EXPECT_EQ(record.curCupDatas()[0], (std::vector<int>{3, 3}));
}

TEST_F(LevelDataRecoderTest, RandomTapNeedsTwoOpenTubes) {
  Load({{1, 2}, {1, 1, 1, 1}, {}, {2, 1}});
  // Stands in for the random pick and always takes the first candidate, which makes the result
  // predictable.
  auto first = [](int) { return 0; };
  EXPECT_EQ(record.RandomClickTwoCup({4, 4, 4, 4}, false, first), 0);  // source: first open tube
  EXPECT_EQ(record.RandomClickTwoCup({4, 4, 4, 4}, true, first), 2);   // target: the empty tube
  // With the full tube left out a single open tube remains. That can't make a pair, so the result
  // is empty.
  Load({{1, 2}, {1, 1, 1, 1}});
  EXPECT_FALSE(record.RandomClickTwoCup({4, 4}, false, first).has_value());
}

}  // namespace
