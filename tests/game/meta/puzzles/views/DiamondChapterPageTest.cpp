// The diamond puzzle window's picture: the current chapter in shaped pieces
// scaled into the window's area, the next piece to uncover selected for the
// window's control (never for the collection), a paid piece turning into its
// picture window, and the whole picture once the last piece is uncovered.

#include "tests/game/screens/home/HomeStage.h"

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/RectTransform.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/diamond/DiamondPuzzleUIControl.h"
#include "game/meta/puzzles/diamond/DiamondSpuzzleControl.h"
#include "game/meta/puzzles/views/DiamondChapterPage.h"

namespace puzzles_test {
namespace {

using Tolvane::ChapterData_S;
using Tolvane::DiamondChapterPage;
using Tolvane::DiamondPuzzleUIControl;
using Tolvane::DiamondSpuzzleControl;
using Tolvane::SpuzzleLevelControl;

class DiamondPage : public hometest::HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    picture = std::make_unique<engine::Texture2D>(756, 756, "diamond_test");
    SpuzzleLevelControl::I()->Pictures().loadTexture = [this](const std::string&, auto done) { done(picture.get()); };
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("imgSPuzzle", &canvas->transform());
    area = dynamic_cast<engine::RectTransform*>(&go->transform());
    area->SetSizeDelta({480, 480});
  }
  void TearDown() override {
    page.Close();
    DiamondSpuzzleControl::I()->Chapters().clear();
    HomeStage::TearDown();
  }
  // A chapter of side n with its first `done` pieces uncovered.
  void Chapter(int side, int done) {
    ChapterData_S c;
    c.index = static_cast<int>(DiamondSpuzzleControl::I()->Chapters().size()) + 1;
    c.isUnlock = true;
    c.LevelNum = side * side;
    c.comLevelNum = done;
    c.showTexName = "diamond_test";
    c.spuzzleLevelDataRecords.assign(static_cast<size_t>(c.LevelNum), {});
    for (int k = 0; k < done; ++k) c.spuzzleLevelDataRecords[static_cast<size_t>(k)].isCom = true;
    DiamondSpuzzleControl::I()->Chapters().push_back(c);
  }
  DiamondPuzzleUIControl& ctrl() { return *DiamondPuzzleUIControl::I(); }
  bool ShowsPicture(const Tolvane::SPBlockItem& b) { return b.mat && b.mat->GetInt("_IsUsePurColor") == 0; }
  std::unique_ptr<engine::Texture2D> picture;
  engine::RectTransform* area = nullptr;
  DiamondChapterPage page;
};

TEST_F(DiamondPage, ShapedPiecesFillTheAreaAndTheFirstCoveredIsSelectedForTheWindow) {
  Chapter(3, 2);
  auto collectionChapter = SpuzzleLevelControl::I()->curChapterData;
  SpuzzleLevelControl::I()->curSPBlockItemIndex = 5;
  ctrl().isUnlockOpen = false;
  ctrl().Init_OpenUI();
  page.Show(area);
  Frames(30);
  ASSERT_NE(page.loader, nullptr);
  ASSERT_EQ(page.loader->sPBlockItems.size(), 9u);
  EXPECT_FLOAT_EQ(page.page->gameObject()->transform().localScale().x, 480.0f / 756.0f);
  // Row 2, column 1 of a 3 x 3 picture is piece 7.
  const auto& b7 = *page.loader->sPBlockItems[7];
  EXPECT_EQ(b7.levelIndex, 7);
  EXPECT_EQ(b7.i, 2);
  EXPECT_EQ(b7.j, 1);
  for (const auto& b : page.loader->sPBlockItems) {
    EXPECT_NE(b->shapeTexture.texture, nullptr) << "piece " << b->levelIndex << " is drawn through its shape";
    EXPECT_EQ(b->isSelect, b->levelIndex == 2);
    EXPECT_EQ(ShowsPicture(*b), b->levelIndex < 2);
  }
  EXPECT_EQ(ctrl().curSPBlockItemIndex, 2);
  EXPECT_EQ(SpuzzleLevelControl::I()->curSPBlockItemIndex, 5) << "the collection's piece is left alone";
  EXPECT_EQ(SpuzzleLevelControl::I()->curChapterData, collectionChapter);
}

TEST_F(DiamondPage, APaidPieceShowsItsPictureAndTheLastOneTheWholePicture) {
  Chapter(2, 2);
  ctrl().isUnlockOpen = false;
  ctrl().Init_OpenUI();
  page.Show(area);
  Frames(20);
  ASSERT_EQ(page.loader->sPBlockItems.size(), 4u);
  ctrl().UnlockOneSPBlockItem();
  page.Show(area);
  EXPECT_TRUE(ShowsPicture(*page.loader->sPBlockItems[2]));
  EXPECT_TRUE(page.loader->sPBlockItems[3]->isSelect) << "the next covered piece is selected";
  ctrl().UnlockOneSPBlockItem();
  page.Show(area);
  Frames(90);  // the last piece's flash ends
  EXPECT_TRUE(page.page->Get("imgSpuzzle")->activeSelf()) << "the whole picture takes the page";
  EXPECT_TRUE(page.chapter->AllPiecesCom());
}

TEST_F(DiamondPage, ACompleteChapterShowsOnlyItsPictureAndPagingRebuilds) {
  Chapter(3, 9);
  Chapter(2, 0);
  ctrl().curChapterIndex = 1;
  page.Show(area);
  Frames(4);
  ASSERT_NE(page.loader, nullptr);
  EXPECT_TRUE(page.loader->sPBlockItems.empty());
  ASSERT_TRUE(page.loader->spuzzleImg);
  EXPECT_EQ(page.loader->spuzzleImg->texture(), picture.get());
  ctrl().ShowNextChapter();
  page.Show(area);
  Frames(20);
  EXPECT_EQ(page.shownIndex, 2);
  EXPECT_EQ(page.loader->sPBlockItems.size(), 4u);
  page.Close();
  EXPECT_EQ(area->childCount(), 0) << "closing sends the page back";
}

}  // namespace
}  // namespace puzzles_test
