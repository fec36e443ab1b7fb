/*
 * Covers the undo steps: how a pour becomes a string, how saved strings are read back, corrected
 * or dropped, and what undoing does to the board, the step count and the held count. A step has
 * seven fields joined by underscores: source tube, target tube, amount, colour, push type, tube
 * capacity and kind. Undo works from the last string of the list, so most tests either pour or
 * call RestoreSteps first and then press the booster.
 */
#include "game/board/core/CupStepRecord.h"
#include "tests/game/level/LevelTestSupport.h"

namespace level_test {
namespace {

class UndoStepTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    hub().SetCurLevelIndex(10);
    props().OnLevelStart();
    hub().SetCurLevelModelType(LevelModelType::NormalModel);
  }
  RevoItemControl& undo() { return *props().revo; }
};

TEST_F(UndoStepTest, EveryPourIsRecordedAsSevenFieldsAndUndoneInTheBoardRecord) {
  auto& b = Board({"1/1", "2/3", "2", "4/5/5", "#"}, 4);
  hub().curStep = 10;
  // The refused pour must cost nothing: curStep goes from 10 to 9 over both attempts.
  ASSERT_TRUE(b.Pour(3, 0) == false);  // 5 onto 1: refused
  ASSERT_TRUE(b.Pour(3, 4));
  // Both 5s on top of tube 3 move together, hence amount 2, colour 5.
  EXPECT_EQ(undo().cupStepRecoder().back(), "3_4_2_5_0_4_0");
  EXPECT_EQ(hub().curStep, 9);
  undo().SetCurHaveNum(1);
  undo().Use(1, true);
  EXPECT_TRUE(undo().cupStepRecoder().empty());
  EXPECT_EQ(b.Recoder().curCupDatas()[3], (std::vector<int>{4, 5, 5}));
  EXPECT_TRUE(b.Recoder().curCupDatas()[4].empty());
  EXPECT_EQ(hub().curStep, 10);
  EXPECT_FALSE(undo().isUsing);
}

TEST_F(UndoStepTest, SavedStepStringsOfEveryKindRoundTrip) {
  Board({"1/1", "2", "#", "#", "#", "#"}, 5);
  struct Case {
    int source, target, amount, colour;
    PushWaterType type;
    int kind;
    const char* text;
  };
  // The sixth field is 5 in each text though it isn't passed to RecodeCupStep: it comes from the
  // board built with capacity 5.
  const Case cases[] = {
      {3, 0, 2, 5, PushWaterType::NormalPush, 0, "3_0_2_5_0_5_0"},
      {1, 4, 1, 2, PushWaterType::TapPush, 0, "1_4_1_2_1_5_0"},
      {2, 5, 3, 7, PushWaterType::NormalPush, 1, "2_5_3_7_0_5_1"},
      {0, 1, 4, 9, PushWaterType::NormalPush, 2, "0_1_4_9_0_5_2"},
  };
  for (const auto& c : cases) {
    undo().ClearSteps();
    undo().RecodeCupStep(c.source, c.target, c.amount, c.colour, c.type, c.kind);
    const std::string text = undo().cupStepRecoder().back();
    EXPECT_EQ(text, c.text);
    CupStepRecord r;
    // The 6 matches the six tubes of this board; the highest tube index used in the cases is 5.
    ASSERT_TRUE(CupStepRecord::TryParse(text, 6, r, nullptr, true)) << text;
    EXPECT_EQ(r.ToString(), text);
    EXPECT_EQ(r.kind, c.kind);
    // Restored from a saved list unchanged.
    undo().RestoreSteps({text});
    EXPECT_EQ(undo().cupStepRecoder(), std::vector<std::string>{text});
  }
  EXPECT_EQ(board_->recodeIndex[1], 0);  // the kind-2 step's position
}

// The third field is held between 0 and the sixth, the capacity: 9 becomes 4, -2 becomes 0, and 3
// stays.
TEST_F(UndoStepTest, RestoredStepsHaveTheirAmountClampedToTheTargetCapacity) {
  EXPECT_EQ(RevoItemControl::ClampStep("1_2_9_3_0_4_0"), "1_2_4_3_0_4_0");
  EXPECT_EQ(RevoItemControl::ClampStep("1_2_-2_3_0_4_0"), "1_2_0_3_0_4_0");
  EXPECT_EQ(RevoItemControl::ClampStep("1_2_3_3_0_4_0"), "1_2_3_3_0_4_0");
}

