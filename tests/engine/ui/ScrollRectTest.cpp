#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using Phase = EventSystem::PointerPhase;

// A 300x300 view over a 300x900 column anchored to the view's top: content y
// runs from 0 (top shown) to 600 (bottom shown).
class ScrollFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Engine::Init(EngineSettings{});
    auto* canvas = MakeCanvas("canvas");
    auto* view = MakeImage("view", canvas, 0, 0, 300, 300);
    view->gameObject().AddComponent<RectMask2D>();
    scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto* content = MakeImage("content", view, 0, 0, 300, 900);
    contentRect = content->rectTransform();
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 900});
    contentRect->SetAnchoredPosition({0, 0});
    scroll->SetContent(contentRect);
    es = MakeEventSystem();
    Step(2);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Step();
  }
  // A press, a move to the drag threshold (where the drag starts), then dy
  // more in `moves` steps, one per frame, and a release.
  void Fling(float dy, int moves) {
    Vector2 p{150, 150};
    es->ProcessPointer(0, p, Phase::Began);
    p.y += dy > 0 ? 10.0f : -10.0f;
    es->ProcessPointer(0, p, Phase::Moved);
    for (int i = 1; i <= moves; ++i) {
      es->ProcessPointer(0, p + Vector2{0, dy * i / moves}, Phase::Moved);
      Step(1);
    }
    es->ProcessPointer(0, p + Vector2{0, dy}, Phase::Ended);
  }
  float Y() const { return contentRect->anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* contentRect = nullptr;
  EventSystem* es = nullptr;
};

TEST_F(ScrollFixture, DraggedPastTheTopStretchesLessThanThePointerAndSpringsBack) {
  Fling(-200, 4);  // pull the content down, past its top
  float stretched = Y();
  EXPECT_LT(stretched, 0);
  EXPECT_GT(stretched, -200);  // rubber band: less than the pointer moved
  EXPECT_NEAR(stretched, -ScrollRect::RubberDelta(200, 300), 0.5);
  // Back within a few elasticity spans (0.1 s each), and at rest.
  Step(static_cast<int>(std::ceil(6 * scroll->elasticity * 60)));
  EXPECT_NEAR(Y(), 0, 0.5);
  Step(60);
  EXPECT_FLOAT_EQ(Y(), 0);
  EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
  // At rest nothing changes any more.
  int changes = 0;
  scroll->onValueChanged.AddListener([&](Vector2) { ++changes; });
  Step(10);
  EXPECT_EQ(changes, 0);
}

TEST_F(ScrollFixture, FlungPastTheEndOvershootsWithinTheBandAndStopsAtTheEnd) {
  Fling(560, 4);  // fast push up: inertia carries it past the end (600)
  float maxY = Y();
  for (int i = 0; i < 240; ++i) {
    Step(1);
    maxY = std::max(maxY, Y());
  }
  EXPECT_GT(maxY, 600);                          // went past the end
  EXPECT_LT(maxY, 600 + 300);                     // but never by more than the view
  EXPECT_FLOAT_EQ(Y(), 600);                      // and came to rest exactly there
  EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(ScrollFixture, ClampedNeverLeavesTheContentAndUnrestrictedStaysWhereLeft) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Fling(-200, 4);
  EXPECT_FLOAT_EQ(Y(), 0);
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  scroll->inertia = false;
  Fling(-100, 2);
  Step(30);
  EXPECT_FLOAT_EQ(Y(), -100);
}

TEST_F(ScrollFixture, NormalisedPositionMovesContentAndReportsChanges) {
  std::vector<Vector2> seen;
  scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v); });
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);  // top shown
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(Y(), 300, 1e-3);
  Step(1);
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen.back().y, 0.5f, 1e-4);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(Y(), 600, 1e-3);
}

