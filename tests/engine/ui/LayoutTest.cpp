/*
 * Builds small UI trees on a canvas, runs a layout pass and compares the resulting rectangles with
 * sums worked out by hand. LayoutTest gives every test a fresh canvas and a 400 x 300 panel, and
 * the tests add a layout group or fitter to that panel, to a child of it or to the canvas. Child()
 * and Element() make the laid-out objects, and Box() reads them back in top-down coordinates.
 * Group results are read only after Layout() or a forced rebuild, while the aspect ratio cases
 * read sizes straight after the setters. Those cases run from a table through
 * AspectRatioFitterTest.
 */
#include "engine/ui/LayoutElement.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

// The object is created with a RectTransform as its transform, so the cast back from the base
// transform succeeds. Children line up in the order of these calls, which is the order the groups
// place them in.
RectTransform* Child(Component* parent, const char* name, Vector2 size) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent->transform());
  auto* rt = dynamic_cast<RectTransform*>(&go->transform());
  rt->SetSizeDelta(size);
  return rt;
}

// A flexW left at -1 claims no spare width: in the horizontal test "a" stays at its preferred 50
// while b and c grow.
LayoutElement* Element(RectTransform* rt, float prefW, float prefH, float flexW = -1) {
  auto* e = rt->gameObject().AddComponent<LayoutElement>();
  e->SetPreferredWidth(prefW);
  e->SetPreferredHeight(prefH);
  e->SetFlexibleWidth(flexW);
  return e;
}

// Screen-space box of a child: x from the canvas left, y down from its top.
Rect Box(RectTransform* rt) {
  // Corner 0 is bottom left, 1 top left and 2 top right, with y growing upwards. Subtracting the
  // top edge from the screen height of 600 turns it over, so a corner at y 595 gives a box y of 5.
  auto c = rt->GetWorldCorners();
  return Rect(c[1].x, 600 - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y);
}

class LayoutTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = MakeCanvas("canvas");
    // MakeImage counts y from the bottom, so 300 plus a height of 300 puts the panel's top on the
    // screen's top edge. Box() values are therefore also offsets from the panel's top left corner.
    panel = MakeImage("panel", canvas, 0, 300, 400, 300)->rectTransform();  // top-left quarter+ of the screen
  }
  Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
};

TEST_F(LayoutTest, HorizontalGroupPlacesPreferredSizesThenSharesFlexibleSpace) {
  auto* g = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
  // The order is left, right, top, bottom: the first child starts at x 10 and y 5.
  g->SetPadding({10, 10, 5, 5});
  g->SetSpacing(20);
  g->childForceExpandWidth = false;
  g->childForceExpandHeight = false;
  auto* a = Child(panel, "a", {0, 0});
  auto* b = Child(panel, "b", {0, 0});
  auto* c = Child(panel, "c", {0, 0});
  Element(a, 50, 40);
  Element(b, 70, 60, 1);
  Element(c, 30, 20, 3);
  Layout();
  // 400 - 20 padding - 40 spacing - 150 preferred = 190 spare: 1/4 to b, 3/4 to c.
  EXPECT_EQ(Box(a), Rect(10, 5, 50, 40));
  // b starts at 10 + 50 + 20 = 80 and gets 190 / 4 = 47.5 on top of its 70.
  EXPECT_EQ(Box(b), Rect(80, 5, 70 + 47.5f, 60));
  // c ends at 217.5 + 172.5 = 390, exactly the right padding short of the panel's 400. Heights
  // stay at the preferred ones because height is not force-expanded.
  EXPECT_EQ(Box(c), Rect(80 + 117.5f + 20, 5, 30 + 142.5f, 20));
}

