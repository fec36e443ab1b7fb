// Text drawn as a glyph mesh shows its effects in the window's pixels: a
// vertical gradient colours the glyphs from bottom to top, the outline
// material rings them in its colour.

#include "engine/assets/Material.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/effects/OutlineScript.h"
#include "ui/effects/TextVerticalGradient.h"

#ifdef TOLVANE_WITH_SDL
#include "tests/ui/Picture.h"
#endif

namespace uitest {
namespace {

using namespace GameFramework;

#ifdef TOLVANE_WITH_SDL
class TextMeshPixelsTest : public WidgetTest {};

TEST_F(TextMeshPixelsTest, GradientAndOutlineShowInThePicture) {
  auto backend = engine::CreateRenderBackend(engine::RenderBackendKind::Offscreen);
  engine::RenderSettings settings;
  if (!backend->Init(settings)) GTEST_SKIP() << "SDL offscreen video could not start";
  auto* rt = Box("Gradient", &canvas->transform(), {700, 200}, {0.5f, 0.5f}, {0, 200});
  auto* t = rt->gameObject().AddComponent<engine::Text>();
  t->SetFontSize(160);
  t->SetAlignment(engine::TextAnchor::MiddleCenter);
  t->SetText("HIH");
  auto* g = rt->gameObject().AddComponent<TextVerticalGradientTwoColor>();
  g->topColor = {255, 0, 0, 255};
  g->bottomColor = {0, 0, 255, 255};

  auto* ort = Box("Outlined", &canvas->transform(), {700, 200}, {0.5f, 0.5f}, {0, -200});
  auto* o = ort->gameObject().AddComponent<engine::Text>();
  o->SetFontSize(160);
  o->SetAlignment(engine::TextAnchor::MiddleCenter);
  o->SetText("HIH");
  ort->gameObject().AddComponent<engine::Outline>()->effectColor = {0, 1, 0, 1};
  engine::Material mat(OutlineScript::kShader);
  o->SetMaterial(&mat);
  ort->gameObject().AddComponent<OutlineScript>()->SetOutlineWidth(8);
  Frames(1);  // Start scales the width to the screen: 8 x 720/1080

  Picture got = Render(*backend, "TextMesh.png");
  backend->Shutdown();
  o->SetMaterial(nullptr);
  ASSERT_FALSE(got.rgba.empty());
  // The stem of the "I" at the centre, high and low.
  auto glyphs = t->Glyphs();
  ASSERT_EQ(glyphs.size(), 3u);
  const engine::Vector3 top = rt->TransformPoint({0, 40, 0}), low = rt->TransformPoint({0, -40, 0});
  const unsigned char* hi = got.At(static_cast<int>(top.x), static_cast<int>(top.y));
  const unsigned char* lo = got.At(static_cast<int>(low.x), static_cast<int>(low.y));
  EXPECT_GT(hi[0], hi[2]) << "red towards the top";
  EXPECT_GT(lo[2], lo[0]) << "blue towards the bottom";
  // Left of the outlined "I"'s stem a ring of green; its stem stays white.
  const engine::Vector3 mid = ort->TransformPoint({0, 0, 0});
  const unsigned char* stem = got.At(static_cast<int>(mid.x), static_cast<int>(mid.y));
  EXPECT_GT(stem[0] + stem[1] + stem[2], 600);
  bool ring = false;
  for (int dx = 8; dx < 40 && !ring; ++dx) {
    const unsigned char* p = got.At(static_cast<int>(mid.x) - dx, static_cast<int>(mid.y));
    ring = p[1] > 150 && p[0] < 90 && p[2] < 90;
  }
  EXPECT_TRUE(ring) << got.path;
}
#endif

}  // namespace
}  // namespace uitest
