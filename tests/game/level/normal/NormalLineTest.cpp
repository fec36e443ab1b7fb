/*
 * Tests how the normal line turns a level index into a row of its level table, how it mixes
 * colours and tubes on repeat rounds, and how the mode is entered, left and recorded. Tests that
 * need a known table build it with Table; the others work on what the fixture leaves, or empty it.
 * The line's control, the hub and ConfigMgr are shared objects, so a test sets the level index or
 * mix amount it relies on before asking for a result.
 */
#include "tests/game/level/LevelTestSupport.h"

namespace level_test {
namespace {

class NormalLineTest : public LevelTest {
 protected:
  // A table of n rows whose tube strings name their row.
  void Table(int n, int cirStart) {
    auto& dic = NormalLevelControl::I()->dicLevel;
    dic.Clear();
    // Ids run from 1 to n without gaps, so a test can name the row it expects by its id alone.
    for (int i = 1; i <= n; ++i) {
      LevelConfig row;
      row.id = i;
      row.cupWaterNum = 4;
      row.cups = {3};
      row.waters = {"1/1/2/2", "2/2/1/1", "#"};
      dic.Add(row);
    }
    // From this level to the end of the table the rows repeat once the index has passed the last
    // row.
    ConfigMgr::Instance().settingConfig->cirStartLevel = cirStart;
  }
};

TEST_F(NormalLineTest, AnyLevelIndexMapsOntoTheTableWithTheTailCycling) {
  Table(100, 51);
  auto* normal = NormalLevelControl::I();
  struct Case {
    int level, row, shuffle;
  };
  // Rows 51 to 100 form a tail of 50. Level 150 lands on row 51 + (150 - 101) % 50 = 100, and its
  // amount is (150 - 100) / 50 + 1 = 2, so the amount already steps up on the tail's last row.
  // Indexes below 1 fall back to row 1.
  const Case cases[] = {{100, 100, 0}, {101, 51, 1}, {150, 100, 2}, {151, 51, 2}, {0, 1, 0}, {-3, 1, 0}, {1, 1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(normal->GetRealLvConfig(c.level)->id, c.row) << c.level;
    EXPECT_EQ(normal->CirMixParamFor(c.level), c.shuffle) << c.level;
  }
  Table(10, 1);  // the whole table cycles
  EXPECT_EQ(normal->GetRealLvConfig(11)->id, 1);
  // (25 - 11) % 10 = 4, so the fifth row.
  EXPECT_EQ(normal->GetRealLvConfig(25)->id, 5);
}

TEST_F(NormalLineTest, ColourRotationNeverYieldsZeroAndTubeRotationKeepsEmptyTubesLast) {
  auto* normal = NormalLevelControl::I();
  const int n = static_cast<int>(ConfigMgr::Instance().dicWaterColor.Count());
  ASSERT_GT(n, 2);
  normal->curCirMixParam = 0;
  EXPECT_EQ(normal->LevelColorMix(n), n);
  normal->curCirMixParam = 1;
  EXPECT_EQ(normal->LevelColorMix(n - 1), n);
  // Colours count from 1, so the last colour turned by one wraps to 1 and not to 0.
  EXPECT_EQ(normal->LevelColorMix(n), 1);

  Table(4, 1);
  hub().SetCurLevelIndex(9);  // shuffle amount (9 - 4) / 4 + 1 = 2
  std::vector<std::string> w{"a", "b", "c", "#", "#"};
  normal->LevelDataMix(w);
  // Turning the three filled tubes two places to the left gives c, a, b; the two empty tubes take
  // no part.
  EXPECT_EQ(w, (std::vector<std::string>{"c", "a", "b", "#", "#"}));
  hub().SetCurLevelIndex(12);  // shuffle amount 3, as many as the filled tubes
  std::vector<std::string> full{"a", "b", "c", "#"};
  normal->LevelDataMix(full);
  // Three places on three filled tubes is a full turn, 3 % 3 = 0, so the order is unchanged.
  EXPECT_EQ(full, (std::vector<std::string>{"a", "b", "c", "#"}));
  hub().SetCurLevelIndex(1);
  std::vector<std::string> same{"a", "b", "c", "#"};
  normal->LevelDataMix(same);
  EXPECT_EQ(same, (std::vector<std::string>{"a", "b", "c", "#"}));
}

TEST_F(NormalLineTest, AnEmptyTableGivesNoRowAndTheModeIsNotEntered) {
  NormalLevelControl::I()->dicLevel.Clear();
  EXPECT_EQ(NormalLevelControl::I()->GetRealLvConfig(3), nullptr);
  EXPECT_GE(ErrorsWith("默认关卡表中不存在关卡配置:Error-"), 1);
  NormalLevelControl::I()->EnterModel();
  EXPECT_EQ(hub().CurLevelModelType(), LevelModelType::None);
  EXPECT_FALSE(ui->IsOpen("MainFunUI"));
}

TEST_F(NormalLineTest, EnteringOpensTheInLevelScreenAndLeavingHomeDropsTheDetourRecord) {
  auto& b = EnterNormal();
  EXPECT_EQ(hub().CurLevelModelType(), LevelModelType::NormalModel);
  EXPECT_TRUE(ui->IsOpen("MainFunUI"));
  ASSERT_TRUE(b.Pour(0, 2));
  auto* normal = NormalLevelControl::I();
  normal->RecordCurLevelData();
  EXPECT_TRUE(normal->haveRecord);
  EXPECT_EQ(normal->recordSteps.size(), 1u);
  // The snapshot holds one string for each tube on the board.
  EXPECT_EQ(normal->levelDataStr.size(), static_cast<size_t>(b.CupCount()));
  hub().ExitModel(true, false, false);
  EXPECT_FALSE(normal->haveRecord);
  EXPECT_EQ(hub().CurLevelModelType(), LevelModelType::None);
  EXPECT_TRUE(ui->IsOpen("HomeMenuUI"));
  EXPECT_NE(std::find(reports->events.begin(), reports->events.end(), "model:0"), reports->events.end());
}

TEST_F(NormalLineTest, RecordingOutsideTheModeCapturesNothingAndRestoresNothing) {
  auto* normal = NormalLevelControl::I();
  normal->levelDataStr = {"stale"};
  normal->RecordCurLevelData();
  EXPECT_FALSE(normal->haveRecord);
}

TEST_F(NormalLineTest, AMissingLevelTableLeavesTheLineEmptyWithTheWarning) {
  // No level-table asset source: the warning, then an empty table.
  hub().levelTableSource = nullptr;
  NormalLevelControl::I()->OnInit();
  EXPECT_TRUE(NormalLevelControl::I()->dicLevel.Empty());
  // The source answers at once through done, and nullopt stands for a table that could not be
  // loaded.
  hub().levelTableSource = [](const std::string& path, auto done) {
    if (path != "LeveConfigData/Config/LevelDConfig.bytes") return done(std::nullopt);
    // The loader has to get past the two characters before the opening brace. The second row with
    // id 1 is dropped with an error, which leaves two rows out of three.
    done(std::string(R"(xx{"Datas":[{"id":1,"cups":[2],"cupWaterNum":2,"waters":["1/1","#"]},{"id":1},{"id":2}]})"));
  };
  NormalLevelControl::I()->OnInit();
  EXPECT_EQ(NormalLevelControl::I()->dicLevel.Count(), 2u);
  EXPECT_GE(ErrorsWith("表[LevelConfig]中有相同键(1)"), 1);
  EXPECT_EQ(LevelControl::GetLevelConfigABPath(0), "LeveConfigData/Config/LevelDConfig.bytes");
  EXPECT_EQ(LevelControl::GetLevelConfigABPath(17), "LeveConfigData/Config/EndLessLevelConfig.bytes");
  EXPECT_EQ(LevelControl::GetLevelConfigABPath(25), "LeveConfigData/Config/LevelDConfig.bytes");
}

}  // namespace
}  // namespace level_test
