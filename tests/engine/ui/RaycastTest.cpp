/*
 * Checks which graphics lie under a screen point, and in what order from the top. Each row of a
 * table holds a function that builds a scene, a point and the names expected there.
 * RaycastOrderTest runs the function, asks HitNames() for the hits and compares the two lists, so
 * both order and absence count. The rows cover tree order, canvas and layer sorting, canvas
 * groups, inactive and disabled objects, masks, ray-casters and scaling. A separate test covers
 * hits decided by a sprite's alpha.
 */
#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

struct RaycastCase {
  const char* name;
  // The table is a global built before any test runs, so the scene has to wait in a function until
  // the fixture is set up.
  std::function<void()> build;
  Vector2 point;
  std::vector<std::string> hits;  // top-most first
};

class RaycastOrderTest : public UiFixture, public testing::WithParamInterface<RaycastCase> {};

TEST_P(RaycastOrderTest, HitsTopMostFirst) {
  const RaycastCase& c = GetParam();
  c.build();
  EXPECT_EQ(HitNames(c.point), c.hits) << c.name;
}

const RaycastCase kCases[] = {
    {"a child is drawn above its parent",
     [] {
       // Positions are relative to the parent's bottom left corner. The child covers 50 to 150 and
       // the parent 0 to 400, so (100, 100) is in both.
       auto* canvas = MakeCanvas("canvas");
       auto* parent = MakeImage("parent", canvas, 0, 0, 400, 400);
       MakeImage("child", parent, 50, 50, 100, 100);
     },
     {100, 100},
     {"child", "parent"}},
    {"a later sibling is drawn above an earlier one",
     [] {
       auto* canvas = MakeCanvas("canvas");
       MakeImage("first", canvas, 0, 0, 200, 200);
       // Covers 100 to 300 and overlaps the first image only between 100 and 200, where the point
       // lies.
       MakeImage("second", canvas, 100, 100, 200, 200);
     },
     {150, 150},
     {"second", "first"}},
    {"a canvas with a higher sorting order wins, whatever the creation order",
     [] {
       // The higher canvas is made first, so the order of creation would give the opposite result.
       auto* high = MakeCanvas("high", 5);
       MakeImage("onHigh", high, 0, 0, 200, 200);
       auto* low = MakeCanvas("low", 0);
       MakeImage("onLow", low, 0, 0, 200, 200);
     },
     {50, 50},
     {"onHigh", "onLow"}},
    {"a nested canvas with override sorting sorts among root canvases",
     [] {
       auto* root = MakeCanvas("root", 0);
       // The arguments are name, sorting order, whether it gets a ray-caster, and the parent to
       // nest under.
       auto* popup = MakeCanvas("popup", 10, true, &root->transform());
       MakeImage("onPopup", popup, 0, 0, 100, 100);
       // A later sibling of the popup, which tree order alone would draw above it. The override
       // puts the popup at 10, over "other" at 3 and the root at 0.
       MakeImage("laterOnRoot", root, 0, 0, 100, 100);
       auto* other = MakeCanvas("other", 3);
       MakeImage("onOther", other, 0, 0, 100, 100);
     },
     {50, 50},
     {"onPopup", "onOther", "laterOnRoot"}},
    {"a later sorting layer draws above an earlier one whatever their orders",
     [] {
       auto* root = MakeCanvas("root", 0);
       // The orders run against the layers, with 50 on the lowest named layer and -20 on the
       // highest, so only the layers can explain the result. The root has no layer name and comes
       // last, though its image is made last.
       auto* tube = MakeCanvas("tube", 50, true, &root->transform());
       tube->SetSortingLayerName("UIWindow");
       MakeImage("onTube", tube, 0, 0, 100, 100);
       auto* tip = MakeCanvas("tip", 3, true, &root->transform());
       tip->SetSortingLayerName("UITip");
       MakeImage("onTip", tip, 0, 0, 100, 100);
       auto* story = MakeCanvas("story", -20, true, &root->transform());
       story->SetSortingLayerName("UIStory");
       MakeImage("onStory", story, 0, 0, 100, 100);
       MakeImage("onRoot", root, 0, 0, 100, 100);
     },
     {50, 50},
     {"onStory", "onTip", "onTube", "onRoot"}},
    {"within one layer the order decides; an unknown layer draws on Default",
     [] {
       auto* a = MakeCanvas("a", 7);
       a->SetSortingLayerName("UIPopup");
       MakeImage("onA", a, 0, 0, 100, 100);
       auto* b = MakeCanvas("b", 2);
       b->SetSortingLayerName("UIPopup");
       MakeImage("onB", b, 0, 0, 100, 100);
       // An order of 9 would beat both popup canvases if order came before layer. On Default it
       // only beats "plain" at 4.
       auto* odd = MakeCanvas("odd", 9);
       odd->SetSortingLayerName("NoSuchLayer");
       MakeImage("onOdd", odd, 0, 0, 100, 100);
       auto* plain = MakeCanvas("plain", 4);
       MakeImage("onPlain", plain, 0, 0, 100, 100);
     },
     {50, 50},
     {"onA", "onB", "onOdd", "onPlain"}},
    {"a layer name on a nested canvas without override sorting is not its own",
     [] {
       auto* root = MakeCanvas("root", 0);
       root->SetSortingLayerName("UIMain");
       auto* inner = MakeCanvas("inner", 99, true, &root->transform());
       // Without the override this canvas sorts with its root, on UIMain at order 0. Neither its
       // order of 99 nor its own layer name lifts onInner over the window.
       inner->SetOverrideSorting(false);
       inner->SetSortingLayerName("Top");
       MakeImage("onInner", inner, 0, 0, 100, 100);
       auto* window = MakeCanvas("window", 0);
       window->SetSortingLayerName("UIWindow");
       MakeImage("onWindow", window, 0, 0, 100, 100);
     },
     {50, 50},
     {"onWindow", "onInner"}},
    {"a canvas group that does not block ray-casts lets the pointer through",
     [] {
       auto* canvas = MakeCanvas("canvas");
       MakeImage("below", canvas, 0, 0, 300, 300);
       auto* overlay = MakeImage("overlay", canvas, 0, 0, 300, 300);
       MakeImage("overlayChild", overlay, 0, 0, 100, 100);
       // The group covers the overlay's own image as well as the child under it, so both drop out
       // and the image below is reached.
       overlay->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
     },
     {50, 50},
     {"below"}},
    {"a group below one that ignores its parents blocks again",
     [] {
       auto* canvas = MakeCanvas("canvas");
       auto* overlay = MakeImage("overlay", canvas, 0, 0, 300, 300);
       overlay->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
       auto* inner = MakeImage("inner", overlay, 0, 0, 100, 100);
       // This group leaves its blocking at the default and cuts itself off from the one above.
       // Inner is hit again while the overlay, still under its own group, is not.
       inner->gameObject().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
     },
     {50, 50},
     {"inner"}},
    {"an inactive object, and everything below it, is never hit",
     [] {
       auto* canvas = MakeCanvas("canvas");
       MakeImage("below", canvas, 0, 0, 300, 300);
       auto* hidden = MakeImage("hidden", canvas, 0, 0, 300, 300);
       MakeImage("hiddenChild", hidden, 0, 0, 300, 300);
       // Only the parent is switched off. The child's own flag stays on, yet it is out as well.
       hidden->gameObject().SetActive(false);
     },
     {50, 50},
     {"below"}},
    {"a disabled graphic and one that is no ray-cast target are passed over",
     [] {
       auto* canvas = MakeCanvas("canvas");
       MakeImage("below", canvas, 0, 0, 300, 300);
       // Both graphics are later siblings and would be hit before "below". One opts out through
       // its target flag, the next because the component is disabled.
       MakeImage("notTarget", canvas, 0, 0, 300, 300)->SetRaycastTarget(false);
       MakeImage("disabled", canvas, 0, 0, 300, 300)->SetEnabled(false);
     },
     {50, 50},
     {"below"}},
    {"a mask keeps the pointer off the parts of its children outside it",
     [] {
       auto* canvas = MakeCanvas("canvas");
       auto* view = MakeImage("view", canvas, 100, 100, 100, 100);
       view->gameObject().AddComponent<Mask>();
       // Shifted by -100 from a view that starts at 100, the content covers 0 to 300 on screen.
       // The point (50, 50) is thus on the content but outside the view's 100 to 200, which leaves
       // no hit at all.
       MakeImage("content", view, -100, -100, 300, 300);
     },
     {50, 50},
     {}},
    {"inside the mask the child is hit above the mask",
     [] {
       auto* canvas = MakeCanvas("canvas");
       auto* view = MakeImage("view", canvas, 100, 100, 100, 100);
       // The same layout with the other kind of mask and a point inside it. The mask's own image
       // is still a target and comes after the content.
       view->gameObject().AddComponent<RectMask2D>();
       MakeImage("content", view, -100, -100, 300, 300);
     },
     {150, 150},
     {"content", "view"}},
    {"a canvas without an enabled ray-caster is not hit",
     [] {
       // One canvas has no ray-caster and the next has a disabled one. Both sort above "base", so
       // a hit on either would come first in the list.
       auto* top = MakeCanvas("top", 5, false);
       MakeImage("onTop", top, 0, 0, 100, 100);
       auto* off = MakeCanvas("off", 4);
       MakeImage("onOff", off, 0, 0, 100, 100);
       off->GetComponent<GraphicRaycaster>()->SetEnabled(false);
       auto* base = MakeCanvas("base", 0);
       MakeImage("onBase", base, 0, 0, 100, 100);
     },
     {50, 50},
     {"onBase"}},
    {"a scaled canvas maps screen pixels to its units",
     [] {
       auto* canvas = MakeCanvas("canvas");
       // 50 units at a factor of 2 cover 100 pixels. The point (90, 90) would miss the image if
       // the scale were ignored.
       canvas->SetScaleFactor(2);
       MakeImage("small", canvas, 0, 0, 50, 50);  // covers 0..100 on screen
     },
     {90, 90},
     {"small"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RaycastOrderTest, testing::ValuesIn(kCases));

// The sprite is two pixels wide and stretched over 200 units, so its transparent pixel covers x 0
// to 100 and its opaque one 100 to 200. With a threshold of 0.5 a point at x 50 reads alpha 0 and
// misses, while one at x 150 reads alpha 1 and hits.
TEST_F(UiFixture, AlphaThresholdIgnoresTransparentPixels) {
  Texture2D tex(2, 1, "tex");
  tex.SetPixel(0, 0, Color(1, 1, 1, 0));
  tex.SetPixel(1, 0, Color(1, 1, 1, 1));
  tex.Apply();
  // The rectangle takes in the whole 2 x 1 texture, so positions across the image map directly
  // onto its two pixels.
  Sprite sprite("s", Ref<Texture2D>(&tex), Rect(0, 0, 2, 1));
  auto* canvas = MakeCanvas("canvas");
  auto* img = MakeImage("img", canvas, 0, 0, 200, 100);
  img->SetSprite(&sprite);
  img->SetAlphaHitTestMinimumThreshold(0.5f);
  EXPECT_TRUE(HitNames({50, 50}).empty());
  EXPECT_EQ(HitNames({150, 50}), std::vector<std::string>{"img"});
}

}  // namespace
}  // namespace uitest
