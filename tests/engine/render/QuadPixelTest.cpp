// Textured quads drawn through SDL's offscreen software renderer land on the
// right texels at every size: full-screen backgrounds, odd and thin sizes,
// large textures, mirrored and rotated quads, and quads whose texture
// coordinates fall between texels (drawn as triangles).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "tests/support/OffscreenRender.h"

using namespace engine;

namespace {

// Samples fall on every 7th column and 9th row; thin quads sit on one of each.
constexpr int kW = 720, kH = 1280;

// Red follows the column, green the row (top row first), blue is fixed.
std::vector<std::uint8_t> Gradient(int w, int h) {
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, w - 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, h - 1));
      p[2] = 128;
      p[3] = 255;
    }
  return px;
}

struct Case {
  const char* name;
  int texW, texH;
  float cx, cy, w, h;  // centre and size on screen (y up)
  float degrees;       // counter-clockwise
  float u0, v0, u1, v1;
};

const Case kCases[] = {
    {"full screen background", 720, 1280, 360, 640, 720, 1280, 0, 0, 0, 1, 1},
    {"full screen from a 1.5x texture", 1080, 1920, 360, 640, 720, 1280, 0, 0, 0, 1, 1},
    {"full screen from a tiny texture", 16, 16, 360, 640, 720, 1280, 0, 0, 0, 1, 1},
    {"odd size and place", 720, 1280, 267.5f, 591.5f, 333, 777, 0, 0, 0, 1, 1},
    {"one pixel wide", 720, 1280, 98.5f, 640, 1, 1280, 0, 0, 0, 1, 1},
    {"one pixel high", 720, 1280, 360, 505.5f, 720, 1, 0, 0, 0, 1, 1},
    {"just under full screen", 720, 1280, 359.5f, 639.5f, 719, 1279, 0, 0, 0, 1, 1},
    {"larger than the screen", 1080, 1920, 360, 640, 1080, 1920, 0, 0, 0, 1, 1},
    {"mirrored", 720, 1280, 360, 640, 720, 1280, 0, 1, 0, 0, 1},
    {"upside down", 720, 1280, 360, 640, 720, 1280, 0, 0, 1, 1, 0},
    {"quarter turn", 720, 1280, 360, 640, 1000, 600, 90, 0, 0, 1, 1},
    {"tilted", 720, 1280, 360, 640, 500, 700, 30, 0, 0, 1, 1},
    {"between texels", 720, 1280, 360, 640, 720, 1280, 0, 0.1003f, 0.2007f, 0.8501f, 0.9004f},
    {"between texels, tilted", 1080, 1920, 360, 640, 600, 900, 15, 0.0507f, 0.0503f, 0.9501f, 0.9502f},
};

class QuadPixelTest : public testsupport::OffscreenRenderTest<testsupport::FreshEngine>,
                      public testing::WithParamInterface<Case> {
 protected:
  QuadPixelTest() : OffscreenRenderTest(kW, kH) {}
};

class TurnedClipPixels : public testsupport::OffscreenRenderTest<testsupport::FreshEngine> {
 protected:
  TurnedClipPixels() : OffscreenRenderTest(kW, kH) {}
};

