// Auto layouts, the draggable scroll bar and named states.

#include "engine/core/Debug.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/AutoLayouts.h"
#include "ui/widgets/ScrollBarAutoRaw.h"
#include "ui/widgets/StateComponent.h"

namespace uitest {
namespace {

using namespace GameFramework;

class LayoutsTest : public WidgetTest {
 protected:
  // Adds n equal boxes under the parent and returns them in creation order, so index i lines up
  // with entry i of a case's expected positions.
  std::vector<engine::RectTransform*> Children(engine::Transform* parent, int n, engine::Vector2 size) {
    std::vector<engine::RectTransform*> out;
    for (int i = 0; i < n; ++i) out.push_back(Box("C" + std::to_string(i), parent, size));
    return out;
  }
};

// Width comes from the column count, not from the children present: 3 columns give 3 x 100 + 2 x
// 10 = 320, and one child in 2 columns still gives 210. Height counts the rows in use: 4 children
// in 3 columns need 2 rows, 2 x 100 + 10 = 210. The x values are cell centres, so the second is
// 100 + 10 + 50 = 160. In the centred case the last three cells take 320 of 430; half of the spare
// 110 is 55, which moves the first centre from 50 to 105.
TEST_F(LayoutsTest, GridSizesAndCells) {
  struct Case {
    int columns, children;
    bool mid;
    float width, height;
    std::vector<float> xs;  // x of each child
  };
  // Cells of 100 x 100 with gaps of 10.
  const Case cases[] = {
      {3, 4, false, 320, 210, {50, 160, 270, 50}},
      {4, 7, true, 430, 210, {50, 160, 270, 380, 105, 215, 325}},  // the last row of three is centred
      {4, 7, false, 430, 210, {50, 160, 270, 380, 50, 160, 270}},
      {2, 1, false, 210, 100, {50}},
  };
  for (const auto& c : cases) {
    auto* grid = Box("Grid", &canvas->transform(), {0, 0});
    auto* layout = grid->gameObject().AddComponent<GridLayout_M>();
    layout->itemRowNum = c.columns;
    layout->itemGapW = layout->itemGapH = 10;
    layout->isLineMid = c.mid;
    auto kids = Children(grid, c.children, {100, 100});
    layout->RefreshChildsLayout();
    EXPECT_EQ(grid->rect().width, c.width) << c.columns << "x" << c.children;
    EXPECT_EQ(grid->rect().height, c.height) << c.columns << "x" << c.children;
    for (size_t i = 0; i < kids.size(); ++i)
      EXPECT_EQ(kids[i]->anchoredPosition().x, c.xs[i]) << c.columns << "x" << c.children << " #" << i;
    // Each case builds its own grid, so the old one goes before the next is laid out.
    engine::Object::DestroyImmediate(&grid->gameObject());
  }
}

// Positions run downwards from the top as negative y. A sits under the top gap at -5 and B at -5 -
// 50 - 10 = -65. Off and Fixed are 70 high each and would push B down if they were counted. The
// height ends at B's lower edge, 65 + 80 = 145, with nothing added below it.
TEST_F(LayoutsTest, VerticalStackSkipsInactiveAndExcludedChildren) {
  auto* box = Box("Stack", &canvas->transform(), {300, 0});
  auto* layout = box->gameObject().AddComponent<VerticalLayout_M>();
  layout->topHaveGap = true;
  layout->topGap = 5;
  layout->itemGapH = 10;
  auto* a = Box("A", box, {300, 50});
  auto* off = Box("Off", box, {300, 70});
  off->gameObject().SetActive(false);
  auto* fixed = Box("Fixed", box, {300, 70});
  fixed->SetAnchoredPosition({7, 7});
  // An excluded child keeps the position it was given and takes no room in the stack.
  layout->noLayoutChilds.emplace_back(fixed);
  auto* b = Box("B", box, {300, 80});
  layout->RefreshChildsLayout();
  EXPECT_EQ(a->anchoredPosition().y, -5);
  EXPECT_EQ(b->anchoredPosition().y, -5 - 50 - 10);
  EXPECT_EQ(fixed->anchoredPosition(), (engine::Vector2{7, 7}));
  EXPECT_EQ(box->rect().height, 65 + 80);
  // Asking for a single refresh of an excluded child is answered with a logged error.
  layout->RefreshOneChildLayout(fixed);
  EXPECT_TRUE(Logged("Error[VerticalLayout_M]:Stack不能够刷新不受布局控制的节点"));
}

// With IsContentFix set, the container keeps its size and the free room is shared between the
// children: 600 - 2 x 50 - 2 x 100 leaves one gap of 300, so the second child stands at 50 + 100 +
// 300 = 450. Vertically, three children leave 200 for two gaps, which gives steps of 200. Without
// it, the fixed gap of 20 is used and the container shrinks or grows to fit, here from 600 to 440.
TEST_F(LayoutsTest, MidLayoutSpreadsOrFits) {
  struct Case {
    MidLayoutMono::LayDir dir;
    bool fix;
    int n;
    float size;  // container width (Hor) or height (Ver)
    std::vector<float> at;
    float containerAfter;
  };
  using D = MidLayoutMono::LayDir;
  const Case cases[] = {
      {D::Hor, true, 2, 600, {50, 450}, 600},      // gap 300
      {D::Hor, true, 1, 600, {50}, 600},           // one child stands at the margin
      {D::Hor, false, 3, 600, {50, 170, 290}, 440},  // sized to fit: 50 + 3 x 100 + 2 x 20 + 50
      {D::Ver, true, 3, 600, {-50, -250, -450}, 600},
  };
  for (const auto& c : cases) {
    auto* row = Box("Row", &canvas->transform(), c.dir == D::Hor ? engine::Vector2{c.size, 100} : engine::Vector2{100, c.size});
    auto* mid = row->gameObject().AddComponent<MidLayoutMono>();
    mid->layDir = c.dir;
    mid->IsContentFix = c.fix;
    // All four margins and both gaps are set, so the same setup serves either direction.
    mid->leftGap = mid->rightGap = mid->topGap = mid->downGap = 50;
    mid->horGap = mid->verGap = 20;
    auto kids = Children(row, c.n, {100, 100});
    mid->ResetLayOut();
    for (size_t i = 0; i < kids.size(); ++i) {
      engine::Vector2 p = kids[i]->anchoredPosition();
      EXPECT_EQ(c.dir == D::Hor ? p.x : p.y, c.at[i]) << i;
    }
    EXPECT_EQ(c.dir == D::Hor ? row->rect().width : row->rect().height, c.containerAfter);
    engine::Object::DestroyImmediate(&row->gameObject());
  }
}

// Stands in for the scrolling area at the other end of the bar. It keeps each fraction the bar
// sends and never pushes a value back, so what moves the handle is the test's own SetValue calls
// and the pointer.
class Area : public engine::Behaviour, public IScrollBarCtrl {
 public:
  ScrollBarAutoRaw* scrollBar() const override { return bar; }
  void SetScrollBar(ScrollBarAutoRaw* b) override { bar = b; }
  void SetContentValue(float f) override { fractions.push_back(f); }
  void SetScrollBarValue() override {}
  ScrollBarAutoRaw* bar = nullptr;
  std::vector<float> fractions;
};

TEST_F(LayoutsTest, ScrollBarReportsFractionsAndHoldsAtItsEnds) {
  auto* track = Box("Track", &canvas->transform(), {40, 500});
  auto* area = Box("Area", &canvas->transform(), {10, 10})->gameObject().AddComponent<Area>();
  auto* handleRt = Box("Handle", track, {40, 100});
  Touchable(handleRt);
  // The handle stays inactive until objScrollRect is set and the rect is arranged for the
  // direction. Activating it then links the bar to the area, which the check on area->bar
  // confirms.
  handleRt->gameObject().SetActive(false);
  auto* bar = handleRt->gameObject().AddComponent<ScrollBarAutoRaw>();
  bar->objScrollRect = &area->gameObject();
  engine::UISystem::Instance().UpdateLayout();
  bar->SetRectInspectorByDirection();
  handleRt->gameObject().SetActive(true);
  ASSERT_EQ(area->bar, bar);
  // Travel is the track length less the handle: 500 - 100.
  EXPECT_EQ(bar->travel(), 400);

  struct Case {
    float fraction, y;
  };
  // A fraction maps to -fraction x 400, so 0.25 gives -100. Values outside 0 to 1 are clamped: 1.5
  // lands at -400 and -1 at 0.
  for (Case c : {Case{0, 0}, Case{0.25f, -100}, Case{1, -400}, Case{1.5f, -400}, Case{-1, 0}}) {
    bar->SetValue(c.fraction);
    EXPECT_EQ(handleRt->anchoredPosition().y, c.y) << c.fraction;
  }
  bar->SetValue(0);
  // Top of the track at screen y 890; the handle's middle at 840. Small
  // steps keep the pointer on the handle as it follows.
  Drag({360, 840}, {360, 640}, 20, false);
  ASSERT_FALSE(area->fractions.empty());
  // The drag above leaves the pointer down. While the handle is held, isFollow is off and values
  // set from code must not move it.
  EXPECT_FALSE(bar->isFollow());
  float held = handleRt->anchoredPosition().y;
  bar->SetValue(0.9f);  // ignored while held
  EXPECT_EQ(handleRt->anchoredPosition().y, held);
  // The reported fraction is the handle's own position over the travel: a handle at -200 would
  // report 0.5.
  EXPECT_NEAR(area->fractions.back(), -held / 400, 1e-5);
  for (float y = 620; y > -2000; y -= 20) {  // on past the end: the handle holds there
    eventSystem->ProcessPointer(0, {360, y}, Phase::Moved);
    Frames(1);
  }
  EXPECT_EQ(area->fractions.back(), 1);
  EXPECT_EQ(handleRt->anchoredPosition().y, -400);
  EXPECT_TRUE(bar->isFollow());  // the pointer left the handle
  // isFollow came back before this release, so it depends on the pointer leaving the handle and
  // not on the press ending.
  eventSystem->ProcessPointer(0, {360, -2000}, Phase::Ended);
}

TEST_F(LayoutsTest, StatesShowAndHideTheirObjects) {
  auto* go = engine::GameObject::Create("Look");
  auto* states = go->AddComponent<StateComponent>();
  auto* lock = engine::GameObject::Create("Lock");
  auto* open = engine::GameObject::Create("Open");
  EXPECT_EQ(states->States().size(), 1u);
  State locked, opened;
  // The null target checks that an entry without an object is passed over while the others are
  // still applied.
  locked.StateObjects = {{lock, true}, {open, false}, {nullptr, true}};
  opened.StateObjects = {{lock, false}, {open, true}};
  states->States() = {StateDicItem{"locked", locked}, StateDicItem{"open", opened}};
  states->SetState("locked");
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_FALSE(open->activeSelf());
  // Changes an object behind the component's back. Naming the current state again must still apply
  // it, so SetState may not return early on an equal name.
  open->SetActive(true);
  states->SetState("locked");  // applied again
  EXPECT_FALSE(open->activeSelf());
  // An unknown name leaves the current state in place.
  states->SetState("missing");
  EXPECT_EQ(states->GetState(), "locked");
  // The source entry is {open, true}. Copying, whether from the object list or from a whole state,
  // gives an entry with Active off; the whole-state copy is also checked to keep its target.
  auto copy = State::CopyOf(states->States()[1].state.StateObjects);
  EXPECT_FALSE(copy.StateObjects[1].Active);
  auto ofState = State::CopyOf(states->States()[1].state);
  ASSERT_EQ(ofState.StateObjects.size(), 2u);
  EXPECT_EQ(ofState.StateObjects[1].Target.Get(), open);
  EXPECT_FALSE(ofState.StateObjects[1].Active);
}

}  // namespace
}  // namespace uitest
