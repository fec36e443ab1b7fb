// The collection's pieces on a page: where each piece sits, which window of
// the picture its material shows, its shape mask, selection and the uncover
// of a won piece.

#include <gtest/gtest.h>

#include "engine/assets/Material.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITypes.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/views/BlockTexture.h"
#include "game/meta/puzzles/views/SPBlockItem.h"
#include "tests/game/meta/puzzles/PuzzleTestSupport.h"
#include "ui/install/UIFrameworkTypes.h"

namespace puzzles_test {
namespace {

// Builds pieces over one chapter of nine records. The chapter is shared with the pieces, so a test
// can turn a record's isCom on after SetData and the piece sees the change on its next call.
class PieceTest : public PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    NoPictures(SpuzzleLevelControl::I()->Pictures());
    tpl = Layout("SPBlockItem", "UI/MainMenu/items/SPBlockItem.prefab.json");
    ASSERT_NE(tpl, nullptr);
    chapter = std::make_shared<ChapterData_S>();
    chapter->LevelNum = 9;
    chapter->spuzzleLevelDataRecords.assign(9, {});
    chapter->showTexName = "spuzzle_02";
  }
  // The pieces go first, while the objects they were set up on still exist; the objects follow,
  // and the base fixture comes last.
  void TearDown() override {
    for (auto& p : pieces) p.reset();
    for (auto* go : objects) engine::Object::DestroyImmediate(go);
    PuzzleTest::TearDown();
  }
  // The shape must be one the table holds, since the result of Shape is dereferenced unchecked.
  // The reference returned stays good when more pieces are added, because the vector moves only
  // the pointers.
  SPBlockItem& Piece(int i, int j, int side, int shape) {
    auto* go = tpl->Instantiate();
    objects.push_back(go);
    pieces.push_back(std::make_unique<SPBlockItem>());
    auto& p = *pieces.back();
    p.InstantiateNoNewItem(go);
    p.SetData(i, j, side, *BlockTexture::Shared().Shape(shape), chapter);
    return p;
  }
  static engine::RectTransform* Rect(engine::GameObject* go) {
    return dynamic_cast<engine::RectTransform*>(&go->transform());
  }
  std::unique_ptr<engine::ObjectTemplate> tpl;
  std::shared_ptr<ChapterData_S> chapter;
  std::vector<std::unique_ptr<SPBlockItem>> pieces;
  std::vector<engine::GameObject*> objects;
  // Handed to the pieces by address. TearDown drops the pieces, and with them their materials,
  // before this member is destroyed.
  engine::Texture2D picture{756, 756, "picture"};
};

TEST(BlockTextureShapes, TabsAddThirtyFivePixelsOnTheirSides) {
  struct Case {
    int shape;
    OutType out;
    int w, h;
  } cases[] = {{1, OutType::Other, 120, 120},      {2, OutType::Left, 155, 120}, {5, OutType::Down, 120, 155},
               {6, OutType::LeftAndDown, 155, 155}, {14, OutType::LeftAndDown, 155, 155}, {15, OutType::Other, 120, 120}};
  for (const auto& c : cases) {
    const TextureType* t = BlockTexture::Shared().Shape(c.shape);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->outType, c.out) << c.shape;
    EXPECT_EQ(t->texture->width(), c.w) << c.shape;
    EXPECT_EQ(t->texture->height(), c.h) << c.shape;
    EXPECT_EQ(t->selectTexture->width(), c.w);
  }
  // Shape numbers start at 1; a number outside the table gives null, not a default shape.
  EXPECT_EQ(BlockTexture::Shared().Shape(0), nullptr);
  EXPECT_EQ(BlockTexture::Shared().Shape(17), nullptr);
}

