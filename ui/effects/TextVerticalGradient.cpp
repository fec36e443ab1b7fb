/*
 * Recolours text meshes by height in two ways. The two-colour class keeps the geometry and
 * computes a colour for each vertex from its height within the whole mesh. The other class
 * rebuilds the mesh, cutting each six-vertex glyph at four heights so that fixed colours can sit
 * inside it. Both leave the mesh untouched while disabled.
 */
#include "ui/effects/TextVerticalGradient.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace GameFramework {

using engine::Color32;
using engine::UIVertex;

// The clamp keeps results within the byte range. Halfway between 0 and 255 is 127.5, which
// truncates to 127.
Color32 TextVerticalGradientTwoColor::Blend(Color32 a, Color32 b, float s) {
  s = std::clamp(s, 0.0f, 1.0f);
  auto ch = [s](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(static_cast<int>(x + (static_cast<float>(y) - x) * s));
  };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

void TextVerticalGradientTwoColor::ModifyMesh(engine::VertexHelper& vh) {
  if (!enabled() || vh.currentVertCount() == 0) return;
  UIVertex v;
  float top = -1e30f, bottom = 1e30f;
  for (int i = 0; i < vh.currentVertCount(); ++i) {
    vh.PopulateUIVertex(v, i);
    top = std::max(top, v.position.y);
    bottom = std::min(bottom, v.position.y);
  }
  // Measured over all vertices, so several lines of text share one gradient. A flat mesh has span
  // 0 and takes t = 0.
  const float span = top - bottom;
  const Color32 mid = Blend(bottomColor, topColor, 0.5f);
  for (int i = 0; i < vh.currentVertCount(); ++i) {
    vh.PopulateUIVertex(v, i);
    const float t = span > 0 ? (v.position.y - bottom) / span : 0.0f;
    // The first two cases keep zero out of the divisors below. With center 0.25, a vertex at t =
    // 0.625 lies halfway from mid to topColor.
    if (center == 0)
      v.color = bottomColor;
    else if (center == 1)
      v.color = topColor;
    else if (t < center)
      v.color = Blend(bottomColor, mid, t / center);
    else
      v.color = Blend(mid, topColor, (t - center) / (1 - center));
    vh.SetUIVertex(v, i);
  }
}

// The shift divides by 256, not 255, so 255 times 255 gives 254.
Color32 TextVerticalGradientThreeColor::Multiply(Color32 a, Color32 b) {
  return {static_cast<std::uint8_t>((a.r * b.r) >> 8), static_cast<std::uint8_t>((a.g * b.g) >> 8),
          static_cast<std::uint8_t>((a.b * b.b) >> 8), static_cast<std::uint8_t>((a.a * b.a) >> 8)};
}

namespace {

// 8 bits per channel, rounded half to even as the colour conversion does.
Color32 ToBytes(engine::Color c) {
  // 0.5 becomes 127.5 and rounds to 128.
  auto ch = [](float v) { return static_cast<std::uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

UIVertex Between(const UIVertex& lower, const UIVertex& upper, float f, Color32 colour) {
  UIVertex v;
  // x comes from the upper vertex and is not interpolated.
  v.position = {upper.position.x, lower.position.y + (upper.position.y - lower.position.y) * f, 0};
  v.uv0 = {lower.uv0.x + (upper.uv0.x - lower.uv0.x) * f, lower.uv0.y + (upper.uv0.y - lower.uv0.y) * f, 0, 0};
  v.color = colour;
  v.normal = {0, 0, 0};
  v.tangent = {0, 0, 0, 0};
  return v;
}

}  // namespace

void TextVerticalGradientThreeColor::ModifyMesh(engine::VertexHelper& vh) {
  if (!enabled()) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  vh.Clear();
  // Listed from top to bottom, as the bands need. A glyph from y = 0 to 20 is cut at 17, 10, 6 and
  // 2.
  const float fractions[4] = {0.85f, 0.5f, 0.3f, 0.1f};
  const Color32 colours[4] = {ToBytes(colorTop), ToBytes(colorCenterTop), ToBytes(colorCenter),
                              ToBytes(colorBottomTop)};
  std::vector<UIVertex> out;
  out.reserve(stream.size() * 5);
  // Corners are read at 0, 1, 3 and 4, as 2 and 5 repeat corners of the quad. An incomplete group
  // at the end is dropped.
  for (size_t i = 0; i + 5 < stream.size(); i += 6) {
    const UIVertex &tl = stream[i], &tr = stream[i + 1], &br = stream[i + 3], &bl = stream[i + 4];
    UIVertex l[4], r[4];
    for (int k = 0; k < 4; ++k) {
      l[k] = Between(bl, tl, fractions[k], colours[k]);
      r[k] = Between(br, tr, fractions[k], colours[k]);
    }
    auto band = [&](const UIVertex& ul, const UIVertex& ur, const UIVertex& lr, const UIVertex& ll) {
      out.insert(out.end(), {ul, ur, lr, lr, ll, ul});
    };
    // The outer corners keep their original colours, so the first and last bands blend into those.
    band(tl, tr, r[0], l[0]);
    band(l[0], r[0], r[1], l[1]);
    band(l[1], r[1], r[2], l[2]);
    band(l[2], r[2], r[3], l[3]);
    band(l[3], r[3], br, bl);
  }
  vh.AddUIVertexTriangleStream(out);
}

}  // namespace GameFramework