TEST_F(LayoutTest, VerticalGroupAlignsAndReactsToChildrenSwitchedOff) {
  auto* g = panel->gameObject().AddComponent<VerticalLayoutGroup>();
  g->SetChildAlignment(TextAnchor::UpperCenter);
  g->SetSpacing(10);
  // With control off the group only positions the children, and their own size deltas stand.
  g->childControlWidth = false;
  g->childControlHeight = false;
  g->childForceExpandWidth = false;
  g->childForceExpandHeight = false;
  auto* a = Child(panel, "a", {100, 50});
  auto* b = Child(panel, "b", {200, 50});
  auto* c = Child(panel, "c", {100, 30});
  Layout();
  // Each child is centred by its own width: (400 - 100) / 2 = 150 here, (400 - 200) / 2 = 100 for
  // b.
  EXPECT_EQ(Box(a), Rect(150, 0, 100, 50));
  EXPECT_EQ(Box(b), Rect(100, 60, 200, 50));
  EXPECT_EQ(Box(c), Rect(150, 120, 100, 30));
  b->gameObject().SetActive(false);
  Layout();
  // With b inactive both its height and one spacing drop out, so c moves up from 120 to 50 + 10 =
  // 60.
  EXPECT_EQ(Box(c), Rect(150, 60, 100, 30));
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
  auto* g = panel->gameObject().AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 5};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  std::vector<RectTransform*> cells;
  // The size of 1 x 1 is there to be overridden: cellSize decides the size in a grid.
  for (int i = 0; i < 5; ++i) cells.push_back(Child(panel, "cell", {1, 1}));
  Layout();
  EXPECT_EQ(Box(cells[0]), Rect(0, 0, 100, 50));
  EXPECT_EQ(Box(cells[2]), Rect(220, 0, 100, 50));
  // The fourth cell wraps to the second row, one cell height and one gap down: 50 + 5 = 55.
  EXPECT_EQ(Box(cells[3]), Rect(0, 55, 100, 50));
  g->startCorner = GridLayoutGroup::Corner::UpperRight;
  // startCorner is assigned as a field, so the test asks for the rebuild itself instead of relying
  // on Layout() to notice.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  // Only the filling order is mirrored. The block of three columns is 3 * 100 + 2 * 10 = 320 wide
  // and stays at the left, so the first cell lands at 320 - 100 = 220 and not at the panel's right
  // edge.
  EXPECT_EQ(Box(cells[0]), Rect(220, 0, 100, 50));
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithItsGroupAndWithText) {
  auto* list = Child(panel, "list", {300, 0});
  // Both anchors sit on one point, so the height does not stretch with the panel and is the
  // fitter's to set.
  list->SetAnchors({0, 1}, {0, 1});
  list->SetPivot({0, 1});
  list->SetAnchoredPosition({0, 0});
  auto* g = list->gameObject().AddComponent<VerticalLayoutGroup>();
  g->childForceExpandHeight = false;
  list->gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 4; ++i) Element(Child(list, "row", {0, 0}), -1, 25);
  Layout();
  EXPECT_FLOAT_EQ(list->rect().height, 100);
  // Adding a row must be enough for the next Layout() to grow the list, from 4 * 25 = 100 to 5 *
  // 25 = 125, with no rebuild asked for by hand.
  Element(Child(list, "row", {0, 0}), -1, 25);
  Layout();
  EXPECT_FLOAT_EQ(list->rect().height, 125);

  GameObject* tgo = GameObject::CreateWith<RectTransform>("label", &panel->transform());
  auto* text = tgo->AddComponent<Text>();
  tgo->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  text->SetText("short");
  Layout();
  float shortWidth = text->rectTransform()->rect().width;
  EXPECT_GT(shortWidth, 10);
  text->SetText("a much longer label");
  Layout();
  // 19 characters against 5, so doubling is a loose bound that does not depend on exact glyph
  // widths.
  EXPECT_GT(text->rectTransform()->rect().width, shortWidth * 2);
  EXPECT_NEAR(text->rectTransform()->rect().width, text->preferredWidth(), 1e-3);
}

