/*
 * Builds small UI scenes, lays them out, collects the draw list and checks the quads, text runs,
 * clips, textures and materials in it. Most tests take one path: the fixture's helpers make the
 * objects, Build() fills a fresh list, and the expectations read its arrays by index, so the order
 * of drawing is itself under test. Textures, sprites, fonts and materials are locals handed over
 * by address, so they must stay alive through each Build() of their test. Fill shapes and material
 * tints run from parameter tables. The last tests check a turned clip first by itself and then
 * through a mask.
 */
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

// A 40x40 texture whose sprite keeps a 10-pixel border on every side.
struct SpriteSheet {
  // Must stay declared before the sprite, which takes its address: members are constructed in this
  // order and destroyed in reverse.
  Texture2D tex{40, 40, "sheet"};
  Sprite sprite{"panel", Ref<Texture2D>(&tex), Rect(0, 0, 40, 40), {0.5f, 0.5f}, 100, {10, 10, 10, 10}};
};

// The absolute value makes the winding irrelevant. For the triangle (0,0), (100,0), (100,100) with
// its last corner repeated, the sum is 10000 and the area 5000.
float QuadArea(const DrawQuad& q) {
  // Shoelace over the four corners (a repeated corner makes a triangle).
  float a = 0;
  for (int i = 0; i < 4; ++i) {
    const auto& p = q.v[i];
    const auto& n = q.v[(i + 1) % 4];
    a += p.x * n.y - n.x * p.y;
  }
  return std::fabs(a) / 2;
}

// Layout has to come first, since the quads are built from the rectangles it settles. Each call
// returns a new list, so a test can change a component and build again; a reference to a quad
// needs a named list that outlives it.
DrawList Build() {
  Layout();
  DrawList list;
  UISystem::Instance().BuildDrawList(list);
  return list;
}

TEST_F(UiFixture, SimpleImageIsOneQuadWithSpriteRegionGroupAlphaAndMaskClip) {
  Texture2D tex(64, 32, "atlas");
  // The rectangle counts y from the top of the texture while v counts upwards, so rows 0 to 16 of
  // 32 become v 0.5 to 1. Across, 16/64 and 48/64 give u 0.25 to 0.75.
  Sprite sprite("icon", Ref<Texture2D>(&tex), Rect(16, 0, 32, 16));  // top half, middle
  auto* canvas = MakeCanvas("canvas");
  auto* holder = MakeImage("holder", canvas, 100, 100, 200, 200);
  holder->gameObject().AddComponent<RectMask2D>();
  holder->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  // Only the holder's own graphic goes away; its mask and group still act on the child, which is
  // why a single quad is expected with both effects on it.
  holder->SetEnabled(false);  // draws nothing itself
  // Placed relative to the holder: 100 + 150 puts the lower left corner at 250, and the size takes
  // it to 350 by 300.
  auto* img = MakeImage("icon", holder, 150, 150, 100, 50);
  img->SetSprite(&sprite);
  img->SetColor(Color(1, 0, 0, 0.8f));
  DrawList list = Build();
  ASSERT_EQ(list.Quads().size(), 1u);
  const DrawQuad& q = list.Quads()[0];
  EXPECT_FLOAT_EQ(q.v[0].x, 250);  // bottom-left on screen
  EXPECT_FLOAT_EQ(q.v[0].y, 250);
  EXPECT_FLOAT_EQ(q.v[2].x, 350);
  EXPECT_FLOAT_EQ(q.v[2].y, 300);
  EXPECT_FLOAT_EQ(q.v[0].u, 0.25f);
  EXPECT_FLOAT_EQ(q.v[0].v, 0.5f);  // v up: the sprite is the top half
  EXPECT_FLOAT_EQ(q.v[2].u, 0.75f);
  EXPECT_FLOAT_EQ(q.v[2].v, 1.0f);
  // Colour alpha times group alpha: 0.8 * 0.5.
  EXPECT_FLOAT_EQ(q.color.a, 0.4f);
  EXPECT_TRUE(q.clip.enabled);
  // The mask ends at 100 + 200 = 300 while the quad runs on to 350: the clip travels with the quad
  // and does not cut its corners.
  EXPECT_FLOAT_EQ(q.clip.xMax, 300);
  EXPECT_FLOAT_EQ(q.clip.yMax, 300);
  ASSERT_EQ(list.Textures().size(), 1u);
  EXPECT_EQ(list.Textures()[0].width, 64);
}

