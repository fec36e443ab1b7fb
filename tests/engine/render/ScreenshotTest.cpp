// A small screen drawn through SDL's offscreen driver and compared with the
// committed reference picture. Set TOLVANE_UPDATE_REFERENCE=1 to rewrite it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/support/OffscreenRender.h"
#include "tests/support/ScreenCompare.h"

using namespace engine;

namespace {

constexpr int kW = 400, kH = 300;

// Sets both anchors and the pivot to the parent's lower-left corner. With the anchors together the
// size delta is the full size, and x, y is the distance from the parent's corner to this one's, y
// up. The object must have been created with a RectTransform, as Add does, because the cast yields
// null for any other transform.
RectTransform* Place(GameObject* go, float x, float y, float w, float h) {
  auto* rt = dynamic_cast<RectTransform*>(&go->transform());
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({w, h});
  rt->SetAnchoredPosition({x, y});
  return rt;
}

// Creates and places the object before the component goes on. The component is returned, so nested
// items pass its transform() as the parent and then count their x, y from that item's corner.
template <class T>
T* Add(const char* name, Transform* parent, float x, float y, float w, float h) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
  Place(go, x, y, w, h);
  return go->AddComponent<T>();
}

// Textures made in code: a panel with a light 8-pixel frame, a checker board.
std::unique_ptr<Texture2D> PanelTexture() {
  auto t = std::make_unique<Texture2D>(32, 32, "panel");
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Columns and rows 0 to 7 and 24 to 31 are frame, which leaves a 16x16 blue centre. The
      // width must equal the border of 8 given to the panel sprite, or slicing would stretch part
      // of the frame.
      bool frame = x < 8 || y < 8 || x >= 24 || y >= 24;
      t->SetPixel(x, y, frame ? Color(0.95f, 0.85f, 0.4f, 1) : Color(0.15f, 0.35f, 0.7f, 1));
    }
  t->Apply();
  return t;
}

std::unique_ptr<Texture2D> CheckerTexture() {
  auto t = std::make_unique<Texture2D>(8, 8, "checker");
  // Integer halving makes squares of 2x2 pixels: (0,0) gives 0 and is white, (2,0) gives 1 and is
  // red, (2,2) gives 2 and is white again.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) t->SetPixel(x, y, ((x / 2 + y / 2) % 2) ? Color(1, 0.3f, 0.3f, 1) : Color(1, 1, 1, 1));
  t->Apply();
  return t;
}

class ScreenshotTest : public testsupport::OffscreenRenderTest<testsupport::FreshEngine> {
 protected:
  ScreenshotTest() : OffscreenRenderTest(kW, kH) {}
  void SetUp() override {
    OffscreenRenderTest::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be checked for here
    // before going on.
    if (IsSkipped()) return;
    if (!FontLibrary::Instance().DefaultLatin() || !FontLibrary::Instance().DefaultCjk())
      GTEST_SKIP() << "system fonts missing";
  }
};

TEST_F(ScreenshotTest, SmallScreenMatchesReference) {
  // The images below receive the sprites and the material by address, and the sprites refer to
  // these textures, so all of them must stay alive until ShootUi has drawn.
  auto panelTex = PanelTexture();
  auto checkerTex = CheckerTexture();
  Sprite panel("panel", Ref<Texture2D>(panelTex.get()), Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100, {8, 8, 8, 8});
  Sprite checker("checker", Ref<Texture2D>(checkerTex.get()), Rect(0, 0, 8, 8));
  Material grey("UI/Gray");

  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  Transform* c = &root->transform();

  auto* bg = Add<Image>("bg", c, 0, 0, kW, kH);
  bg->SetColor(Color(0.1f, 0.12f, 0.16f, 1));

  auto* box = Add<Image>("panel", c, 20, 130, 360, 150);
  box->SetSprite(&panel);
  box->SetType(Image::Type::Sliced);

  auto* title = Add<Text>("title", &box->transform(), 16, 84, 328, 50);
  title->SetText("Water <color=#ffd84a>Sort</color> 12");
  title->SetFontSize(28);
  title->SetAlignment(TextAnchor::MiddleCenter);

  auto* cn = Add<Text>("chinese", &box->transform(), 16, 20, 328, 50);
  cn->SetText("你好，世界！第 3 关");
  cn->SetFontSize(26);
  cn->SetColor(Color(1, 1, 1, 1));
  cn->SetAlignment(TextAnchor::MiddleCenter);

  auto* icon = Add<Image>("icon", c, 20, 20, 80, 80);
  icon->SetSprite(&checker);

  auto* greyIcon = Add<Image>("greyIcon", c, 110, 20, 80, 80);
  greyIcon->SetSprite(&checker);
  greyIcon->SetMaterial(&grey);

  // With no sprite set this is a plain colour, cut to 0.625 of a full turn, which is 225 degrees.
  auto* fill = Add<Image>("fill", c, 200, 20, 80, 80);
  fill->SetColor(Color(0.3f, 0.8f, 0.4f, 1));
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Radial360);
  fill->SetFillAmount(0.625f);

  auto* clip = Add<Image>("clip", c, 290, 20, 90, 80);
  clip->SetColor(Color(0.25f, 0.25f, 0.3f, 1));
  clip->gameObject().AddComponent<RectMask2D>();
  // The clip box covers x 290 to 380 and y 20 to 100. This child covers x 320 to 420 and y 0 to
  // 60, so it sticks out on the right and below.
  auto* overflow = Add<Image>("overflow", &clip->transform(), 30, -20, 100, 60);
  overflow->SetColor(Color(0.9f, 0.5f, 0.1f, 1));

  const std::string shot = render.ShootUi("small_screen.png");
  // Font smoothing may differ slightly between library builds, so a few pixels may stray.
  EXPECT_TRUE(testsupport::MatchesPicture(shot, std::string(TOLVANE_SOURCE_DIR) + "/tests/engine/render/reference/small_screen.png"));
  const testsupport::Shot got = testsupport::OffscreenRender::Load(shot);
  ASSERT_EQ(got.w, kW);
  ASSERT_EQ(got.h, kH);

  // Spot checks that do not depend on the reference.
  auto at = [&](int x, int yUp) { return got.At(x, yUp); };
  // Four pixels in from the panel's corner at (20, 130), so within the 8-pixel frame, whose red is
  // 0.95 * 255, about 242.
  const unsigned char* frame = at(24, 134);   // panel frame corner: light
  const unsigned char* middle = at(60, 160);  // panel centre: blue
  EXPECT_GT(frame[0], 200);
  EXPECT_GT(middle[2], 150);
  EXPECT_LT(middle[0], 80);
  const unsigned char* g = at(111, 21);  // grey checker: r == g == b
  EXPECT_NEAR(g[0], g[1], 2);
  // Right of the clip box's edge at 380 but still within the child's own rectangle. Unmasked it
  // would show orange with red near 230, while the background's red is about 26.
  const unsigned char* clipped = at(385, 50);  // overflow cut off by the rect mask
  EXPECT_LT(clipped[0], 60);
}

}  // namespace
