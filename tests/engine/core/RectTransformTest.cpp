/*
 * Checks rectangle layout first as plain arithmetic, then on live objects. The table feeds
 * ComputeRect a parent rectangle and a set of inputs and expects exact results. The fixture tests
 * build small hierarchies with Make and check that resizing, moving, offsets, edge insets and
 * screen points all agree with the same layout rules.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectMath.h"
#include "engine/core/RectTransform.h"
#include "engine/host/Engine.h"

using namespace engine;

namespace {

struct RectCase {
  const char* name;
  // Given in the parent's own space with its pivot at the origin, so {-200, -100, 400, 200} is a
  // 400x200 parent with a centred pivot.
  Rect parent;
  // The rows list lower anchor, upper anchor, pivot, anchored position and size delta, in that
  // order.
  RectInputs in;
  Rect rect;            // expected, own space
  // Where the pivot lands in the parent's space.
  Vector2 localPosition;
};

// Size is the anchor span plus the size delta, and the rectangle starts at minus pivot times size.
// With an inset of 10 all round, 400 - 20 gives a width of 380 starting at -190. The position is
// the point between the anchors picked by the pivot, plus the anchored position. In the partial
// anchors row the anchors span 250 to 750 and 100 to 300, so pivot {0, 1} lands on {250, 300}.
const RectCase kCases[] = {
    {"centre anchor, centre pivot", {-200, -100, 400, 200}, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}},
     {-50, -25, 100, 50}, {0, 0}},
    {"centre anchor, moved", {-200, -100, 400, 200}, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -10}, {100, 50}},
     {-50, -25, 100, 50}, {30, -10}},
    {"bottom-left anchor, bottom-left pivot", {-200, -100, 400, 200}, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {40, 30}},
     {0, 0, 40, 30}, {-190, -80}},
    {"top-right anchor, top-right pivot", {-200, -100, 400, 200}, {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 30}},
     {-40, -30, 40, 30}, {195, 95}},
    {"full stretch, zero delta", {-200, -100, 400, 200}, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
     {-200, -100, 400, 200}, {0, 0}},
    {"full stretch, inset 10 all round", {-200, -100, 400, 200}, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}},
     {-190, -90, 380, 180}, {0, 0}},
    {"stretch width, top edge, pivot top", {-200, -100, 400, 200}, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}},
     {-200, -60, 400, 60}, {0, 100}},
    {"stretch height, left edge, left pivot", {-200, -100, 400, 200}, {{0, 0}, {0, 1}, {0, 0.5f}, {15, 0}, {80, -40}},
     {0, -80, 80, 160}, {-185, 0}},
    {"partial anchors with off-centre pivot", {0, 0, 1000, 400}, {{0.25f, 0.25f}, {0.75f, 0.75f}, {0, 1}, {0, 0}, {0, 0}},
     {0, -200, 500, 200}, {250, 300}},
    {"parent with off-centre pivot", {-100, -300, 200, 400}, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20}},
     {-10, -10, 20, 20}, {0, -100}},
};

class RectCaseTest : public testing::TestWithParam<RectCase> {};

TEST_P(RectCaseTest, ComputesExactRectAndPosition) {
  const RectCase& c = GetParam();
  RectResult r = ComputeRect(c.parent, c.in);
  EXPECT_EQ(r.rect, c.rect) << c.name << ": got " << r.rect.x << "," << r.rect.y << " " << r.rect.width << "x"
                            << r.rect.height;
  EXPECT_FLOAT_EQ(r.localPosition.x, c.localPosition.x) << c.name;
  EXPECT_FLOAT_EQ(r.localPosition.y, c.localPosition.y) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, RectCaseTest, testing::ValuesIn(kCases));

class RectTransformTest : public testing::Test {
 protected:
  // Reset on both sides of a test, so engine state does not leak in from earlier tests or out to
  // later ones.
  void SetUp() override { ResetForTests(); }
  void TearDown() override { ResetForTests(); }

  // With equal anchors size is the real size. With anchors apart it is added to the stretched
  // span, so -40 means 40 smaller than the parent.
  static RectTransform* Make(const char* name, Transform* parent, Vector2 amin, Vector2 amax, Vector2 pivot, Vector2 pos,
                             Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = dynamic_cast<RectTransform*>(&go->transform());
    rt->SetAnchors(amin, amax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
};

TEST_F(RectTransformTest, NestedStretchFollowsParentResizeAndKeepsAnchoredPosition) {
  RectTransform* root = Make("root", nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 300});
  RectTransform* panel = Make("panel", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
  RectTransform* corner = Make("corner", panel, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 20});

  // 400 - 40 and 300 - 40 give 360x260, and the centred pivot puts the start at half of that,
  // negated.
  EXPECT_EQ(panel->rect(), Rect(-180, -130, 360, 260));
  auto wc = corner->GetWorldCorners();
  EXPECT_EQ(wc[2], Vector3(370, 270, 0));  // top-right: 400-20-10, 300-20-10
  // Corner 0 is bottom-left, which is the top-right corner less the 50x20 size.
  EXPECT_EQ(wc[0], Vector3(320, 250, 0));

  root->SetSizeDelta({600, 500});
  EXPECT_EQ(panel->rect(), Rect(-280, -230, 560, 460));
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
  wc = corner->GetWorldCorners();
  // Only root was resized. The new corner follows from 600 - 20 - 10 and 500 - 20 - 10.
  EXPECT_EQ(wc[2], Vector3(570, 470, 0));
}

TEST_F(RectTransformTest, LocalPositionMovesShowInAnchoredPosition) {
  RectTransform* root = Make("root", nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 300});
  RectTransform* child = Make("child", root, {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {20, 20});
  child->SetLocalPosition({70, 90, 0});
  // The anchor sits on root's pivot, at the world origin, so local, world and anchored positions
  // have the same numbers here.
  EXPECT_EQ(child->anchoredPosition(), Vector2(70, 90));
  child->SetPosition({100, 100, 0});
  EXPECT_EQ(child->anchoredPosition(), Vector2(100, 100));
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsets) {
  RectTransform* root = Make("root", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {200, 100});
  RectTransform* c = Make("c", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  c->SetOffsetMin({10, 5});
  c->SetOffsetMax({-20, -15});
  // 200 - 10 - 20 and 100 - 5 - 15. Setting the upper offset must leave the lower one as it was.
  EXPECT_EQ(c->rect().size(), Vector2(170, 80));
  EXPECT_EQ(c->offsetMin(), Vector2(10, 5));
  EXPECT_EQ(c->offsetMax(), Vector2(-20, -15));

  c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
  auto wc = c->GetWorldCorners();
  EXPECT_FLOAT_EQ(wc[1].y, 40);  // parent top at +50, inset 10
  EXPECT_FLOAT_EQ(wc[0].y, 10);
}

TEST_F(RectTransformTest, ScreenPointToLocalPointUndoesScaleAndRotation) {
  RectTransform* root = Make("root", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {200, 100});
  root->SetLocalPosition({300, 200, 0});
  root->SetLocalScale({2, 2, 1});
  root->SetLocalEulerAngles({0, 0, 90});
  Vector2 local;
  // The point is {0, 40} from the root. Undoing the quarter turn gives {40, 0}, and undoing the
  // scale of 2 gives {20, 0}.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*root, {300, 240}, local));
  EXPECT_NEAR(local.x, 20, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*root, {300, 240}));
  // {200, 0} from the root becomes {0, -100} in its space, past the half height of 50.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*root, {500, 200}));
}

}  // namespace
