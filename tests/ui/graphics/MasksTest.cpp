// Inverted masks cut holes; nested clip areas follow their rectangles and
// are cut by the enclosing one.

#include "engine/assets/Material.h"
#include "engine/ui/Mask.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/graphics/ReverseMark.h"
#include "ui/graphics/UIPolygonImage.h"
#include "ui/graphics/VFXClip_M.h"

#ifdef TOLVANE_WITH_SDL
#include "tests/ui/Picture.h"
#endif

namespace uitest {
namespace {

using namespace GameFramework;
using engine::Vector4;

// The tests check clipping by its numbers: ReverseMark through the clip of its quad in the draw
// list, VFXClip_M through Intersect and the _Area it writes to materials, and UIPolygonImage
// through raycasts. A clip works out its own rectangle, cuts it by the area received from outside
// and hands the result to the clips it collected. The order therefore matters: layout first, then
// the outer clip, then the inner one. With SDL built in, one more test looks for the hole in
// rendered pixels.
class MasksTest : public WidgetTest {
 protected:
  // The result points into the list, so the list must be kept in a variable for as long as the
  // quad is used; null means that the graphic drew nothing.
  const engine::DrawQuad* QuadOf(const engine::DrawList& list, engine::Graphic* g) {
    for (auto& q : list.Quads())
      if (q.sourceId == g->gameObject().GetInstanceID()) return &q;
    return nullptr;
  }
};

TEST_F(MasksTest, AnInvertedMaskDrawsOnlyOutsideTheMasksAboveIt) {
  auto* maskRt = Box("Hole", &canvas->transform(), {200, 200});
  // The mask takes its shape from a graphic on its own object, which Touchable supplies. Hiding
  // that graphic must not stop it from cutting.
  Touchable(maskRt);
  maskRt->gameObject().AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
  auto* cover = Box("Cover", maskRt, {720, 1280})->gameObject().AddComponent<ReverseMark>();
  cover->SetColor({0, 0, 0, 0.7f});
  auto* free = Box("Free", &canvas->transform(), {100, 100})->gameObject().AddComponent<ReverseMark>();

  auto list = Draw();
  // The 200 x 200 mask is centred on 720 x 1280 and covers 260 to 460 by 540 to 740, so (360, 640)
  // is in the hole and (10, 10) is not.
  auto* q = QuadOf(list, cover);
  ASSERT_NE(q, nullptr);
  EXPECT_TRUE(q->clip.enabled);
  EXPECT_TRUE(q->clip.inverted);
  EXPECT_TRUE(q->clip.Contains(10, 10));     // the dark cover around the hole
  EXPECT_FALSE(q->clip.Contains(360, 640));  // and none in it
  ASSERT_NE(QuadOf(list, free), nullptr);
  EXPECT_FALSE(QuadOf(list, free)->clip.inverted);  // under no mask: a plain image

  // Touches go through the hole to what lies beneath.
  auto hits = engine::UISystem::Instance().RaycastAll({360, 640});
  for (auto& h : hits) EXPECT_NE(h.gameObject.Get(), &cover->gameObject());
}

TEST_F(MasksTest, NestedClipAreasCutTheInnerByTheOuter) {
  struct Case {
    const char* what;
    // Areas are left, bottom, right, top.
    Vector4 own, outer, want;
  };
  // Three rows are easy to break. Rectangles that do not meet give the whole outer one, not an
  // empty area. In the plus sign neither has a corner inside the other, yet they overlap from 40
  // to 60 both ways. And 10.129 becomes 10.12: digits are cut off, not rounded.
  const Case cases[] = {
      {"inside stays", {10, 10, 20, 20}, {0, 0, 100, 100}, {10, 10, 20, 20}},
      {"outer inside", {0, 0, 100, 100}, {10, 10, 20, 20}, {10, 10, 20, 20}},
      {"apart takes the outer", {200, 200, 300, 300}, {0, 0, 100, 100}, {0, 0, 100, 100}},
      {"plus sign", {40, 0, 60, 100}, {0, 40, 100, 60}, {40, 40, 60, 60}},
      {"one corner each", {50, 50, 150, 150}, {0, 0, 100, 100}, {50, 50, 100, 100}},
      {"two corners below", {20, -50, 80, 50}, {0, 0, 100, 100}, {20, 0, 80, 50}},
      {"two corners right", {50, 20, 150, 80}, {0, 0, 100, 100}, {50, 20, 100, 80}},
      {"cut to two decimals", {10.129f, 10.5f, 20, 20}, {0, 0, 100, 100}, {10.12f, 10.5f, 20, 20}},
  };
  for (const auto& c : cases) {
    Vector4 got = VFXClip_M::Intersect(c.own, c.outer);
    EXPECT_NEAR(got.x, c.want.x, 1e-4) << c.what;
    EXPECT_NEAR(got.y, c.want.y, 1e-4) << c.what;
    EXPECT_NEAR(got.z, c.want.z, 1e-4) << c.what;
    EXPECT_NEAR(got.w, c.want.w, 1e-4) << c.what;
  }
}

TEST_F(MasksTest, AClipFollowsItsRectangleIntoItsMaterialsAndHandsItsAreaInwards) {
  auto* outerRt = Box("Scroll", &canvas->transform(), {400, 400});
  auto* innerRt = Box("Item", outerRt, {200, 100}, {0.5f, 0.5f}, {150, 0});
  // The inner clip has to exist before the outer one is added, so that it can be collected.
  auto* innerClip = innerRt->gameObject().AddComponent<VFXClip_M>();
  auto* outerClip = outerRt->gameObject().AddComponent<VFXClip_M>();  // collects the inner one
  engine::Material outerMat("UI/Clip"), innerMat("UI/Clip");
  outerClip->needMaskMaterials.emplace_back(&outerMat);
  innerClip->needMaskMaterials.emplace_back(&innerMat);
  engine::UISystem::Instance().UpdateLayout();
  // The outer clip goes first, because its refresh passes on the area that the inner one is cut
  // by.
  outerClip->RefreshMask();
  innerClip->RefreshMask();
  engine::Vector3 c = outerRt->position();
  EXPECT_EQ(outerMat.GetFloat("_IsClip"), 1);
  Vector4 outer = outerMat.GetVector("_Area");
  EXPECT_NEAR(outer.x, c.x - 200, 1e-3);
  EXPECT_NEAR(outer.w, c.y + 200, 1e-3);
  Vector4 inner = innerMat.GetVector("_Area");  // 150 right, 100 wide each way: cut at the outer edge
  // The inner box spans 150 - 100 = 50 to 150 + 100 = 250 from the centre, and the right end is
  // cut to 200. The tolerance is wider here because Intersect drops digits after the second
  // decimal.
  EXPECT_NEAR(inner.x, c.x + 50, 1e-2);
  EXPECT_NEAR(inner.z, c.x + 200, 1e-2);
  EXPECT_NEAR(inner.w, c.y + 50, 1e-2);

  innerRt->SetAnchoredPosition({0, 0});  // moved: the next late frame refreshes
  Frames(1);
  // Centred, the box ends at 100, well inside the outer edge at 200, so nothing is cut any more.
  EXPECT_NEAR(innerMat.GetVector("_Area").z, c.x + 100, 1e-2);

  // The engine draws what the material clips.
  auto* img = Box("Img", innerRt, {600, 600})->gameObject().AddComponent<engine::Image>();
  // The image is far larger than the clip, so a right edge at 100 can only come from the
  // material's area.
  img->SetMaterial(&innerMat);
  // The list is named because a loop over Draw().Quads() could outlive the temporary list.
  const engine::DrawList list = Draw();
  bool found = false;
  for (auto& q : list.Quads())
    if (q.sourceId == img->gameObject().GetInstanceID()) {
      found = true;
      EXPECT_TRUE(q.clip.enabled);
      EXPECT_NEAR(q.clip.xMax, c.x + 100, 1e-2);
    }
  EXPECT_TRUE(found);
}

TEST_F(MasksTest, WithoutMaterialsNothingIsComputedOrHandedOn) {
  auto* outerRt = Box("Scroll", &canvas->transform(), {400, 400});
  auto* innerRt = Box("Item", outerRt, {200, 100});
  auto* inner = innerRt->gameObject().AddComponent<VFXClip_M>();
  auto* outer = outerRt->gameObject().AddComponent<VFXClip_M>();
  // The outer clip has no material, so its own area stays zero and the inner clip is handed
  // nothing.
  outer->RefreshMask();
  EXPECT_EQ(outer->clipArea().sqrMagnitude(), 0);
  EXPECT_EQ(inner->outerArea().sqrMagnitude(), 0);
  outer->canvasScale = 0.01f;
  engine::Material m("UI/Clip");
  auto* small = Box("Small", &canvas->transform(), {200, 100})->gameObject().AddComponent<VFXClip_M>();
  small->canvasScale = 0.01f;
  // A material passed in is enough for the area to be computed: 200 x 0.01 = 2 wide and 100 x 0.01
  // = 1 high.
  small->RefreshMask(&m);
  Vector4 a = small->clipArea();
  EXPECT_NEAR(a.z - a.x, 2, 1e-2);  // half sizes 1 and 0.5 world units
  EXPECT_NEAR(a.w - a.y, 1, 1e-2);
}

#ifdef TOLVANE_WITH_SDL
TEST_F(MasksTest, TheHoleShowsInThePixels) {
  auto backend = engine::CreateRenderBackend(engine::RenderBackendKind::Offscreen);
  engine::RenderSettings settings;
  // A machine without offscreen video skips the test instead of failing it.
  if (!backend->Init(settings)) GTEST_SKIP() << "SDL offscreen video could not start";
  auto* bg = Box("Bg", &canvas->transform(), {720, 1280})->gameObject().AddComponent<engine::Image>();
  bg->SetColor({1, 1, 1, 1});
  auto* maskRt = Box("Hole", &canvas->transform(), {200, 200});
  Touchable(maskRt);
  maskRt->gameObject().AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
  Box("Cover", maskRt, {720, 1280})->gameObject().AddComponent<ReverseMark>()->SetColor({0, 0, 0, 1});
  Picture got = Render(*backend, "Hole.png");
  // The backend is shut down before the first ASSERT, which would leave the test early on failure.
  backend->Shutdown();
  ASSERT_EQ(got.w, 720);
  EXPECT_GT(got.At(360, 640)[0], 240);  // white through the hole
  EXPECT_LT(got.At(100, 100)[0], 15);   // black around it
  EXPECT_LT(got.At(360, 900)[0], 15);
}
#endif

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

class PolygonHitTest : public WidgetTest {};

TEST_F(PolygonHitTest, OnlyTouchesInsideThePolygonHitAndNothingIsDrawn) {
  auto* under = Touchable(Box("Under", &canvas->transform(), {400, 400}));
  auto* areaRt = Box("Area", &canvas->transform(), {400, 400});
  auto* area = areaRt->gameObject().AddComponent<GameFramework::UIPolygonImage>();
  auto* poly = areaRt->gameObject().AddComponent<engine::PolygonCollider2D>();
  // Points are relative to the box's centre at (360, 640). (260, 540) is (-100, -100) there and
  // inside; (460, 740) is (100, 100), beyond the slanted edge.
  poly->points = {{-200, -200}, {200, -200}, {-200, 200}};  // the lower-left half
  engine::UISystem::Instance().UpdateLayout();
  // The front hit is the topmost one. The area was added after the box beneath, so it wins
  // wherever its polygon accepts the point.
  auto top = [&](engine::Vector2 p) {
    auto hits = engine::UISystem::Instance().RaycastAll(p);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
  };
  EXPECT_EQ(top({260, 540}), &area->gameObject());   // inside the triangle
  EXPECT_EQ(top({460, 740}), &under->gameObject());  // in the rectangle, outside the triangle
  // No refresh follows the change, so the polygon has to be read afresh at each touch.
  poly->points = {{-200, 200}, {200, 200}, {200, -200}};  // reshaped: the upper-right half
  EXPECT_EQ(top({460, 740}), &area->gameObject());
  engine::DrawList list;
  engine::UISystem::Instance().BuildDrawList(list);
  for (auto& q : list.Quads()) EXPECT_NE(q.sourceId, area->gameObject().GetInstanceID());
}

}  // namespace
}  // namespace uitest