TEST(BlockTextureShapes, ATabFillsItsNeighboursSocketExactly) {
  // Shape 6's left tab (x < 35) against shape 5's right socket, row by row.
  const auto* right = BlockTexture::Shared().Shape(6)->texture;
  // The names tell where the piece stands, not where its tab points: shape 5 is the left-hand
  // neighbour, shape 6 the right-hand one reaching into it.
  const auto* left = BlockTexture::Shared().Shape(5)->texture;
  int tab = 0, mismatched = 0;
  for (int y = 0; y < 120; ++y)
    for (int d = 0; d < 35; ++d) {
      // d counts leftwards from the shared border, so d = 0 pairs the tab's x = 34 with the
      // socket's x = 119, and d = 34 pairs 0 with 85.
      const bool inTab = right->GetPixel(34 - d, y).a > 0.5f;  // y from the top of the cell row
      const bool inSocket = left->GetPixel(119 - d, y).a < 0.5f;
      tab += inTab;
      mismatched += inTab != inSocket;
    }
  // Of the 120 * 35 = 4200 pixels compared, more than 600 must be tab; otherwise two shapes
  // without tab and socket would match trivially.
  EXPECT_GT(tab, 600) << "the tab has a body";
  EXPECT_LT(mismatched, 40) << "only the anti-aliased rim may differ";
}

TEST(BlockTextureShapes, TheSelectionOutlineIsTheBandOfFivePixelsInsideTheEdge) {
  // Shape 1, a row far from its sockets: the outline holds the five pixels
  // nearest each side, the mask the whole row.
  const auto* shape = BlockTexture::Shared().Shape(1);
  struct Case {
    int x;
    bool outline;
  } cases[] = {{0, true}, {4, true}, {5, false}, {60, false}, {114, false}, {115, true}, {119, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(shape->selectTexture->GetPixel(c.x, 100).a > 0.5f, c.outline) << c.x;
    EXPECT_GT(shape->texture->GetPixel(c.x, 100).a, 0.5f) << c.x;
  }
}

TEST_F(PieceTest, ATabbedPieceGrowsAndShiftsAndItsWindowStartsEarlier) {
  // Side 3 on 756, shape 6 (155 x 155, LeftAndDown) at column i, row j.
  struct Case {
    int i, j;
  } cases[] = {{1, 1}, {2, 1}, {1, 2}};
  for (const auto& c : cases) {
    auto& p = Piece(c.i, c.j, 3, 6);
    auto* rt = p.rectTransform();
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 325.5f);
    EXPECT_FLOAT_EQ(rt->sizeDelta().y, 325.5f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 252 * c.i - 73.5f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 252 * c.j - 73.5f);
    EXPECT_FLOAT_EQ(p.gapT, 73.5f);
    p.OnPictureLoaded(&picture);
    ASSERT_NE(p.mat, nullptr);
    EXPECT_EQ(p.mat->shaderName(), "Unlit/SPBlockShade");
    // In column 1 the window runs from 1/3 - 0.0972 = 0.2361 to 0.2361 + 0.4306 = 0.6667: the tab
    // lengthens it to the left, and it still ends on the cell's right border at 2/3.
    EXPECT_NEAR(p.mat->GetFloat("_StartU"), c.i / 3.0f - 73.5f / 756, 1e-6);
    EXPECT_NEAR(p.mat->GetFloat("_StartV"), c.j / 3.0f - 73.5f / 756, 1e-6);
    EXPECT_NEAR(p.mat->GetFloat("_EndU"), c.i / 3.0f - 73.5f / 756 + 325.5f / 756, 1e-6);
    EXPECT_EQ(p.mat->GetTexture("_MaskTex"), BlockTexture::Shared().Shape(6)->texture);
    EXPECT_EQ(p.mat->mainTexture(), &picture);
    EXPECT_EQ(p.mat->GetInt("_IsUsePurColor"), 1) << "a covered piece draws its plain colour";
    auto* block = p.Get<engine::RawImage>("imgBlock");
    EXPECT_EQ(block->material(), p.mat.get());
    EXPECT_EQ(block->texture(), nullptr);
    // The click area is the piece's own cell, past its two tabs.
    auto* cell = Rect(p.Get("imgClickRect"));
    // 325.5 - 73.5 = 252, so a tap on a tab that lies over the neighbour's cell falls outside this
    // piece's click area.
    EXPECT_FLOAT_EQ(cell->sizeDelta().x, 252);
    EXPECT_FLOAT_EQ(cell->anchoredPosition().x, 73.5f);
    EXPECT_FLOAT_EQ(cell->anchoredPosition().y, 73.5f);
  }
}

