// Whole-board operations over the tube list: the rest positions recomputed
// after a skin change, the tubes moved to them, and the undo-animation test.

#include "game/board/control/TubeListOps.h"
#include "tests/game/board/BoardFixture.h"

namespace boardtest {
namespace {

class TubeListOpsTest : public BoardFixture {};

TEST_F(TubeListOpsTest, ASkinChangeMovesEveryTubeToTheRestPlaceOfItsRowAndColumn) {
  SetLevel({3, 2}, 4, {"1/2", "2/1", "#", "1/1", "2/2"});
  auto& loader = *CupCtrl::Instance().levelLoader;
  EXPECT_FALSE(ReCalCupPos(loader)) << "no rows before a level";
  Load();
  ASSERT_TRUE(Settle());
  const auto before = loader.targetInitPos;
  // Every tube knocked off its place, as a resized skin would leave them.
  for (auto& c : Items().cupItemCtrls) c->SetInitPos({0, 0}, true);
  RefreshSkinLayout(Items(), loader);
  ASSERT_EQ(loader.targetInitPos.size(), 2u);
  EXPECT_EQ(loader.targetInitPos[0].size(), 3u);
  EXPECT_EQ(loader.targetInitPos[1].size(), 2u);
  for (int i = 0; i < 5; ++i) {
    const int row = i < 3 ? 0 : 1, column = i < 3 ? i : i - 3;
    const auto& want = before[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    EXPECT_NEAR(Tube(i).cupItemData.initPosX, want.x, 0.01f) << "tube " << i;
    EXPECT_NEAR(Tube(i).cupItemData.initPosY, want.y, 0.01f) << "tube " << i;
  }
  // Without its cup area (the board was cleared) nothing is recomputed.
  CupCtrl::Instance().RecycleCups();
  EXPECT_FALSE(ReCalCupPos(loader));
}

TEST_F(TubeListOpsTest, ATubeInItsUndoAnimationHoldsTheBoardExceptInEndlessPlay) {
  SetLevel({2}, 4, {"1/2", "2/1"});
  Load();
  EXPECT_FALSE(HaveCupInRev(Items()));
  Tube(1).isRev = true;
  EXPECT_TRUE(HaveCupInRev(Items()));
  level->endlessOn = true;
  EXPECT_FALSE(HaveCupInRev(Items())) << "endless tubes refill, they are never undone";
}

}  // namespace
}  // namespace boardtest
