// A loaded ball level in the headless renderer with the packed piece art,
// compared with tests/game/board/reference/StickLevel.png
// (TOLVANE_UPDATE_REFERENCE=1 rewrites it).

#include "game/board/lipstick/LipStickCupItem.h"
#include "game/board/views/BoardFind.h"
#include "tests/game/board/StickFixture.h"

#ifdef TOLVANE_WITH_SDL
#include "tests/game/board/picture/PictureFixture.h"
#endif

namespace boardtest {
namespace {

#ifdef TOLVANE_WITH_SDL
class StickPictureTest : public PictureFixture<StickFixture> {};

TEST_F(StickPictureTest, ABallLevelMatchesTheReference) {
  WearAtlasArt();
  // Seven colours on nine sticks in two rows, one stick complete, one lifted.
  SetLevel({5, 4}, 4,
           {"1/2/3/4", "5/6/7/1", "2/3/4/5", "6/7/1/2", "3/4/5/6", "7/7/7/7", "1/2/3/4", "5/6", "#"});
  GameFramework::RandomHelper::Seed(7);
  LoadSticks();
  ASSERT_TRUE(art.missing.empty()) << "art not packed: " << art.missing.front();
  ASSERT_TRUE(SettleSticks());
  TapStick(0);
  Frames(40);
  ASSERT_EQ(StateOfStick(0), CupState::WaitPush);
  for (auto& s : Sticks().stickItemCtrls)
    for (int k = 0; k < s->m_BallItems.Count(); ++k) {
      auto* img = Tolvane::FindDeepComponent<engine::Image>(&s->m_BallItems[k]->transform(), "Img");
      ASSERT_NE(img, nullptr);
      EXPECT_NE(img->sprite(), nullptr) << "piece without its picture";
    }
  EXPECT_GE(S(5).m_cupItem->capCount(), 1) << "the complete stick wears its caps";

  ShootAndCompare("StickLevel.png");
}

// The lipstick line's tubes: one complete at load, one mid-way, and the rest.
TEST_F(StickPictureTest, LipstickTubesMatchTheReference) {
  CupStickControl::Instance().isInModel = false;
  level->model = LevelModelType::LipstickLevel;
  CupCtrl::Instance().cupItem_ABPath = LipStickCupItem::kPath;
  WearTubeArt();
  SetLevel({5}, 4, {});
  level->savedBoard = {"3/3/3/3", "1/2/1", "2/1/2", "4/4", "#"};
  Load();
  ASSERT_TRUE(art.missing.empty()) << "art not packed: " << art.missing.front();
  ASSERT_TRUE(Settle());
  ShootAndCompare("LipstickLevel.png");
}
#endif

}  // namespace
}  // namespace boardtest