// One mode with the sizes expected of a box that starts at 100 x 50. WidthControlsHeight divides
// by the ratio (100 / 0.5 = 200), HeightControlsWidth multiplies by it (50 * 4 = 200).
struct AspectCase {
  AspectRatioFitter::AspectMode mode;
  float ratio;
  Vector2 size;       // within the 400 x 300 panel
  Vector2 resized;    // after the panel becomes 200 x 300
};

class AspectRatioFitterTest : public LayoutTest, public testing::WithParamInterface<AspectCase> {};

TEST_P(AspectRatioFitterTest, OneAxisFollowsTheOtherOrTheParentAndFollowsResizes) {
  const AspectCase& c = GetParam();
  auto* box = Child(panel, "box", {100, 50});
  auto* fit = box->gameObject().AddComponent<AspectRatioFitter>();
  fit->SetAspectRatio(c.ratio);
  fit->SetAspectMode(c.mode);
  // No Layout() comes before this: the fitter has to apply itself as soon as its mode is set.
  EXPECT_FLOAT_EQ(box->rect().width, c.size.x);
  EXPECT_FLOAT_EQ(box->rect().height, c.size.y);
  panel->SetSizeDelta({200, 300});
  // This mode looks at the box's own width and not at the panel, so the box must be resized too.
  // Passing its current height back leaves the fitter to turn 150 into 150 / 0.5 = 300.
  if (c.mode == AspectRatioFitter::AspectMode::WidthControlsHeight) box->SetSizeDelta({150, box->sizeDelta().y});
  EXPECT_FLOAT_EQ(box->rect().width, c.resized.x);
  EXPECT_FLOAT_EQ(box->rect().height, c.resized.y);
}

// A square in the 400 x 300 panel is 300 a side when fitted and 400 when enveloping; at 200 x 300
// these become 200 and 300.
INSTANTIATE_TEST_SUITE_P(
    Modes, AspectRatioFitterTest,
    testing::Values(AspectCase{AspectRatioFitter::AspectMode::None, 2, {100, 50}, {100, 50}},
                    AspectCase{AspectRatioFitter::AspectMode::WidthControlsHeight, 0.5f, {100, 200}, {150, 300}},
                    AspectCase{AspectRatioFitter::AspectMode::HeightControlsWidth, 4, {200, 50}, {200, 50}},
                    AspectCase{AspectRatioFitter::AspectMode::FitInParent, 1, {300, 300}, {200, 200}},
                    AspectCase{AspectRatioFitter::AspectMode::EnvelopeParent, 1, {400, 400}, {300, 300}}));

TEST_F(LayoutTest, AnAspectFitterLeavesARootCanvasToTheScreen) {
  auto* fit = canvas->gameObject().AddComponent<AspectRatioFitter>();
  EXPECT_FALSE(fit->IsComponentValidOnObject());
  fit->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
  fit->SetAspectRatio(0.25f);
  Layout();
  // Had the fitter driven the canvas, its width of 800 would have given a height of 800 / 0.25 =
  // 3200.
  EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().height, 600);
  // A ratio of 0 is held at the least one: no axis divides by zero.
  fit->SetAspectRatio(0);
  EXPECT_GT(fit->aspectRatio(), 0);
}

TEST_F(LayoutTest, IgnoredElementsKeepTheirPlace) {
  auto* g = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
  g->childForceExpandWidth = false;
  auto* a = Child(panel, "a", {0, 0});
  Element(a, 50, 50);
  auto* free = Child(panel, "free", {33, 33});
  free->SetAnchoredPosition({7, 7});
  // "free" stands between a and b in child order, so a group that still counted it would push b
  // past x 50.
  free->gameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  auto* b = Child(panel, "b", {0, 0});
  Element(b, 50, 50);
  Layout();
  EXPECT_FLOAT_EQ(Box(b).x, 50);
  EXPECT_EQ(free->anchoredPosition(), Vector2(7, 7));
  EXPECT_EQ(free->sizeDelta(), Vector2(33, 33));
}

}  // namespace
}  // namespace uitest