// The tap takes the bottom 2 of tube 0, so undoing has to slide it back below the two 1s, not on
// top. The tap is then in use again while its count stays 0, so the player isn't charged twice.
TEST_F(UndoStepTest, ATapPourUndoneGoesBackUnderTheLayersAndStartsTheTapAgainFree) {
  auto& b = Board({"2/1/1", "2", "#", "#", "#"}, 5);
  auto& tap = *props().tap;
  // With guide showings left, the press would open the guide instead of starting the tap.
  tap.SetShowGuideTime(0);
  tap.SetCurHaveNum(1);
  tap.Use(1, true);
  ASSERT_TRUE(b.Pour(0, 1));
  EXPECT_EQ(undo().cupStepRecoder().back(), "0_1_1_2_1_5_0");
  EXPECT_EQ(tap.curHaveNum(), 0);
  undo().SetCurHaveNum(1);
  undo().Use(1, true);
  EXPECT_EQ(b.Recoder().curCupDatas()[0], (std::vector<int>{2, 1, 1}));
  EXPECT_TRUE(tap.isUsing);
  EXPECT_EQ(tap.curHaveNum(), 0);
}

TEST_F(UndoStepTest, StepCorrectMovesOnlyTubeIndicesAboveTheInsertion) {
  Board({"1", "#", "#", "#", "#", "#", "#"});
  undo().RestoreSteps({"4_5_1_2_0_4_0", "0_1_1_2_0_4_0", "5_3_1_2_0_4_0", "3_4_1_2_0_4_2"});
  // Steps from list position 2 on are renumbered, and in them tube indices above 3 go up by one: 5
  // becomes 6 and 4 becomes 5, while 3 stays. The first step keeps its 4 and 5 because it lies
  // before position 2.
  undo().StepCorrect(2, 3);
  EXPECT_EQ(undo().cupStepRecoder(), (std::vector<std::string>{"4_5_1_2_0_4_0", "0_1_1_2_0_4_0",
                                                                "6_3_1_2_0_4_0", "3_5_1_2_0_4_2"}));
}

TEST_F(UndoStepTest, ABadLastStepIsDroppedWithoutSpendingOrReporting) {
  Board({"1/1", "2", "#"});
  struct Case {
    const char* step;
    const char* message;
  };
  const Case cases[] = {
      {"0_1_2", "ReadOneCupStep Error：步骤解析出错：0_1_2"},
      {"7_1_2_1_0_4_0", "ReadOneCupStep Error：倒水管子索引解析出错：7"},
      {"0_x_2_1_0_4_0", "ReadOneCupStep Error：收水管子索引解析出错：x"},
      {"0_1_z_1_0_4_0", "ReadOneCupStep Error：操作水量解析出错：z"},
      {"0_1_1_0_0_4_0", "ReadOneCupStep Error：颜色ID解析出错：0"},
      {"0_1_1_1_0_4_3", "ReadOneCupStep Error：颜色ID解析出错：0"},  // kind outside 0..2
  };
  undo().SetCurHaveNum(3);
  for (const auto& c : cases) {
    // Each bad step is the whole list, so an empty list afterwards proves that it was dropped.
    undo().RestoreSteps({c.step});
    const size_t reportsBefore = reports->items.size();
    undo().Use(1, true);
    EXPECT_TRUE(undo().cupStepRecoder().empty()) << c.step;
    EXPECT_EQ(undo().curHaveNum(), 3) << c.step;
    EXPECT_EQ(reports->items.size(), reportsBefore) << c.step;
    // A use left marked as started after the drop would be a press that never ended.
    EXPECT_FALSE(undo().isStartUse) << c.step;
    EXPECT_GE(ErrorsWith(c.message), 1) << c.step;
  }
  undo().Use(1, true);  // nothing recorded: a tip, nothing spent
  EXPECT_EQ(ui->tips.back(), LangSource::Get("MainFunUI_RevocationAll"));
  EXPECT_EQ(undo().curHaveNum(), 3);
}

}  // namespace
}  // namespace level_test