TEST_P(QuadPixelTest, SampledPixelsShowTheRightTexels) {
  const Case& c = GetParam();
  std::vector<std::uint8_t> px = Gradient(c.texW, c.texH);
  const float a = c.degrees * 3.14159265f / 180.0f;
  // e: along the picture's bottom, f: up its left side.
  const float ex = std::cos(a) * c.w, ey = std::sin(a) * c.w;
  const float fx = -std::sin(a) * c.h, fy = std::cos(a) * c.h;
  const float ox = c.cx - (ex + fx) / 2, oy = c.cy - (ey + fy) / 2;

  DrawList list;
  list.SetScreenSize(kW, kH);
  DrawQuad q;
  q.texture = list.AddTexture({7, c.texW, c.texH, px.data(), 1});
  q.v[0] = {ox, oy, c.u0, c.v0};
  q.v[1] = {ox + fx, oy + fy, c.u0, c.v1};
  q.v[2] = {ox + ex + fx, oy + ey + fy, c.u1, c.v1};
  q.v[3] = {ox + ex, oy + ey, c.u1, c.v0};
  list.AddQuad(q);
  const testsupport::Shot got = testsupport::OffscreenRender::Load(render.Shoot(list, "quad_pixels.png"));
  ASSERT_EQ(got.w, kW);
  ASSERT_EQ(got.h, kH);

  // Nearest sampling and rotation may land a texel or two off; a wrong
  // picture is far further off than that.
  const float tolR = 3.0f * 255 / c.texW + 2, tolG = 3.0f * 255 / c.texH + 2;
  const float det = ex * fy - ey * fx;
  int checked = 0, quadrants[4] = {};
  for (int row = 0; row < kH; row += 9)
    for (int col = 0; col < kW; col += 7) {
      const float x = col + 0.5f, y = kH - row - 0.5f;  // pixel centre, y up
      // Where the pixel sits in the quad, 0..1 along each side.
      const float s = ((x - ox) * fy - (y - oy) * fx) / det;
      const float t = (ex * (y - oy) - ey * (x - ox)) / det;
      const float inset = 0.04f;
      const bool thinS = c.w < 4, thinT = c.h < 4;
      if (!(thinS ? s > 0 && s < 1 : s > inset && s < 1 - inset)) continue;
      if (!(thinT ? t > 0 && t < 1 : t > inset && t < 1 - inset)) continue;
      const float u = c.u0 + s * (c.u1 - c.u0), v = c.v0 + t * (c.v1 - c.v0);
      const int tx = std::clamp(static_cast<int>(u * c.texW), 0, c.texW - 1);
      const int ty = std::clamp(static_cast<int>((1 - v) * c.texH), 0, c.texH - 1);
      const float wantR = tx * 255.0f / std::max(1, c.texW - 1), wantG = ty * 255.0f / std::max(1, c.texH - 1);
      const unsigned char* p = got.At(col, kH - 1 - row);
      ++checked;
      ++quadrants[(s >= 0.5f ? 1 : 0) + (t >= 0.5f ? 0 : 2)];
      // A one-pixel side may show any texel across it.
      if (!thinS) {
        ASSERT_NEAR(p[0], wantR, tolR) << c.name << " at " << col << "," << row << " (s " << s << ", t " << t << ")";
      }
      if (!thinT) {
        ASSERT_NEAR(p[1], wantG, tolG) << c.name << " at " << col << "," << row << " (s " << s << ", t " << t << ")";
      }
      ASSERT_NEAR(p[2], 128, 2) << c.name << " at " << col << "," << row;
    }
  ASSERT_GT(checked, 0) << c.name;
  // Full-size pictures are sampled in every quarter (the misdrawn half shows).
  if (c.w >= 100 && c.h >= 100) {
    for (int k = 0; k < 4; ++k) EXPECT_GT(quadrants[k], 0) << c.name << " quarter " << k;
  }
  // Outside the quad the screen stays clear.
  if (c.degrees == 0 && c.w < kW - 1) {
    const unsigned char* p = got.At(kW - 1, kH - 1 - kH / 2);
    EXPECT_LT(p[0] + p[1] + p[2], 10) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuadPixelTest, testing::ValuesIn(kCases), [](const auto& info) {
  std::string n;
  for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
});

// A turned clip (a tube tilted to pour) cuts quads and text to its turned
// rectangle, not to the box around it.
TEST_F(TurnedClipPixels, OnlyTheTurnedRectangleIsDrawn) {
  const float cx = 360, cy = 640, r = 200;  // a diamond around the centre
  const float x[4] = {cx, cx + r, cx, cx - r}, y[4] = {cy - r, cy, cy + r, cy};
  DrawList list;
  list.SetScreenSize(kW, kH);
  DrawQuad q;
  q.v[0] = {0, 0, 0, 0};
  q.v[1] = {0, static_cast<float>(kH), 0, 1};
  q.v[2] = {static_cast<float>(kW), static_cast<float>(kH), 1, 1};
  q.v[3] = {static_cast<float>(kW), 0, 1, 0};
  q.clip = DrawClip::OfCorners(x, y);
  list.AddQuad(q);
  const testsupport::Shot got = testsupport::OffscreenRender::Load(render.Shoot(list, "turned_clip.png"));
  ASSERT_EQ(got.w, kW);
  auto lit = [&](float px, float py) {  // y up
    return got.At(static_cast<int>(px), static_cast<int>(py))[0] > 128;
  };
  EXPECT_TRUE(lit(cx, cy));
  EXPECT_TRUE(lit(cx + r - 8, cy));
  EXPECT_TRUE(lit(cx, cy + r - 8));
  EXPECT_FALSE(lit(cx + r * 0.6f, cy + r * 0.6f));  // inside the box, outside the diamond
  EXPECT_FALSE(lit(cx - r * 0.6f, cy - r * 0.6f));
  EXPECT_FALSE(lit(cx + r + 8, cy));
}

}  // namespace

