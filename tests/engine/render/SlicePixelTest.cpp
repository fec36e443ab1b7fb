// Sliced, tiled and side-by-side images drawn at fractional canvas scales
// (a 720x1280 layout in a 540x960 window) through the offscreen software
// renderer: one even colour with no seam lines between the pieces, and no
// colour from the sprite packed right beside them in the atlas.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/OffscreenRender.h"

using namespace engine;

namespace {

constexpr int kW = 540, kH = 960;

// A see-through grey: pieces that overlap show darker, gaps show the black
// screen, either way a line.
const Color32 kPanel(220, 220, 220, 160);
const Color32 kNeighbour(255, 0, 0, 255);

struct Case {
  const char* name;
  Image::Type type;
  float scale;
  float x, y, w, h;  // canvas units
  bool pair;          // a second simple image right beside the first
};

const Case kCases[] = {
    {"sliced at three quarters", Image::Type::Sliced, 0.75f, 13.3f, 21.7f, 301.7f, 117.3f, false},
    {"sliced at two thirds", Image::Type::Sliced, 2.0f / 3.0f, 7.1f, 40.45f, 250.9f, 95.35f, false},
    {"sliced shrunk below its borders", Image::Type::Sliced, 0.75f, 101.2f, 300.6f, 29.9f, 30.3f, false},
    {"sliced at full scale", Image::Type::Sliced, 1.0f, 20, 30, 300, 120, false},
    {"tiled at two thirds", Image::Type::Tiled, 2.0f / 3.0f, 11.9f, 33.3f, 305.3f, 150.7f, false},
    {"simple side by side at three quarters", Image::Type::Simple, 0.75f, 17.7f, 51.1f, 101.3f, 77.9f, true},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SlicePixels : public testsupport::OffscreenRenderTest<testsupport::FreshEngine>,
                    public testing::WithParamInterface<Case> {
 protected:
  SlicePixels() : OffscreenRenderTest(kW, kH) {}
};

bool Same(const unsigned char* a, const unsigned char* b) {
  for (int k = 0; k < 3; ++k)
    if (std::abs(a[k] - b[k]) > 2) return false;
  return true;
}

TEST_P(SlicePixels, PiecesMeetWithoutSeamsOrBleeding) {
  const Case& c = GetParam();
  // The panel fills the atlas's left half, the red neighbour its right half,
  // packed with no gap between them.
  Texture2D atlas(64, 32, "atlas");
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) atlas.SetPixel(x, y, Color(x < 32 ? kPanel : kNeighbour));
  atlas.Apply();
  const Vector4 border = c.type == Image::Type::Sliced ? Vector4{10, 10, 10, 10} : Vector4{};
  Sprite panel("panel", Ref<Texture2D>(&atlas), Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100.0f, border);

  Canvas* canvas = uitest::MakeCanvas("Canvas", 0, false);
  canvas->SetScaleFactor(c.scale);
  for (int i = 0; i < (c.pair ? 2 : 1); ++i) {
    Image* img = uitest::MakeImage(i ? "right" : "left", canvas, c.x + i * c.w, c.y, c.w, c.h);
    img->SetSprite(&panel);
    img->SetType(c.type);
  }
  const testsupport::Shot shot = testsupport::OffscreenRender::Load(render.ShootUi("slice_pixels.png"));
  ASSERT_EQ(shot.w, kW);
  ASSERT_EQ(shot.h, kH);

  // Screen pixels whose whole square lies inside the drawn area.
  const float w = c.w * (c.pair ? 2 : 1);
  const int x0 = static_cast<int>(std::ceil(c.x * c.scale)), x1 = static_cast<int>(std::floor((c.x + w) * c.scale));
  const int y0 = static_cast<int>(std::ceil(c.y * c.scale)), y1 = static_cast<int>(std::floor((c.y + c.h) * c.scale));
  ASSERT_GT(x1 - x0, 3);
  ASSERT_GT(y1 - y0, 3);
  const unsigned char* want = shot.At(x0 + 1, y0 + 1);
  EXPECT_GT(want[0], 100) << c.name << ": the panel is not drawn";
  EXPECT_TRUE(Same(want, shot.At(x1 - 2, y1 - 2))) << c.name;
  // A seam is a line of pixels unlike both neighbours; here every pixel inside
  // must match the panel colour, so one stray pixel is enough.
  int bad = 0;
  std::string first;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (!Same(shot.At(x, y), want) && bad++ == 0)
        first = std::to_string(x) + "," + std::to_string(y) + " is " + std::to_string(shot.At(x, y)[0]) + "/" +
                std::to_string(shot.At(x, y)[1]) + " not " + std::to_string(want[0]) + "/" + std::to_string(want[1]);
  EXPECT_EQ(bad, 0) << c.name << ": first at " << first;
  // Nothing of the red neighbour anywhere, rim included.
  for (int y = y0 - 2; y < y1 + 2; ++y)
    for (int x = x0 - 2; x < x1 + 2; ++x) {
      const unsigned char* p = shot.At(x, y);
      ASSERT_LE(p[0], p[1] + 10) << c.name << ": red from the atlas neighbour at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SlicePixels, testing::ValuesIn(kCases), [](const auto& info) {
  std::string n;
  for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
});

}  // namespace