TEST_F(UiFixture, SlicedImageKeepsBordersUnscaled) {
  SpriteSheet sheet;
  auto* canvas = MakeCanvas("canvas");
  auto* img = MakeImage("panel", canvas, 0, 0, 200, 100);
  img->SetSprite(&sheet.sprite);
  img->SetType(Image::Type::Sliced);
  DrawList list = Build();
  ASSERT_EQ(list.Quads().size(), 9u);
  const DrawQuad& corner = list.Quads()[0];  // bottom-left
  EXPECT_FLOAT_EQ(corner.v[2].x - corner.v[0].x, 10);
  EXPECT_FLOAT_EQ(corner.v[2].y - corner.v[0].y, 10);
  EXPECT_FLOAT_EQ(corner.v[2].u, 0.25f);
  const DrawQuad& centre = list.Quads()[4];
  // What the fixed borders leave over: 200 - 10 - 10 across and 100 - 10 - 10 up.
  EXPECT_FLOAT_EQ(centre.v[2].x - centre.v[0].x, 180);
  EXPECT_FLOAT_EQ(centre.v[2].y - centre.v[0].y, 80);

  img->SetFillCenter(false);
  EXPECT_EQ(Build().Quads().size(), 8u);
}

TEST_F(UiFixture, SlicedBordersFollowTheSpritesPixelsPerUnit) {
  // The same 10-pixel frame from a 1.5x atlas: 15 texels, 150 pixels per unit.
  Texture2D tex(60, 60, "sheet@1.5x");
  // A border is drawn at texels * 100 / pixels per unit, so 15 * 100 / 150 = 10, while its u still
  // comes from the texels, 15 / 60 = 0.25.
  Sprite sprite("panel", Ref<Texture2D>(&tex), Rect(0, 0, 60, 60), {0.5f, 0.5f}, 150, {15, 15, 15, 15});
  auto* canvas = MakeCanvas("canvas");
  auto* img = MakeImage("panel", canvas, 0, 0, 200, 100);
  img->SetSprite(&sprite);
  img->SetType(Image::Type::Sliced);
  DrawList list = Build();
  ASSERT_EQ(list.Quads().size(), 9u);
  const DrawQuad& corner = list.Quads()[0];
  EXPECT_FLOAT_EQ(corner.v[2].x - corner.v[0].x, 10);
  EXPECT_FLOAT_EQ(corner.v[2].y - corner.v[0].y, 10);
  EXPECT_FLOAT_EQ(corner.v[2].u, 0.25f);
  // A sliced image prefers the width of its two borders, 10 + 10, and not the whole sprite's 40.
  EXPECT_FLOAT_EQ(img->preferredWidth(), 20);
}

TEST_F(UiFixture, TiledImageRepeatsAtNativeSizeAndCutsTheLastTiles) {
  Texture2D tex(40, 20, "tile");
  Sprite sprite("tile", Ref<Texture2D>(&tex), Rect(0, 0, 40, 20), {0.5f, 0.5f}, 100);
  auto* canvas = MakeCanvas("canvas");
  auto* img = MakeImage("floor", canvas, 0, 0, 100, 30);
  img->SetSprite(&sprite);
  img->SetType(Image::Type::Tiled);
  DrawList list = Build();
  ASSERT_EQ(list.Quads().size(), 6u);  // 3 columns (40, 40, 20) x 2 rows (20, 10)
  const DrawQuad& last = list.Quads().back();
  EXPECT_FLOAT_EQ(last.v[2].x - last.v[0].x, 20);
  EXPECT_FLOAT_EQ(last.v[2].y - last.v[0].y, 10);
  // The cut tile shows only part of the sprite instead of squeezing it: 20 of 40 across and 10 of
  // 20 up, so both coordinates stop at half.
  EXPECT_FLOAT_EQ(last.v[2].u, 0.5f);
  EXPECT_FLOAT_EQ(last.v[2].v, 0.5f);
}

// Area and box are both needed: half of a Radial90 fill has the same box as a full image, and only
// its area tells them apart. What an origin number means depends on the method: 0 is the left for
// Horizontal but the bottom for Radial360.
struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  float amount;
  bool clockwise;
  float area;               // fraction of the rectangle covered
  float xMin, yMin, xMax, yMax;  // box of what is drawn, in the 100x100 rect
};

