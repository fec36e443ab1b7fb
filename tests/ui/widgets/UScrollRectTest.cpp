// The vertical recycling scroll view driven through real pointer events:
// recycling, end bounds, spring-back, auto-goto and the grid variant.

#include <cmath>

#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/UScrollRect.h"

namespace uitest {
namespace {

using namespace GameFramework;

// The least an item can be: the view reads and writes the index through the interface, and the
// tests read it back from the field.
struct PathItem : IUScrollRectItem {
  engine::RectTransform* rt = nullptr;
  int index = 0;
  engine::RectTransform* RectTrans() const override { return rt; }
  int ShowIndex() const override { return index; }
  void SetShowIndex(int i) override { index = i; }
  void RefreshShowIndex(int i) override { index = i; }
  float GetItemPosX() const override { return 0; }
};

class UScrollRectTest : public WidgetTest {
 protected:
  // Seven items of 200 from index `first` upwards; `first` stands at y -1080
  // and may go no higher; the far end may come down to y 0.
  UScrollRect* Make(int first, int lastIndex, int legMax, bool bound = false) {
    content = Box("Path", &canvas->transform(), {720, 1280});
    Touchable(content);
    auto* view = content->gameObject().AddComponent<UScrollRect>();
    view->perItemH = 200;
    view->legMinIndex = 1;
    view->legMaxIndex = legMax;
    view->isOpenBound = bound;
    view->SetShowContent(200, -1480);
    // Sized before the view is given the items' addresses; a later resize could move them and
    // leave the view with dangling pointers.
    items.resize(7);
    for (int k = 0; k < 7; ++k) {
      items[k].rt = Box("Item" + std::to_string(k), content, {600, 180});
      Touchable(items[k].rt);
      items[k].index = first + k;
    }
    // Keeps the latest pair of edge items, lower index first: right after Make(1, ...) it is
    // items[0] and items[6].
    view->InitData(7, first, -1080, 1, lastIndex, [this](auto edge) { edges = edge; });
    view->SetBoundComPos(0, -1080);
    for (int k = 0; k < 7; ++k) view->InitChildRect(&items[k], k);
    view->StartRun();
    return view;
  }
  // Gives NAN for an index that no item shows now; NAN fails the EQ, LT and GT checks alike, so a
  // recycled index cannot pass for a position.
  float YOf(int index) const {
    for (auto& i : items)
      if (i.index == index) return i.rt->anchoredPosition().y;
    return NAN;
  }
  // Every item stands one step above the next lower index.
  void ExpectChain() const {
    // Measured from the lowest index because recycling changes which item holds it. With index 3
    // at y -680, index 5 must stand at -280.
    const PathItem* low = &items[0];
    for (auto& i : items)
      if (i.index < low->index) low = &i;
    for (auto& i : items)
      EXPECT_NEAR(i.rt->anchoredPosition().y, low->rt->anchoredPosition().y + 200.0f * (i.index - low->index), 0.01)
          << i.index;
  }
  engine::RectTransform* content = nullptr;
  std::vector<PathItem> items;
  std::pair<IUScrollRectItem*, IUScrollRectItem*> edges;
};

TEST_F(UScrollRectTest, SmallDragStepsAreIgnoredOnlyOnLargeScreens) {
  struct Case {
    int w, h;
    float deadZone;
  };
  // 1000x2340 is as tall as a screen with a dead zone of 10 yet gets 0, so height alone does not
  // switch it on. Doubling 1080x1920 doubles the zone to 20.
  for (Case c : {Case{720, 1280, 0}, Case{1080, 1920, 10}, Case{1080, 2340, 10}, Case{1000, 2340, 0},
                 Case{2160, 3840, 20}}) {
    engine::Screen::SetResolution(c.w, c.h);
    EXPECT_EQ(UScrollRect::DragDeadZone(), c.deadZone) << c.w << "x" << c.h;
  }
}

TEST_F(UScrollRectTest, DraggingDownBringsHigherIndicesInFromTheTop) {
  UScrollRect* view = Make(1, 100, 100);
  EXPECT_EQ(edges.first, &items[0]);
  EXPECT_EQ(edges.second, &items[6]);
  // Pointer y grows upwards, so 1000 to 300 drags down, in ten steps of 70.
  Drag({360, 1000}, {360, 300}, 10);
  // Index 7 starts at -1080 + 6 * 200 = 120, and must have come down by more than 500 of the 700
  // dragged.
  EXPECT_LT(YOf(7), 120 - 500);
  EXPECT_GE(view->maxShowIndex(), 8);  // the lowest item went round to the top
  ExpectChain();
  // Make's pair ended at index 7, so a maximum of 8 or more matches only if the callback ran again
  // after the recycling.
  EXPECT_EQ(static_cast<PathItem*>(edges.second)->index, view->maxShowIndex());
}

TEST_F(UScrollRectTest, WithoutBoundsTheEndItemStopsExactlyAtItsBound) {
  UScrollRect* view = Make(1, 100, 100);
  Drag({360, 500}, {360, 900});  // up: index 1 is already at its end
  EXPECT_EQ(YOf(1), -1080);
  Drag({360, 900}, {360, 600});
  EXPECT_LT(YOf(1), -1080);
  // Up by 800 after about 300 down: without the bound, index 1 would end some 500 too high.
  Drag({360, 300}, {360, 1100});
  EXPECT_EQ(YOf(1), -1080);
  // Idle frames give leftover inertia or a late spring the time to show.
  Frames(30);
  EXPECT_EQ(YOf(1), -1080);
  EXPECT_FALSE(view->isStartBoundBack());
  EXPECT_FALSE(view->isMoving());
}

TEST_F(UScrollRectTest, WithBoundsAnOverscrolledEndSpringsBack) {
  UScrollRect* view = Make(1, 100, 100, true);
  Drag({360, 300}, {360, 700});
  EXPECT_GT(YOf(1), -1080);  // pulled past its bound, damped
  EXPECT_LT(YOf(1), -1080 + 400);
  // The cap of 120 frames lets a spring that never settles fail the check below instead of hanging
  // the test.
  for (int i = 0; i < 120 && (view->isMoving() || view->isStartBoundBack()); ++i) Frames(1);
  EXPECT_EQ(YOf(1), -1080);
  ExpectChain();
}

TEST_F(UScrollRectTest, AChildRecycledPastTheLastValidIndexIsHiddenButKeepsItsPlace) {
  // The items show 94 to 100, so the first to go round gets 101: past legMaxIndex, but still
  // within the last index of 300 given to InitData.
  Make(94, 300, 100);
  Drag({360, 1100}, {360, 300}, 10);
  bool sawHidden = false;
  for (auto& i : items) {
    EXPECT_EQ(i.rt->gameObject().activeSelf(), i.index <= 100) << i.index;
    sawHidden |= i.index > 100;
  }
  // Without this the loop would also pass when nothing had been recycled past 100.
  EXPECT_TRUE(sawHidden);
  ExpectChain();
}

TEST_F(UScrollRectTest, AutoGotoTravelsAtItsSpeedAndLandsExactly) {
  UScrollRect* view = Make(1, 100, 100);
  int over = 0;
  ASSERT_TRUE(view->SetStartGoto(40, -600, 500, [&] { ++over; }));
  EXPECT_FALSE(view->SetStartGoto(40, -600, 500, nullptr));  // refused while one runs
  float lastLow = YOf(1);
  int frames = 0;
  while (view->isAutoGoto() && frames < 2000) {
    // Where index 1 would stand, worked back from whatever index items[0] shows now, since YOf(1)
    // turns NAN once that index is recycled. Index 8 at y 320 gives 320 + 200 * (1 - 8) = -1080.
    float before = items[0].rt->anchoredPosition().y + 200.0f * (1 - items[0].index);
    Frames(1);
    ++frames;
    float after = items[0].rt->anchoredPosition().y + 200.0f * (1 - items[0].index);
    EXPECT_LE(std::fabs(after - before), 500.0f / 60 + 0.01f);
    lastLow = after;
  }
  EXPECT_EQ(over, 1);
  EXPECT_EQ(YOf(40), -600);
  // Index 40 starts at -1080 + 39 * 200 = 6720 and ends at -600. That way of 7320, at 8.33 a
  // frame, takes about 878 frames.
  EXPECT_NEAR(frames, (6720 + 600) / (500.0 / 60), 3);
  ExpectChain();
  (void)lastLow;

  // A drag start calls the stored completion again, though nothing runs.
  Drag({360, 600}, {360, 500});
  EXPECT_EQ(over, 2);
}

TEST_F(UScrollRectTest, GridPlacesIndicesFromOneAcrossItsColumns) {
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("grid");
  auto* grid = go->AddComponent<UScrollRectGrid>();
  grid->perItemH = 100;
  grid->SetItemPosXs({-200, 0, 200});
  grid->InitData(0, 1, 0, 1, 30, nullptr);
  struct Case {
    int index, column, row;
    engine::Vector2 pos;
  };
  // With three columns, index 4 wraps to column 1 of row 2: x -200, and y 100, one perItemH above
  // row 1.
  for (Case c : {Case{1, 1, 1, {-200, 0}}, Case{2, 2, 1, {0, 0}}, Case{3, 3, 1, {200, 0}}, Case{4, 1, 2, {-200, 100}},
                 Case{9, 3, 3, {200, 200}}}) {
    EXPECT_EQ(grid->Column(c.index), c.column) << c.index;
    EXPECT_EQ(grid->Row(c.index), c.row) << c.index;
    EXPECT_EQ(grid->GetItemInitPos(c.index), c.pos) << c.index;
  }
}

}  // namespace
}  // namespace uitest
