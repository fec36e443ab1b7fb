/*
 * Checks rotations, matrices, HTML colours and rectangles, mostly at the edges of their input.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(Math, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{0, 0, 0}, {0, 0, 90}, {30, 0, 0}, {0, 45, 0}, {10, 20, 30}, {80, 200, 350}, {0, 0, 270}};
  for (Vector3 e : cases) {
    Quaternion q = Quaternion::Euler(e);
    // One rotation can have several sets of Euler angles, so the rotations are compared and not
    // the numbers.
    Quaternion back = Quaternion::Euler(q.eulerAngles());
    EXPECT_LT(Quaternion::Angle(q, back), 0.01f) << e.x << " " << e.y << " " << e.z;
  }
  // z rotates x towards y (counter-clockwise on screen).
  Vector3 r = Quaternion::Euler(0, 0, 90) * Vector3::right();
  EXPECT_NEAR(r.x, 0, 1e-5f);
  EXPECT_NEAR(r.y, 1, 1e-5f);
}

TEST(Math, MatrixInverseUndoesTrs) {
  auto m = engine::Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  Vector3 p{5, -6, 7};
  Vector3 back = m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p));
  EXPECT_NEAR(back.x, p.x, 1e-4f);
  EXPECT_NEAR(back.y, p.y, 1e-4f);
  EXPECT_NEAR(back.z, p.z, 1e-4f);
  // Zero scale on x leaves no inverse to compute, and the element checked must come back as 0, not
  // infinity or NaN.
  engine::Matrix4x4 zero = engine::Matrix4x4::Scale({0, 1, 1});
  EXPECT_EQ(zero.inverse()(0, 0), 0.0f);
}

TEST(Math, HtmlColours) {
  struct Case {
    const char* text;
    bool ok;
    // The # is optional. Three digits are doubled, six get alpha 255, and eight carry their own,
    // so 80 gives 128.
    engine::Color32 want;
  } cases[] = {
      {"#FF8000", true, {255, 128, 0, 255}}, {"ff800080", true, {255, 128, 0, 128}}, {"#fff", true, {255, 255, 255, 255}},
      {"#12345", false, {}},                 {"#GG0000", false, {}},                  {"", false, {}},
      {"#123456789", false, {}},
  };
  for (auto& c : cases) {
    auto got = engine::Color::FromHtml(c.text);
    ASSERT_EQ(got.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(engine::Color32(*got), c.want) << c.text;
    }
  }
}

TEST(Math, RectEdges) {
  engine::Rect r(0, 0, 10, 5);
  EXPECT_TRUE(r.Contains({0, 0}));
  // The low edges belong to the rectangle and the high ones do not, so rectangles that only touch
  // do not overlap.
  EXPECT_FALSE(r.Contains({10, 2}));
  EXPECT_TRUE(r.Overlaps(engine::Rect(9, 4, 5, 5)));
  EXPECT_FALSE(r.Overlaps(engine::Rect(10, 0, 5, 5)));
  // Runs from 10 back to 0, so xMin is 0, not the stored x.
  engine::Rect neg(10, 5, -10, -5);
  EXPECT_EQ(neg.xMin(), 0);
  EXPECT_TRUE(neg.Contains({5, 2}));
}

}  // namespace