class FillTest : public UiFixture, public testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, CoversTheFilledPart) {
  const FillCase& c = GetParam();
  auto* canvas = MakeCanvas("canvas");
  auto* img = MakeImage("fill", canvas, 0, 0, 100, 100);
  img->SetType(Image::Type::Filled);
  img->SetFillMethod(c.method);
  img->SetFillOrigin(c.origin);
  img->SetFillAmount(c.amount);
  img->SetFillClockwise(c.clockwise);
  DrawList list = Build();
  // The box starts inside out so that the first corner sets all four bounds. If nothing is drawn
  // it stays that way, which is why the box is checked only for a positive area.
  float area = 0, x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto& q : list.Quads()) {
    area += QuadArea(q);
    for (auto& v : q.v) {
      x0 = std::min(x0, v.x);
      y0 = std::min(y0, v.y);
      x1 = std::max(x1, v.x);
      y1 = std::max(y1, v.y);
      // The rectangle starts at 0 and is 100 wide, so a corner at x = 25 needs u = 0.25.
      // Stretching the whole texture over the filled part would fail here.
      EXPECT_NEAR(v.u, v.x / 100, 1e-4) << c.name;  // texture follows position
      EXPECT_NEAR(v.v, v.y / 100, 1e-4) << c.name;
    }
  }
  // Areas are summed over all quads, in square pixels of the 100x100 rectangle, so a fill may be
  // split into any number of pieces as long as they neither overlap nor leave gaps.
  EXPECT_NEAR(area, c.area * 10000, 1) << c.name;
  if (c.area > 0) {
    EXPECT_NEAR(x0, c.xMin, 1e-3) << c.name;
    EXPECT_NEAR(y0, c.yMin, 1e-3) << c.name;
    EXPECT_NEAR(x1, c.xMax, 1e-3) << c.name;
    EXPECT_NEAR(y1, c.yMax, 1e-3) << c.name;
  }
}

// Clockwise from the bottom passes the left side first, hence the left half for a Radial360 at
// 0.5. A quarter from the top sweeps 90 degrees to the right and fills the square from (50,50) to
// (100,100). Radial90 at 0.5 stops on the diagonal, leaving a triangle.
const FillCase kFills[] = {
    {"horizontal from the left", Image::FillMethod::Horizontal, 0, 0.25f, true, 0.25f, 0, 0, 25, 100},
    {"horizontal from the right", Image::FillMethod::Horizontal, 1, 0.25f, true, 0.25f, 75, 0, 100, 100},
    {"vertical from the top", Image::FillMethod::Vertical, 1, 0.5f, true, 0.5f, 0, 50, 100, 100},
    {"empty draws nothing", Image::FillMethod::Vertical, 0, 0, true, 0, 0, 0, 0, 0},
    {"radial 360 half, clockwise from the bottom: the left half", Image::FillMethod::Radial360, 0, 0.5f, true, 0.5f, 0,
     0, 50, 100},
    {"radial 360 half, counter-clockwise from the bottom: the right half", Image::FillMethod::Radial360, 0, 0.5f, false,
     0.5f, 50, 0, 100, 100},
    {"radial 360 quarter from the top, clockwise", Image::FillMethod::Radial360, 2, 0.25f, true, 0.25f, 50, 50, 100,
     100},
    {"radial 360 full", Image::FillMethod::Radial360, 0, 1, true, 1, 0, 0, 100, 100},
    {"radial 90 half from the bottom-left corner: a triangle", Image::FillMethod::Radial90, 0, 0.5f, true, 0.5f, 0, 0,
     100, 100},
    {"radial 180 half from the bottom edge, clockwise: left quarter", Image::FillMethod::Radial180, 0, 0.5f, true,
     0.5f, 0, 0, 50, 100},
};

INSTANTIATE_TEST_SUITE_P(Cases, FillTest, testing::ValuesIn(kFills));

