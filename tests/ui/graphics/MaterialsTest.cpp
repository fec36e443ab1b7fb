// Grey, marked grey, light and flash through the shared materials, the
// graphic helpers, and what the materials do to real pixels.

#include "engine/assets/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/input/UIExtension.h"

#ifdef TOLVANE_WITH_SDL
#include "engine/render/RenderBackend.h"
#include "tests/ui/Picture.h"
#endif

namespace uitest {
namespace {

using namespace GameFramework;

// The helpers under test change a graphic's look by giving it one of a few shared materials and
// take it away again by setting null. Most checks therefore compare material pointers. A graphic
// has a single material, so a later effect replaces an earlier one instead of adding to it. The
// pixel test then draws four equal images side by side and compares their channels.
class MaterialsTest : public WidgetTest {
 protected:
  engine::Image* Img(const std::string& name, engine::Transform* parent, engine::Vector2 pos = {}) {
    auto* img = Touchable(Box(name, parent, {100, 100}, {0.5f, 0.5f}, pos));
    // A strong red with equal, low green and blue: loss of colour shows as equal channels, and
    // brightening shows in green, which has room to rise.
    img->SetColor({0.9f, 0.2f, 0.2f, 1});
    return img;
  }
};

TEST_F(MaterialsTest, GreyReachesTheActiveGraphicsOfAHierarchyAndTurnsTheirOutlinesOff) {
  auto* root = Img("Root", &canvas->transform());
  auto* label = Box("Label", &root->transform(), {80, 30})->gameObject().AddComponent<engine::Text>();
  auto* outline = label->gameObject().AddComponent<engine::Outline>();
  outline->SetEnabled(false);  // turned off by the screen before greying
  auto* hidden = Img("Hidden", &root->transform());
  // Greying skips inactive objects, so this image must keep its null material.
  hidden->gameObject().SetActive(false);

  UIExtension::SetGray(&root->gameObject(), true);
  ASSERT_NE(UIExtension::grayMaterial(), nullptr) << "content/Tolvane/Materials/UIGray.mat.json";
  EXPECT_EQ(root->material(), UIExtension::grayMaterial());
  EXPECT_EQ(label->material(), UIExtension::grayMaterial());
  EXPECT_FALSE(outline->enabled());
  EXPECT_EQ(hidden->material(), nullptr);
  UIExtension::SetGray(&root->gameObject(), false);
  EXPECT_EQ(label->material(), nullptr);
  // The outline comes back on although it was off before greying: its earlier state is not
  // remembered.
  EXPECT_TRUE(outline->enabled());

  UIExtension::SetGrayByUIMark(&root->gameObject(), true);
  EXPECT_EQ(root->material(), UIExtension::markGrayMaterial());
  EXPECT_TRUE(outline->enabled());  // marks leave effects alone

  auto* button = root->gameObject().AddComponent<engine::Button>();
  UIExtension::SetGray(button, true);
  EXPECT_EQ(root->material(), UIExtension::grayMaterial());
  // Flash goes straight over grey without ungreying first, and CloseAllLight then returns the
  // image to no material.
  UIExtension::Setflash(button, true);
  EXPECT_EQ(root->material(), UIExtension::flashMaterial());
  UIExtension::CloseAllLight(root);
  EXPECT_EQ(root->material(), nullptr);
}

TEST_F(MaterialsTest, LightIsSharedSoTheLastBrightnessHolds) {
  auto* a = Img("A", &canvas->transform());
  auto* b = Img("B", &canvas->transform());
  UIExtension::SetLight(a, true, 2.0f);
  // Both images hold the same material object, so the 1.5 set through b also replaces the 2.0 set
  // through a.
  UIExtension::SetLight(b, true, 1.5f);
  ASSERT_NE(a->material(), nullptr);
  EXPECT_EQ(a->material(), b->material());
  EXPECT_EQ(a->material()->GetFloat("_Bright"), 1.5f);
  // Switching off detaches the material from this image only.
  UIExtension::SetLight(a, false);
  EXPECT_EQ(a->material(), nullptr);
}

TEST_F(MaterialsTest, SmallHelpers) {
  auto* text = Box("T", &canvas->transform(), {10, 10})->gameObject().AddComponent<engine::Text>();
  text->SetColor({0.1f, 0.2f, 0.3f, 1});
  UIExtension::SetAlpha(text, 0);
  EXPECT_EQ(text->color(), (engine::Color{0.1f, 0.2f, 0.3f, 0}));

  auto* rt = Box("R", &canvas->transform(), {200, 100}, {0, 0}, {300, 400});  // pivot at the lower-left corner
  engine::UISystem::Instance().UpdateLayout();
  auto corners = UIExtension::GetRect4ScreenPointPoint(rt);
  ASSERT_EQ(corners.size(), 4u);
  engine::Vector3 p = rt->position();
  // The corners lie half the size, 100 and 50, either side of position(), whatever the pivot: with
  // this pivot they are not the drawn rectangle's corners. Their order is upper left, lower left,
  // upper right, lower right.
  EXPECT_EQ(corners[0], (engine::Vector2{p.x - 100, p.y + 50}));
  EXPECT_EQ(corners[1], (engine::Vector2{p.x - 100, p.y - 50}));
  EXPECT_EQ(corners[2], (engine::Vector2{p.x + 100, p.y + 50}));
  EXPECT_EQ(corners[3], (engine::Vector2{p.x + 100, p.y - 50}));

  EXPECT_EQ(UIExtension::GetChildrenTransform(canvas).size(), static_cast<size_t>(canvas->transform().childCount()));
}

#ifdef TOLVANE_WITH_SDL
TEST_F(MaterialsTest, TheMaterialsChangeThePixels) {
  auto backend = engine::CreateRenderBackend(engine::RenderBackendKind::Offscreen);
  engine::RenderSettings settings;
  if (!backend->Init(settings)) GTEST_SKIP() << "SDL offscreen video could not start";
  auto* plain = Img("Plain", &canvas->transform(), {-240, 0});
  auto* grey = Img("Grey", &canvas->transform(), {-80, 0});
  auto* lit = Img("Lit", &canvas->transform(), {80, 0});
  auto* flash = Img("Flash", &canvas->transform(), {240, 0});
  UIExtension::SetGray(grey, true);
  UIExtension::SetLight(lit, true);
  UIExtension::Setflash(flash, true);
  (void)plain;
  Picture got = Render(*backend, "Materials.png");
  backend->Shutdown();
  // The images are centred at height 640, and their x offsets count from the screen's middle at
  // 360.
  auto px = [&](int x) { return got.At(x, 640); };
  const unsigned char* p = px(360 - 240);
  const unsigned char* g = px(360 - 80);
  const unsigned char* l = px(360 + 80);
  const unsigned char* f = px(360 + 240 - 30);
  // The plain image gives the baseline: 0.9 x 255 is about 230 for red, 0.2 x 255 = 51 for green.
  EXPECT_GT(p[0], 200);
  EXPECT_LT(p[1], 80);
  EXPECT_NEAR(g[0], g[1], 3);  // grey: no colour left
  EXPECT_NEAR(g[1], g[2], 3);
  EXPECT_GT(l[1], p[1] + 15);  // light: brighter
  EXPECT_GT(f[1], p[1] + 40);  // flash: a white sheen over the left part
}
#endif

}  // namespace
}  // namespace uitest
