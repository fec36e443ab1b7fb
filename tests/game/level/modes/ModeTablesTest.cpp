/*
 * Reads the shipped level tables and has the solver play every board in them, so a row that cannot
 * be finished fails by table name and row id. It also checks that the endless levels are sorted
 * into start, special and plain lists.
 */
#include "game/board/core/BoardText.h"
#include "tests/game/level/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

// The type picks the table's file, endgame picks which of the row's two layouts is played, and
// minRows catches a table that was read only in part.
struct TableCase {
  const char* name;
  int type;
  bool endgame;
  int minRows;
};

class ModeTablesTest : public ModesTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(ModeTablesTest, EveryShippedBoardOfTheTableIsSolvable) {
  const auto& c = GetParam();
  const std::string file = std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/" + LevelControl::GetLevelConfigABPath(c.type);
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  GameFramework::ConfigTable<LevelConfig> table;
  LevelControl::ReadConfig(&table, foundation_test::ReadFile(file));
  ASSERT_GE(static_cast<int>(table.Count()), c.minRows);
  table.ForEach([&](const LevelConfig& row) {
    const auto& waters = c.endgame ? row.waters_endgame : row.waters;
    CupDatas board;
    for (const auto& w : waters) {
      std::vector<int> tube;
      // "3/3/5" becomes the tube 3, 3, 5. A part that is no number is left out, so "#" gives an
      // empty tube, which still has to be added to the board.
      for (auto part : BoardText::SplitText(w, '/')) {
        int colour = 0;
        if (BoardText::TryParseInt(part, colour)) tube.push_back(colour);
      }
      board.push_back(tube);
    }
    // It starts as false, so a search that never reports back counts as unsolved.
    bool solved = false;
    auto& solver = SortArithmetic::Instance();
    solver.GetSolution(board, row.cupWaterNum, [&](IStep*, bool ok, int) { solved = ok; }, false);
    // The search is run to its end here, because the callback writes to a local variable of this
    // row.
    solver.ResumeUntilDone(400);
    EXPECT_TRUE(solved) << c.name << " row " << row.id;
    int sum = 0;
    for (int n : row.cups) sum += n;
    // The row's cups numbers have to add up to its tubes: 7 and 6 would need 13 entries in waters.
    EXPECT_EQ(sum, static_cast<int>(waters.size())) << c.name << " row " << row.id;
  });
}

INSTANTIATE_TEST_SUITE_P(Shipped, ModeTablesTest,
                         ::testing::Values(TableCase{"Stick", 22, false, 20}, TableCase{"Lipstick", 23, false, 5},
                                           TableCase{"EndlessUntimed", 17, false, 20},
                                           TableCase{"EndlessTimed", 18, false, 20}, TableCase{"Endgame", 21, true, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModesTest, TheEndlessTablesHoldStartSpecialAndPlainLevels) {
  auto& cfg = ConfigMgr::Instance();
  EXPECT_FALSE(cfg.initLevelConfigsInEndless.empty());
  EXPECT_FALSE(cfg.fifLevelConfigsInEndless.empty());
  EXPECT_FALSE(cfg.normalLevelConfigsInEndless.empty());
  for (const auto* row : cfg.fifLevelConfigsInEndless) EXPECT_EQ(row->cupWaterNum, 5);
}

}  // namespace
}  // namespace modes_test