TEST_F(UiFixture, CanvasesDrawInSortingOrderAndTextFollowsItsGraphic) {
  // Made first but sorted last, so creation order cannot pass for sorting order.
  auto* top = MakeCanvas("top", 2);
  MakeImage("onTop", top, 0, 0, 10, 10);
  auto* bottom = MakeCanvas("bottom", 1);
  auto* label = MakeImage("label", bottom, 0, 0, 300, 50);
  GameObject* textGo = GameObject::CreateWith<RectTransform>("text", &label->transform());
  auto* text = textGo->AddComponent<Text>();
  auto* trt = text->rectTransform();
  // Anchors at both corners with a zero size delta stretch the text over the whole label.
  trt->SetAnchors({0, 0}, {1, 1});
  trt->SetSizeDelta({0, 0});
  // The colour tag splits the text into two runs. The tags themselves are dropped, and the space
  // before them stays with the first run.
  text->SetText("Score <color=#ff0000>12</color>");
  text->SetFontSize(20);
  DrawList list = Build();
  ASSERT_EQ(list.Commands().size(), 4u);
  EXPECT_EQ(list.Commands()[0].kind, DrawList::Kind::Quad);  // label
  EXPECT_EQ(list.Commands()[1].kind, DrawList::Kind::Text);
  EXPECT_EQ(list.Commands()[2].kind, DrawList::Kind::Text);
  EXPECT_EQ(list.Commands()[3].kind, DrawList::Kind::Quad);  // onTop, last
  ASSERT_EQ(list.Texts().size(), 2u);
  EXPECT_EQ(list.Texts()[0].text, "Score ");
  EXPECT_EQ(list.Texts()[1].text, "12");
  EXPECT_EQ(list.Texts()[1].color, (DrawColor{1, 0, 0, 1}));
  EXPECT_GT(list.Texts()[1].x, list.Texts()[0].x);
  // Runs are joined by a line break, even when they stand on the same line.
  EXPECT_EQ(list.AllText(), "Score \n12");
}

TEST_F(UiFixture, SpriteRenderersDrawAtTheirPlaceMirroredAndSortedWithTheCanvases) {
  Texture2D tex(64, 32, "atlas");
  Sprite sprite("ship", Ref<Texture2D>(&tex), Rect(16, 0, 32, 16), {0, 0}, 50);  // 32x16 px, 2x at 50 per unit
  MakeImage("low", MakeCanvas("low", 0), 0, 0, 10, 10);
  MakeImage("high", MakeCanvas("high", 5), 0, 0, 10, 10);
  auto* go = GameObject::Create("ship");
  // With no camera in the scene, world units count as screen pixels. The pivot is the sprite's
  // lower left corner, so that corner lands here, and 32 * 100 / 50 = 64 pixels of width reach x =
  // 164.
  go->transform().SetPosition({100, 200, 0});
  auto* r = go->AddComponent<SpriteRenderer>();
  r->SetSprite(&sprite);
  r->SetColor(Color(0, 1, 0, 1));
  r->SetSortingOrder(3);
  DrawList list = Build();
  ASSERT_EQ(list.Quads().size(), 3u);
  // Between the canvas of order 0 and the one of order 5.
  const DrawQuad& q = list.Quads()[1];
  EXPECT_EQ(q.sourceId, go->GetInstanceID());
  EXPECT_FLOAT_EQ(q.v[0].x, 100);
  EXPECT_FLOAT_EQ(q.v[0].y, 200);
  EXPECT_FLOAT_EQ(q.v[2].x, 164);  // native size at 100 per unit
  EXPECT_FLOAT_EQ(q.v[2].y, 232);
  EXPECT_FLOAT_EQ(q.v[0].u, 0.25f);
  EXPECT_FLOAT_EQ(q.v[2].u, 0.75f);
  EXPECT_EQ(q.color, (DrawColor{0, 1, 0, 1}));
  // Flipped, it mirrors about its pivot.
  r->SetFlipX(true);
  DrawList flipped = Build();
  const DrawQuad& f = flipped.Quads()[1];
  // Mirroring about the pivot at x = 100 turns 100..164 into 36..100. Corner 0 is still the left
  // one, so it now carries the sprite's right edge, u 0.75.
  EXPECT_FLOAT_EQ(f.v[0].x, 36);
  EXPECT_FLOAT_EQ(f.v[2].x, 100);
  EXPECT_FLOAT_EQ(f.v[0].u, 0.75f);
  // Switched off or without a sprite it draws nothing.
  r->SetEnabled(false);
  EXPECT_EQ(Build().Quads().size(), 2u);
}