TEST_F(PieceTest, APlainPieceFillsItsCellAndShowsItsThirdOfThePicture) {
  auto& p = Piece(0, 0, 3, 1);
  EXPECT_FLOAT_EQ(p.rectTransform()->sizeDelta().x, 252);
  EXPECT_FLOAT_EQ(p.rectTransform()->anchoredPosition().x, 0);
  // Set after SetData but before the picture arrives: OnPictureLoaded reads the record as it is
  // then to choose between plain colour and picture.
  chapter->spuzzleLevelDataRecords[0].isCom = true;
  p.OnPictureLoaded(&picture);
  EXPECT_EQ(p.mat->GetInt("_IsUsePurColor"), 0) << "a won piece shows the picture";
  EXPECT_FLOAT_EQ(p.mat->GetFloat("_StartU"), 0);
  EXPECT_NEAR(p.mat->GetFloat("_EndU"), 1.0f / 3, 1e-6);
  EXPECT_NEAR(p.mat->GetFloat("_EndV"), 1.0f / 3, 1e-6);
  auto* block = p.Get<engine::RawImage>("imgBlock");
  EXPECT_EQ(block->texture(), &picture);
  EXPECT_NEAR(block->uvRect().width, 1.0f / 3, 1e-6);
}

TEST_F(PieceTest, OnlyACoveredPieceIsSelectedAndAWonOneFlashesOnce) {
  // The index runs down a column first: i * side + j = 1 * 3 + 0 = 3.
  auto& p = Piece(1, 0, 3, 2);  // piece index 3
  EXPECT_EQ(p.levelIndex, 3);
  // RefreshSelect takes the index of the selected piece and answers whether this piece now shows
  // as selected, so the same call also clears the others.
  EXPECT_TRUE(p.RefreshSelect(3));
  EXPECT_TRUE(p.Get("imgSelect")->activeSelf());
  EXPECT_FALSE(p.RefreshSelect(4));
  chapter->spuzzleLevelDataRecords[3].isCom = true;
  EXPECT_FALSE(p.RefreshSelect(3)) << "a won piece cannot be selected";
  p.OnPictureLoaded(&picture);
  p.PlayShowAnim();
  EXPECT_FLOAT_EQ(p.Get<engine::RawImage>("imgMaskGray")->color().a, 1);
  EXPECT_EQ(p.mat->GetInt("_IsUsePurColor"), 0);
  // Kill(true) completes the tween at its end value, so the mask's fade from 1 to 0 is checked
  // without stepping frames.
  p.showTween.Kill(true);
  EXPECT_FLOAT_EQ(p.Get<engine::RawImage>("imgMaskGray")->color().a, 0);
}

// At shutdown the scene can destroy a page's pieces before their loader
// recycles them: the recycle must not reach for the destroyed children.
TEST_F(PieceTest, RecyclingAPieceWhoseObjectIsGoneTouchesNoChild) {
  auto& p = Piece(0, 1, 3, 1);
  p.OnPictureLoaded(&picture);
  engine::Object::DestroyImmediate(objects.back());
  // Taken off the list because TearDown destroys whatever is still in it, and this object is
  // already gone.
  objects.pop_back();
  p.Recycle();
  EXPECT_EQ(ErrorsWith("未找到GameObject对象"), 0) << AllErrors();
  EXPECT_EQ(p.mat, nullptr);
}

}  // namespace
}  // namespace puzzles_test