// A quad drawn through a mask shows its picture window where the mask is
// opaque and nothing where it is clear; without a picture the mask's shape
// takes the quad's colour.
TEST_F(TurnedClipPixels, AMaskCutsTheQuadToItsShape) {
  // Mask: opaque in a disc, clear around it. Picture: the gradient, of which
  // the quad shows the window u 0.25..0.75, v 0.5..1.
  const int mw = 64, mh = 64;
  std::vector<std::uint8_t> mask(static_cast<size_t>(mw) * mh * 4, 255);
  for (int y = 0; y < mh; ++y)
    for (int x = 0; x < mw; ++x) {
      const float dx = x + 0.5f - 32, dy = y + 0.5f - 32;
      mask[(static_cast<size_t>(y) * mw + x) * 4 + 3] = dx * dx + dy * dy < 28 * 28 ? 255 : 0;
    }
  std::vector<std::uint8_t> pic = Gradient(256, 256);
  for (bool withPicture : {true, false}) {
    DrawList list;
    list.SetScreenSize(kW, kH);
    DrawMaterial m;
    m.shader = "Unlit/SPBlockShade";
    m.mask = list.AddTexture({8, mw, mh, mask.data(), 1});
    DrawQuad q;
    q.material = list.AddMaterial(m);
    q.texture = withPicture ? list.AddTexture({9, 256, 256, pic.data(), 1}) : -1;
    q.color = withPicture ? DrawColor{} : DrawColor{0, 0, 1, 1};
    const float x0 = 200, y0 = 400, s = 320;
    q.v[0] = {x0, y0, 0.25f, 0.5f};
    q.v[1] = {x0, y0 + s, 0.25f, 1};
    q.v[2] = {x0 + s, y0 + s, 0.75f, 1};
    q.v[3] = {x0 + s, y0, 0.75f, 0.5f};
    list.AddQuad(q);
    const testsupport::Shot got = testsupport::OffscreenRender::Load(render.Shoot(list, "masked_quad.png"));
    ASSERT_EQ(got.w, kW);
    const unsigned char* corner = got.At(static_cast<int>(x0 + 10), static_cast<int>(y0 + 10));
    EXPECT_LT(corner[0] + corner[1] + corner[2], 10) << "outside the disc the quad is cut away";
    const unsigned char* mid = got.At(static_cast<int>(x0 + s / 2), static_cast<int>(y0 + s / 2));
    if (withPicture) {
      // The centre of the window: u 0.5, v 0.75 (a quarter down from the top).
      EXPECT_NEAR(mid[0], 128, 6);
      EXPECT_NEAR(mid[1], 64, 6);
      const unsigned char* left = got.At(static_cast<int>(x0 + 60), static_cast<int>(y0 + s / 2));
      EXPECT_NEAR(left[0], (0.25f + 0.5f * 60 / s) * 255, 6) << "the window starts at u 0.25";
    } else {
      EXPECT_EQ(mid[2], 255);
      EXPECT_LT(mid[0] + mid[1], 10);
    }
  }
}