TEST_F(UiFixture, OutlineDrawsFourOffsetCopiesUnderneathInItsColour) {
  auto* canvas = MakeCanvas("canvas");
  auto* img = MakeImage("img", canvas, 100, 100, 50, 50);
  img->SetColor(Color(1, 1, 1, 0.5f));
  auto* outline = img->gameObject().AddComponent<Outline>();
  outline->effectColor = Color(0, 0, 0, 1);
  // Used with both signs on each axis, so the copies start at x 98 or 102 and y 97 or 103.
  outline->effectDistance = {2, 3};
  DrawList list = Build();
  ASSERT_EQ(list.Quads().size(), 5u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list.Quads()[i].color, (DrawColor{0, 0, 0, 0.5f}));  // graphic alpha kept
    EXPECT_FLOAT_EQ(std::fabs(list.Quads()[i].v[0].x - 100), 2);
    EXPECT_FLOAT_EQ(std::fabs(list.Quads()[i].v[0].y - 100), 3);
  }
  // The graphic itself comes last and so covers its outline copies.
  EXPECT_EQ(list.Quads()[4].color, (DrawColor{1, 1, 1, 0.5f}));
  outline->SetEnabled(false);
  EXPECT_EQ(Build().Quads().size(), 1u);
}

TEST_F(UiFixture, ClipMaterialLimitsDrawingToItsArea) {
  Material clip("UI/Clip");
  clip.SetInt("_IsClip", 1);
  // The four numbers reach the quad's clip in the same order: left, bottom, right, top.
  clip.SetVector("_Area", Vector4(10, 20, 110, 70));
  auto* canvas = MakeCanvas("canvas");
  MakeImage("img", canvas, 0, 0, 200, 200)->SetMaterial(&clip);
  DrawList list = Build();
  ASSERT_EQ(list.Quads().size(), 1u);
  EXPECT_EQ(list.Quads()[0].clip, (DrawClip{true, 10, 20, 110, 70}));
}

TEST_F(UiFixture, EachRaycasterAnswersForItsOwnGraphics) {
  auto* a = MakeCanvas("a", 1);
  MakeImage("onA", a, 0, 0, 100, 100);
  auto* b = MakeCanvas("b", 0);
  MakeImage("onB", b, 0, 0, 100, 100);
  Layout();
  // Canvas a lies above b at this point, yet b's raycaster still reports its own image and nothing
  // of a's.
  auto hits = b->GetComponent<GraphicRaycaster>()->Raycast({50, 50});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject->Name(), "onB");
}

TEST_F(UiFixture, TextUsesItsFontAssetAndFallsBackForMissingGlyphs) {
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
  if (!in) GTEST_SKIP() << "font file missing";
  // The extra parentheses round the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Font font("Bold", bytes, "DejaVu Sans");
  auto* canvas = MakeCanvas("canvas");
  GameObject* go = GameObject::CreateWith<RectTransform>("label", &canvas->transform());
  auto* text = go->AddComponent<Text>();
  text->rectTransform()->SetSizeDelta({400, 50});
  text->SetFont(&font);
  text->SetText("Go 出发");
  DrawList list = Build();
  // The text is split where the font has no glyphs: the Latin part keeps the asset's face and the
  // two Chinese characters become a run of their own.
  ASSERT_EQ(list.Texts().size(), 2u);
  EXPECT_EQ(list.Texts()[0].font, "font:" + std::to_string(font.GetInstanceID()));
  EXPECT_EQ(list.Texts()[0].text, "Go ");
  EXPECT_EQ(list.Texts()[1].text, "出发");
  EXPECT_NE(list.Texts()[1].font, list.Texts()[0].font);  // the CJK face behind it
}

struct MaterialCase {
  const char* shader;
  DrawTint tint;
};

class MaterialTintTest : public UiFixture, public testing::WithParamInterface<MaterialCase> {};

