// The snapping, paged and three-slot pagers, and nested scrolling: drags and
// clicks through real pointer events.

#include <cmath>

#include "engine/ui/Button.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/NorSliderHorMono.h"
#include "ui/widgets/NorSliderScrollRect.h"
#include "ui/widgets/UIDragEventPass.h"
#include "ui/widgets/UScrollRect.h"
#include "ui/widgets/UScrollRectHor.h"

namespace uitest {
namespace {

using namespace GameFramework;

// Counts the drags an outer receiver gets.
class DragRecorder : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
  void OnDrag(engine::PointerEventData&) override { ++drags; }
  void OnEndDrag(engine::PointerEventData&) override { ++ends; }
  int begins = 0, drags = 0, ends = 0;
};

// Builds the row of pages the pagers scroll. The helper only lays out boxes; each test adds its
// own pager to the view.
class PagersTest : public WidgetTest {
 protected:
  // A full-screen viewport with `n` pages of `w` in a row; returns the content.
  engine::RectTransform* Row(engine::RectTransform* view, int n, float w, float gap) {
    // The width has one gap fewer than pages: 5 pages of 826 with gaps of 20 give 5 x 826 + 4 x 20
    // = 4210. Page i + 1 starts at i x (w + gap), so content at x 0 shows the first page and moves
    // left, to negative x, for later ones.
    auto* content = Box("Content", view, {n * w + (n - 1) * gap, 1280}, {0, 0.5f});
    for (int i = 0; i < n; ++i) Touchable(Box("Page" + std::to_string(i + 1), content, {w, 1280}, {0, 0.5f}, {i * (w + gap), 0}));
    return content;
  }
};

TEST_F(PagersTest, SnappingRowRoundsUpOnlyAfterALeftwardDragPastAQuarterItem) {
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("hor");
  auto* hor = go->AddComponent<UScrollRectHor>();
  struct Case {
    float x;
    bool left;
    int index;
  };
  // Five items of 826 with gaps of 20 (step 846, a quarter item 206.5).
  for (Case c : {Case{-900, true, 1}, Case{-1100, true, 2}, Case{-1600, false, 1}, Case{-1600, true, 2},
                 Case{-10, true, 0}, Case{-200, true, 0}, Case{-3300, true, 4}, Case{-3384 - 300, true, 4}}) {
    EXPECT_EQ(hor->SnapIndex(c.x, c.left, 5), c.index) << c.x << (c.left ? " left" : " right");
  }
  // IndexX goes the other way, from an index to the content x that shows it.
  EXPECT_EQ(hor->IndexX(0), 0);
  EXPECT_EQ(hor->IndexX(3), -3 * 846);
}

TEST_F(PagersTest, SnappingRowSnapsAfterARealDragAndReportsTheIndex) {
  auto* view = Box("View", &canvas->transform(), {720, 1280});
  auto* hor = view->gameObject().AddComponent<UScrollRectHor>();
  hor->SetContent(Row(view, 5, 826, 20));
  hor->vertical = false;
  // Without inertia the content stops where the pointer leaves it, so the snap is worked out from
  // the dragged distance alone.
  hor->inertia = false;
  std::vector<int> reported;
  hor->SetData([&](int i) { reported.push_back(i); }, nullptr, 826, 20);
  Drag({600, 640}, {100, 640});
  // The index is reported on release, before any frame has run to ease the content into place.
  ASSERT_EQ(reported, std::vector<int>{1});
  Frames(20);
  EXPECT_EQ(hor->content()->anchoredPosition().x, -846);
  // ShowIndex places the content at once, with no easing frames.
  hor->ShowIndex(3);
  EXPECT_EQ(hor->content()->anchoredPosition().x, -3 * 846);
  // The content goes from -2538 to about -1938, which is two steps and some 246 more. That is past
  // the quarter of 206.5, so a leftward drag ending there would give 3.
  Drag({100, 640}, {700, 640});  // rightward from item 3: never rounds up
  EXPECT_EQ(reported.back(), 2);
}

TEST_F(PagersTest, PagedViewTurnsOnePageAndHandsDragsItCannotUseOn) {
  auto* outer = Box("Outer", &canvas->transform(), {720, 1280});
  auto* recorder = outer->gameObject().AddComponent<DragRecorder>();
  auto* view = Box("View", outer, {720, 1280});
  auto* pager = view->gameObject().AddComponent<NorSliderScrollRect>();
  pager->SetContent(Row(view, 3, 720, 0));
  pager->perPageW = 720;
  // Drags the pager has no page for are handed to this object.
  pager->SetNextEventReceiver(&outer->gameObject());
  std::vector<int> slid;
  pager->AddAfterSlideComCallBack([&](int p) { slid.push_back(p); });
  pager->InitData(1, -1);
  EXPECT_EQ(pager->pageCount(), 3);
  // Pages other than the current one are inactive while the pager is at rest.
  EXPECT_FALSE(pager->pages()[1]->activeSelf());

  Drag({200, 640}, {600, 640});  // right on page 1: the pager stays, the outer view drags
  EXPECT_EQ(pager->curPage(), 1);
  EXPECT_EQ(pager->content()->anchoredPosition().x, 0);
  EXPECT_GT(recorder->drags, 0);
  // The outer view gets a proper drag, opened by a single begin, and not just loose move events.
  EXPECT_EQ(recorder->begins, 1);

  Drag({600, 640}, {300, 640});
  EXPECT_EQ(pager->curPage(), 2);
  EXPECT_TRUE(pager->isAutoMoving());
  // The cap of 30 frames makes an easing that never ends fail the check below instead of hanging
  // the test.
  int frames = 0;
  while (pager->isAutoMoving() && frames < 30) Frames(1), ++frames;
  EXPECT_LT(frames, 10);  // rate 100 when none is set
  EXPECT_EQ(pager->content()->anchoredPosition().x, -720);
  EXPECT_FALSE(pager->pages()[0]->activeSelf());
  EXPECT_TRUE(pager->pages()[1]->activeSelf());

  Drag({600, 640}, {300, 640});
  ASSERT_TRUE(pager->isAutoMoving());
  // No frames run between this tap and the checks, so the tap itself must put the content at its
  // target, -2 x 720.
  Tap({360, 640});  // a tap during easing completes the turn
  EXPECT_FALSE(pager->isAutoMoving());
  EXPECT_EQ(pager->content()->anchoredPosition().x, -1440);
  // The first 1 comes from InitData, the second from the drag handed outwards, then 2 from the
  // eased turn and 3 from the one the tap finished.
  EXPECT_EQ(slid, (std::vector<int>{1, 1, 2, 3}));  // a release that turns nothing restores page 1
}

// The pager here has three views for any number of pages. Make builds the strip, Pages reads which
// page each view stands for, and changed collects the page numbers reported.
class ThreeSlotTest : public PagersTest {
 protected:
  NorSliderHorMono* Make(int page, int count) {
    auto* view = Box("Strip", &canvas->transform(), {720, 1280});
    auto* content = Box("Content", view, {720, 1280});
    Touchable(content);
    for (int i = 0; i < 3; ++i)
      Touchable(Box("View" + std::to_string(i), content, {720, 1280}))->gameObject().AddComponent<PageShow>();
    // The pager sits on the content itself, and the three views must already be its children when
    // InitContent runs.
    pager = content->gameObject().AddComponent<NorSliderHorMono>();
    pager->InitContent();
    pager->InitData(page, page, 1, count, [this](int p) { changed.push_back(p); }, nullptr, nullptr, nullptr);
    return pager;
  }
  // Page numbers in slot order, the current page normally being the middle one.
  std::vector<int> Pages() const {
    std::vector<int> out;
    for (auto& v : pager->objPageShows) out.push_back(v->curPageIndex);
    return out;
  }
  // Long enough for a turn to ease to its end and the slots to be renumbered.
  void Settle() { Frames(20); }
  NorSliderHorMono* pager = nullptr;
  std::vector<int> changed;
};

// After a turn the slots are renumbered and the content returns to x 0, so the content never
// drifts further along as pages go by. From {2, 3, 4} a turn to page 4 gives {3, 4, 5}, with the
// current page back in the middle slot and the left one hidden.
TEST_F(ThreeSlotTest, FivePagesRecentreAfterEachTurn) {
  Make(3, 5);
  EXPECT_EQ(Pages(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(pager->CurrentPage(), 3);
  Drag({600, 640}, {300, 640});
  Settle();
  EXPECT_EQ(Pages(), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(pager->CurrentPage(), 4);
  EXPECT_EQ(changed.back(), 4);
  EXPECT_EQ(pager->content()->anchoredPosition().x, 0);
  EXPECT_TRUE(pager->objPageShows[1]->gameObject().activeSelf());
  EXPECT_FALSE(pager->objPageShows[0]->gameObject().activeSelf());

  // Tab jumps wrap in from the side the page lies on.
  struct Case {
    int page;
    std::vector<int> pages;
  };
  // The middle slot takes the page asked for and its neighbours the numbers either side, even past
  // the ends: page 1 gives a slot numbered 0 and page 5 a slot numbered 6. Code that reads
  // curPageIndex must allow for such numbers.
  for (const Case& c : {Case{1, {0, 1, 2}}, Case{5, {4, 5, 6}}, Case{2, {1, 2, 3}}}) {
    pager->ShowPageTw(c.page, true, true, true);
    Settle();
    EXPECT_EQ(Pages(), c.pages) << c.page;
    EXPECT_EQ(changed.back(), c.page);
  }
}

// Page 4 has no slot of its own among three, yet opening on it must report the page just once.
TEST_F(ThreeSlotTest, AStartPageBeyondTheSlotsOpensThroughTheJump) {
  Make(4, 5);
  EXPECT_EQ(Pages(), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(pager->CurrentPage(), 4);
  EXPECT_EQ(changed, std::vector<int>{4});
}

// With two pages nothing is recentred: the first two views are pages 1 and 2, and the content
// moves between x 720 and x 0. The third view stays hidden.
TEST_F(ThreeSlotTest, TwoPagesUseTheViewsAsPages) {
  Make(2, 2);
  EXPECT_EQ(pager->content()->anchoredPosition().x, 0);
  // The position is read straight after this call, so this form of the jump must not need frames
  // to finish.
  pager->ShowPageTw(1, true, false, false);
  EXPECT_EQ(pager->content()->anchoredPosition().x, 720);
  EXPECT_FALSE(pager->objPageShows[2]->gameObject().activeSelf());
  EXPECT_EQ(changed.back(), 1);
}

// The pointer goes 600 up and only 60 across, so the drag must not count as a page turn.
TEST_F(ThreeSlotTest, AMostlyVerticalDragNeitherMovesNorTurns) {
  Make(3, 5);
  Drag({360, 300}, {300, 900});
  Settle();
  EXPECT_EQ(pager->CurrentPage(), 3);
  EXPECT_FALSE(pager->isSliding());
}

// InitData multiplies the field by screen width / 1080, starting from 0.1: 720 wide gives about
// 0.0667. Height plays no part, as 1080 x 2340 keeps 0.1. The field is changed in place, so a
// second InitData scales it again, to about 0.0444.
TEST_F(ThreeSlotTest, EachInitScalesTheSensitivityToTheScreen) {
  struct Case {
    int w, h;
    float after;
  };
  for (Case c : {Case{1080, 1920, 0.1f}, Case{720, 1280, 0.1f * 2 / 3}, Case{1080, 2340, 0.1f}}) {
    engine::Screen::SetResolution(c.w, c.h);
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("p", &canvas->transform());
    auto* p = go->AddComponent<NorSliderHorMono>();
    p->InitData(1, 1, 1, 1, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NEAR(p->sensitivity, c.after, 1e-6) << c.w << "x" << c.h;
    p->InitData(1, 1, 1, 1, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NEAR(p->sensitivity, c.after * c.after / 0.1f, 1e-6);
  }
}

// The least a list item can be: a rect and an index, with no content to redraw. Setting and
// refreshing the index both just store it.
struct PathItem : IUScrollRectItem {
  engine::RectTransform* rt = nullptr;
  int index = 0;
  engine::RectTransform* RectTrans() const override { return rt; }
  int ShowIndex() const override { return index; }
  void SetShowIndex(int i) override { index = i; }
  void RefreshShowIndex(int i) override { index = i; }
  float GetItemPosX() const override { return 0; }
};

// The nesting is outer row, first page, list, then items with buttons. UIDragEventPass on the list
// picks a direction for each drag and passes horizontal ones to the row. Both directions are tried
// from the same item, and neither may count as a click.
TEST_F(PagersTest, ACrossDragOnANestedListReachesTheOuterPagerAndADragSwallowsTheClick) {
  auto* view = Box("View", &canvas->transform(), {720, 1280});
  auto* hor = view->gameObject().AddComponent<UScrollRectHor>();
  auto* content = Row(view, 3, 720, 0);
  hor->SetContent(content);
  hor->vertical = false;
  hor->inertia = false;
  hor->SetData(nullptr, nullptr, 720, 0);

  auto* listRt = Box("List", content->GetChild(0), {720, 1280});
  Touchable(listRt);
  auto* pass = listRt->gameObject().AddComponent<UIDragEventPass>();
  pass->parentScroll = &view->gameObject();
  auto* list = listRt->gameObject().AddComponent<UScrollRect>();
  list->perItemH = 200;
  list->SetShowContent(400, -1680);
  // Sized once and never grown, because the list is given pointers to the elements.
  std::vector<PathItem> items(5);
  int clicks = 0;
  list->InitData(5, 1, -1080, 1, 100, nullptr);
  list->SetBoundComPos(0, -1080);
  for (int k = 0; k < 5; ++k) {
    items[k].rt = Box("Item" + std::to_string(k), listRt, {600, 180});
    items[k].index = k + 1;
    Touchable(items[k].rt);
    items[k].rt->gameObject().AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    list->InitChildRect(&items[k], k);
  }
  list->StartRun();
  float itemY = items[0].rt->anchoredPosition().y;
  // Item 1 starts 1080 below the top and is 180 high, so its middle is at 1280 - 1080 - 90 = 110.
  engine::Vector2 onItem{360, 1280 - 1080 - 90.0f};  // the middle of item 1 on screen

  // Shows that the button does react to a plain tap, which gives the unchanged click counts below
  // their meaning.
  Tap(onItem);
  EXPECT_EQ(clicks, 1);

  Drag(onItem, onItem + engine::Vector2{-400, 40});  // across: the pager takes it
  EXPECT_EQ(pass->dragDir(), UIDragEventPass::Direction::Horizontal);
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(content->anchoredPosition().x, -100);
  EXPECT_TRUE(list->vertical);  // back on once the drag ended
  Frames(20);
  // A drag of 400 is past a quarter of the 720 page, so the row snaps to the second page.
  EXPECT_EQ(content->anchoredPosition().x, -720);

  // Brings the first page back, so that the item is under the starting point again.
  hor->ShowIndex(0);
  Drag(onItem, onItem + engine::Vector2{30, -300});  // along: the list takes it
  EXPECT_EQ(pass->dragDir(), UIDragEventPass::Direction::Vertical);
  EXPECT_EQ(content->anchoredPosition().x, 0);
  EXPECT_LT(items[0].rt->anchoredPosition().y, itemY - 200);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