TEST_F(ScrollFixture, WheelScrollsAndTheScrollbarFollowsBothWays) {
  auto* canvas = GameObject::Find("canvas");
  auto* track = MakeImage("track", canvas->GetComponent<Canvas>(), 310, 0, 20, 300);
  auto* bar = track->gameObject().AddComponent<Scrollbar>();
  bar->SetDirection(Scrollbar::Direction::BottomToTop);
  auto* handle = MakeImage("handle", track, 0, 0, 20, 20);
  handle->rectTransform()->SetSizeDelta({0, 0});
  bar->SetHandleRect(handle->rectTransform());
  scroll->SetVerticalScrollbar(bar);
  Step(1);
  EXPECT_NEAR(bar->size(), 300.0f / 900.0f, 1e-4);
  EXPECT_NEAR(bar->value(), 1, 1e-4);

  es->ProcessScroll({150, 150}, {0, -30});  // wheel down: content moves up
  Step(1);
  EXPECT_NEAR(Y(), 30, 1e-3);
  EXPECT_NEAR(bar->value(), 1 - 30.0f / 600.0f, 1e-4);

  bar->SetValue(0);  // dragging the bar to the bottom shows the end
  EXPECT_NEAR(Y(), 600, 1e-3);
  Object::DestroyImmediate(&track->gameObject());
  Step(2);  // a destroyed scroll bar is simply no longer followed
  EXPECT_NEAR(Y(), 600, 1e-3);
}


// A 300x300 horizontal pager over two pages; the first page is a vertical list.
class NestedScrollFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Engine::Init(EngineSettings{});
    auto* canvas = MakeCanvas("canvas");
    auto* view = MakeImage("pager", canvas, 0, 0, 300, 300);
    view->gameObject().AddComponent<RectMask2D>();
    pager = view->gameObject().AddComponent<ScrollRect>();
    pager->vertical = false;
    pager->inertia = false;
    auto* strip = MakeImage("strip", view, 0, 0, 600, 300);
    stripRect = strip->rectTransform();
    pager->SetContent(stripRect);
    auto* page = MakeImage("page", strip, 0, 0, 300, 300);
    list = page->gameObject().AddComponent<ScrollRect>();
    list->horizontal = false;
    list->inertia = false;
    auto* column = MakeImage("column", page, 0, -600, 300, 900);
    columnRect = column->rectTransform();
    list->SetContent(columnRect);
    es = MakeEventSystem();
    for (int i = 0; i < 2; ++i) Engine::Step();
  }
  void Drag(Vector2 by) {
    Vector2 p{150, 150};
    es->ProcessPointer(0, p, Phase::Began);
    for (int i = 1; i <= 4; ++i) {
      es->ProcessPointer(0, p + by * (static_cast<float>(i) / 4), Phase::Moved);
      Engine::Step();
    }
    es->ProcessPointer(0, p + by, Phase::Ended);
  }
  ScrollRect* pager = nullptr;
  ScrollRect* list = nullptr;
  RectTransform* stripRect = nullptr;
  RectTransform* columnRect = nullptr;
  EventSystem* es = nullptr;
};

TEST_F(NestedScrollFixture, ASidewaysDragOnAListTurnsThePagerOnlyWhenTheListPassesIt) {
  struct Case {
    bool pass;
    Vector2 by;
    bool pagerMoves, listMoves;
  } cases[] = {
      {false, {-120, 0}, false, false},  // the list keeps a drag it cannot use
      {true, {-120, 0}, true, false},    // a sideways drag goes up to the pager
      {true, {0, 120}, false, true},     // a drag along the list stays the list's
  };
  for (const Case& c : cases) {
    list->passCrossDragsToParent = c.pass;
    stripRect->SetAnchoredPosition({0, 0});
    columnRect->SetAnchoredPosition({0, -600});
    const Vector2 strip = stripRect->anchoredPosition(), column = columnRect->anchoredPosition();
    Drag(c.by);
    EXPECT_EQ(stripRect->anchoredPosition() != strip, c.pagerMoves) << c.pass << " " << c.by.x;
    EXPECT_EQ(columnRect->anchoredPosition() != column, c.listMoves) << c.pass << " " << c.by.y;
  }
}

}  // namespace
}  // namespace uitest