// The tint is chosen from the shader's name, while the name and the float set on the material are
// passed on with it. The quad refers to its material by index into the list.
TEST_P(MaterialTintTest, ShaderNamePicksTheTint) {
  Material m(GetParam().shader);
  m.SetFloat("_Bright", 1.5f);
  auto* canvas = MakeCanvas("canvas");
  MakeImage("img", canvas, 0, 0, 10, 10)->SetMaterial(&m);
  DrawList list = Build();
  ASSERT_EQ(list.Materials().size(), 1u);
  EXPECT_EQ(list.Materials()[0].tint, GetParam().tint);
  EXPECT_EQ(list.Materials()[0].shader, GetParam().shader);
  ASSERT_EQ(list.Materials()[0].floats.size(), 1u);
  EXPECT_EQ(list.Quads()[0].material, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MaterialTintTest,
                         testing::Values(MaterialCase{"UI/Gray", DrawTint::Grey}, MaterialCase{"UIMarkGrey", DrawTint::Grey},
                                         MaterialCase{"UI/Light", DrawTint::Light}, MaterialCase{"UI/Flash", DrawTint::Flash}, MaterialCase{"UI/Default", DrawTint::None}));

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// A diamond: the square (0,0)-(100,100) turned 45 degrees about its centre.
DrawClip Diamond() {
  // Corners run counter-clockwise from the bottom one; the test below also gives them clockwise.
  const float x[4] = {50, 100, 50, 0}, y[4] = {0, 50, 100, 50};
  return DrawClip::OfCorners(x, y);
}

TEST(TurnedClip, KeepsItsRectangleAndAnswersForPointsByIt) {
  const float sx[4] = {0, 0, 100, 100}, sy[4] = {0, 100, 100, 0};
  EXPECT_FALSE(DrawClip::OfCorners(sx, sy).rotated);  // square on the screen: a plain box
  DrawClip d = Diamond();
  ASSERT_TRUE(d.rotated);
  // The plain bounds of a turned clip are the box around its corners.
  EXPECT_FLOAT_EQ(d.xMin, 0);
  EXPECT_FLOAT_EQ(d.yMax, 100);
  // A point is inside when |x - 50| + |y - 50| is at most 50: (50,2) gives 48, (10,10) gives 80.
  // The latter lies within the surrounding box, so a test of the box alone would let it through.
  struct Pt { float x, y; bool in; } pts[] = {{50, 50, true}, {50, 2, true}, {10, 10, false}, {90, 90, false},
                                             {99, 50, true}, {101, 50, false}};
  for (auto p : pts) EXPECT_EQ(d.Contains(p.x, p.y), p.in) << p.x << "," << p.y;
  // Corners given clockwise answer the same.
  const float cx[4] = {50, 0, 50, 100}, cy[4] = {0, 50, 100, 50};
  // Reversing the order flips the sign of a side-of-edge test, so one point inside and one outside
  // are both checked.
  EXPECT_TRUE(DrawClip::OfCorners(cx, cy).Contains(50, 5));
  EXPECT_FALSE(DrawClip::OfCorners(cx, cy).Contains(5, 5));
  // Inside a box the turned rectangle still cuts; the box narrows it.
  DrawClip box;
  box.enabled = true;
  box.xMin = 40, box.yMin = 0, box.xMax = 200, box.yMax = 200;
  DrawClip both = box.Intersect(d);
  EXPECT_TRUE(both.rotated);
  // 8 + 47 = 55, just over the diamond's limit of 50.
  EXPECT_FALSE(both.Contains(42, 3));   // in the box, outside the diamond
  EXPECT_FALSE(both.Contains(20, 50));  // in the diamond, outside the box
  EXPECT_TRUE(both.Contains(60, 50));
}

TEST_F(UiFixture, MaskUnderATurnedParentClipsDrawingAndHitsToTheTurnedRectangle) {
  auto* canvas = MakeCanvas("canvas");
  auto* holder = MakeImage("holder", canvas, 300, 200, 200, 200);
  auto* hrt = dynamic_cast<RectTransform*>(&holder->transform());
  hrt->SetPivot({0.5f, 0.5f});
  // Set after the pivot, because the position places the pivot: (400,300) is the centre of the
  // 200x200 square, and the turn below goes round it.
  hrt->SetAnchoredPosition({400, 300});
  hrt->SetLocalEulerAngles({0, 0, 45});
  // A hidden mask graphic adds no quad, so only the inner image is drawn, but it goes on clipping
  // and is still found by hits.
  holder->gameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
  auto* inner = MakeImage("inner", holder, -100, -100, 400, 400);  // larger than the mask
  inner->gameObject().AddComponent<Recorder>();
  DrawList list = Build();
  ASSERT_EQ(list.Quads().size(), 1u);
  const DrawClip& clip = list.Quads()[0].clip;
  ASSERT_TRUE(clip.rotated);
  // The turned square reaches 141 pixels from its centre along the axes only.
  EXPECT_TRUE(clip.Contains(400, 300 + 135));
  // This point is within 141 of the centre on each axis, so the surrounding box holds it, but 95 +
  // 95 = 190 puts it beyond the slanted edge.
  EXPECT_FALSE(clip.Contains(400 + 95, 300 + 95));
  // Topmost first: the child comes before the mask that holds it.
  EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"inner", "holder"}));
  EXPECT_TRUE(HitNames({400 + 95, 300 + 95}).empty());
}

}  // namespace
}  // namespace uitest
