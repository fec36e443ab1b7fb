// A tube tilted to pour: its glass is a mask on a turned parent, and the water
// layers inside are turned back level and made wider than the glass. Drawn
// through SDL's offscreen renderer, no water pixel may fall outside the turned
// glass, whatever the angle.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UISystem.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

using namespace engine;

namespace {

constexpr int kW = 480, kH = 480;
constexpr float kGlassW = 100, kGlassH = 320;
constexpr float kPi = 3.14159265f;

RectTransform* RectOf(GameObject* go) { return dynamic_cast<RectTransform*>(&go->transform()); }

GameObject* Node(const char* name, Transform* parent) { return GameObject::CreateWith<RectTransform>(name, parent); }

struct Tilt {
  float degrees;
  bool filled;  // the layer's colour as a vertical fill, as water layers draw
};

class TurnedMaskPixelTest : public testing::TestWithParam<Tilt> {
 protected:
  void SetUp() override {
    ResetForTests();
    Screen::SetResolution(kW, kH);
    backend_ = CreateRenderBackend(RenderBackendKind::Offscreen);
    RenderSettings settings;
    settings.width = kW;
    settings.height = kH;
    if (!backend_->Init(settings)) GTEST_SKIP() << "SDL offscreen video could not start";
  }
  void TearDown() override {
    if (backend_) backend_->Shutdown();
    backend_.reset();
    ResetForTests();
    Screen::Reset();
  }
  std::unique_ptr<RenderBackend> backend_;
};

TEST_P(TurnedMaskPixelTest, NoLayerPixelFallsOutsideTheTurnedGlass) {
  const Tilt tilt = GetParam();
  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();

  // The tube sorts on its own and turns about its centre, as a pouring tube does.
  GameObject* tube = Node("tube", &root->transform());
  tube->AddComponent<Canvas>()->SetOverrideSorting(true);
  RectTransform* trt = RectOf(tube);
  trt->SetAnchors({0, 0}, {0, 0});
  trt->SetPivot({0.5f, 0.5f});
  trt->SetSizeDelta({kGlassW + 20, kGlassH});
  trt->SetAnchoredPosition({kW / 2.0f, kH / 2.0f});
  trt->SetLocalEulerAngles({0, 0, tilt.degrees});

  // The glass: the tube less its walls, masking what lies inside it.
  GameObject* glass = Node("glass", &tube->transform());
  RectTransform* grt = RectOf(glass);
  grt->SetAnchors({0, 0}, {1, 1});
  grt->SetOffsetMin({10, 0});
  grt->SetOffsetMax({-10, 0});
  glass->AddComponent<Image>();
  glass->AddComponent<Mask>()->SetShowMaskGraphic(false);

  // The bottom layer, turned back level and far wider and taller than the glass.
  GameObject* waters = Node("waters", &glass->transform());
  RectTransform* wrt = RectOf(waters);
  wrt->SetAnchors({0.5f, 0}, {0.5f, 0});
  wrt->SetPivot({0.5f, 0});
  wrt->SetSizeDelta({kGlassW, 10});
  GameObject* layer = Node("layer", &waters->transform());
  RectTransform* lrt = RectOf(layer);
  lrt->SetAnchors({0.5f, 1}, {0.5f, 1});
  lrt->SetPivot({0.5f, 0});
  lrt->SetSizeDelta({900, 260});
  lrt->SetLocalEulerAngles({0, 0, -tilt.degrees});
  GameObject* imgGo = Node("water", &layer->transform());
  RectTransform* irt = RectOf(imgGo);
  irt->SetAnchors({0, 0}, {1, 1});
  irt->SetOffsetMin({0, 0});
  irt->SetOffsetMax({0, 0});
  auto* img = imgGo->AddComponent<Image>();
  img->SetColor(Color(1, 0, 0, 1));
  if (tilt.filled) {
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(Image::FillMethod::Vertical);
    img->SetFillAmount(1);
  }

  UISystem::Instance().UpdateLayout();
  DrawList list;
  UISystem::Instance().BuildDrawList(list);
  backend_->Present(list);
  const char* tmp = std::getenv("TOLVANE_TEST_TMP");
  std::filesystem::path dir = tmp ? tmp : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(dir);
  const std::string shot = (dir / ("turned_mask_" + std::to_string(static_cast<int>(tilt.degrees * 10)) + ".png")).string();
  ASSERT_TRUE(backend_->SaveScreenshot(shot));
  int w = 0, h = 0, n = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> got(stbi_load(shot.c_str(), &w, &h, &n, 4), stbi_image_free);
  ASSERT_TRUE(got);
  ASSERT_EQ(w, kW);
  ASSERT_EQ(h, kH);

  // The glass in the tube's own frame: centred, kGlassW x kGlassH.
  const float a = tilt.degrees * kPi / 180.0f, cs = std::cos(a), sn = std::sin(a);
  int inside = 0, outside = 0;
  for (int row = 0; row < kH; ++row)
    for (int col = 0; col < kW; ++col) {
      const unsigned char* p = got.get() + (static_cast<size_t>(row) * kW + col) * 4;
      if (p[0] < 60) continue;
      // Pixel centre, y up, turned back into the tube's frame.
      const float x = col + 0.5f - kW / 2.0f, y = kH - row - 0.5f - kH / 2.0f;
      const float lx = x * cs + y * sn, ly = -x * sn + y * cs;
      // One pixel of slack for the renderer's rounding at the edges.
      if (std::fabs(lx) <= kGlassW / 2 + 1.5f && std::fabs(ly) <= kGlassH / 2 + 1.5f)
        ++inside;
      else
        ++outside;
    }
  EXPECT_EQ(outside, 0) << tilt.degrees << " degrees: water outside the glass (see " << shot << ")";
  // The layer fills the glass above its bottom corner: a good part of it.
  EXPECT_GT(inside, static_cast<int>(kGlassW * kGlassH * 0.25f)) << tilt.degrees << " degrees (see " << shot << ")";
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnedMaskPixelTest,
                         testing::Values(Tilt{0, true}, Tilt{30, true}, Tilt{60, true}, Tilt{85, true},
                                         Tilt{89.5f, true}, Tilt{90, true}, Tilt{90, false}, Tilt{-88, true},
                                         Tilt{95, true}, Tilt{-60, false}),
                         [](const auto& info) {
                           std::string s = std::to_string(static_cast<int>(std::lround(info.param.degrees * 10)));
                           for (char& c : s)
                             if (c == '-') c = 'm';
                           return "deg" + s + (info.param.filled ? "_filled" : "_simple");
                         });

}  // namespace
