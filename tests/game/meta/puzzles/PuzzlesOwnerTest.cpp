/*
 * Unlocks a diamond chapter by hand, reads it back through the owner the way the window does, then
 * uncovers one piece. The final restart shows that the progress was stored and not merely held in
 * memory.
 */
#include <gtest/gtest.h>

#include "game/meta/puzzles/PuzzlesOwner.h"
#include "game/meta/puzzles/diamond/DiamondPuzzleUIControl.h"
#include "tests/game/meta/puzzles/PuzzleTestSupport.h"

namespace puzzles_test {
namespace {

class PuzzlesOwnerTest : public PuzzleTest {};

TEST_F(PuzzlesOwnerTest, TheDiamondWindowSeesTheChapterOnShowAndAPaidPieceReachesTheFile) {
  PuzzlesOwner owner;
  auto& c = diamond().Chapters()[0];
  c.isUnlock = true;
  c.tolvaneNameKey = "WorldSpD_1";
  owner.SetUnlockOpen(false);
  DiamondChapter shown;
  ASSERT_TRUE(owner.CurChapter(shown));
  EXPECT_EQ(shown.size, 3);
  EXPECT_EQ(shown.puzzleNameKey, "WorldSpD_1");
  EXPECT_EQ(shown.blocksCom, std::vector<bool>(9, false));
  owner.UnlockOneSPBlockItem();
  ASSERT_TRUE(owner.CurChapter(shown));
  EXPECT_TRUE(shown.blocksCom[0]);
  EXPECT_EQ(owner.CurSPBlockItemIndex(), 1);
  // Restarting replaces the control, so the chapters are fetched anew below instead of through
  // `c`.
  StartPuzzles();
  EXPECT_EQ(diamond().Chapters()[0].comLevelNum, 1) << "the uncovered piece was saved";
}

}  // namespace
}  // namespace puzzles_test
