/*
 * Turns a sprite or texture into textured quads for the UI draw context and tells layout how large
 * the picture would like to be. Populate chooses the geometry by image type: one quad, a nine-part
 * frame, repeated tiles, or a partial fill that may be a fan of triangles. The override sprite,
 * when set, replaces the normal one in drawing, sizing and hit tests alike. Positions and texture
 * coordinates both run upwards, so sprite coordinates are flipped on the way in and pixel rows are
 * flipped back for the hit test.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Sprite texture coordinates with v up: (uMin, vMin, uMax, vMax).
Vector4 SpriteUv(const Sprite& s) {
  // Flipping swaps the vertical ends as well: top-down values 0.1 to 0.3 become 0.7 to 0.9.
  Vector4 top = s.uv();  // (0,0) top-left
  return {top.x, 1.0f - top.w, top.z, 1.0f - top.y};
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Sprite pixels to canvas units for borders, as for the native size: a 1.5x
// sprite's frame is as thick on screen as the 1x one's.
float BorderScale(const Image& img) {
  Sprite* s = img.overrideSprite();
  float k = 1.0f;
  // Native width over pixel width gives the units per sprite pixel; a width of zero leaves the
  // scale at 1 instead of dividing by it.
  if (s && s->size().x > 0) k = img.NativeSize().x / s->size().x;
  return k / img.pixelsPerUnitMultiplier();
}

}  // namespace

void Image::SetFillAmount(float v) { fillAmount_ = std::clamp(v, 0.0f, 1.0f); }

Vector2 Image::NativeSize() const {
  Sprite* s = overrideSprite();
  if (!s) return {0, 0};
  float ppu = s->pixelsPerUnit();
  // Without a canvas the reference is 100. A 64 pixel sprite at 200 pixels per unit then measures
  // 64 * 100 / 200 = 32 units.
  float ref = 100;
  if (auto* c = canvas()) ref = c->referencePixelsPerUnit();
  float k = ppu > 0 ? ref / ppu : 1.0f;
  return s->size() * k;
}

void Image::SetNativeSize() {
  if (!overrideSprite()) return;
  auto* rt = rectTransform();
  Vector2 size = NativeSize();
  // With both anchors at one point the size delta is the whole size; with stretched anchors it
  // would be added to the parent's span.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(size);
}

float Image::preferredWidth() const {
  Sprite* s = overrideSprite();
  if (!s) return 0;
  // A framed image can shrink until only its borders remain, so it asks for their sum rather than
  // the full sprite width.
  if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->border().x + s->border().z) * BorderScale(*this);
  return NativeSize().x;
}

float Image::preferredHeight() const {
  Sprite* s = overrideSprite();
  if (!s) return 0;
  if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->border().y + s->border().w) * BorderScale(*this);
  return NativeSize().y;
}

Rect Image::DrawingRect() const {
  Rect r = rectTransform()->rect();
  Sprite* s = overrideSprite();
  // Shrinks one side to keep the sprite's proportions and divides the freed space by the pivot: a
  // 200x100 sprite in a 100x100 rectangle becomes 50 high and, with pivot 0.5, moves up by 25.
  // Zero heights return the plain rectangle, as the ratios would divide by them.
  if (!preserveAspect_ || !s || s->size().y <= 0 || r.height == 0) return r;
  float spriteRatio = s->size().x / s->size().y;
  float rectRatio = r.width / r.height;
  Vector2 pivot = rectTransform()->pivot();
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::Populate(UIDrawContext& ctx) {
  Sprite* s = overrideSprite();
  int tex = s ? ctx.Texture(s->texture()) : -1;
  Vector4 uv = s ? SpriteUv(*s) : Vector4{0, 0, 1, 1};
  Rect r = DrawingRect();
  Color c = color() * tint();
  switch (type_) {
    case Type::Simple: ctx.AddRect(r, Rect::MinMaxRect(uv.x, uv.y, uv.z, uv.w), c, tex); break;
    case Type::Sliced:
    case Type::Tiled:
      // Any border selects the nine-part frame, for tiled images too. Frames and tiles cover the
      // full rectangle and ignore preserveAspect; the other cases use the fitted one.
      if (s && (s->border().x + s->border().y + s->border().z + s->border().w) > 0)
        PopulateSliced(ctx, tex, rectTransform()->rect(), uv);
      else if (s && type_ == Type::Tiled)
        PopulateTiled(ctx, tex, rectTransform()->rect(), uv);
      else
        ctx.AddRect(r, Rect::MinMaxRect(uv.x, uv.y, uv.z, uv.w), c, tex);
      break;
    case Type::Filled: PopulateFilled(ctx, tex, r, uv); break;
  }
}

void Image::PopulateSliced(UIDrawContext& ctx, int tex, const Rect& r, const Vector4& uv) {
  Sprite* s = overrideSprite();
  Vector4 b = s->border();  // left, bottom, right, top in sprite pixels
  Vector2 size = s->size();
  Color c = color() * tint();
  float k = BorderScale(*this);
  float l = b.x * k, bo = b.y * k, ri = b.z * k, t = b.w * k;
  // Borders larger than the rectangle shrink in proportion.
  if (l + ri > r.width && l + ri > 0) {
    // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to 20 each, so the middle column
    // gets zero width and the cut lines don't cross.
    float f = r.width / (l + ri);
    l *= f;
    ri *= f;
  }
  if (bo + t > r.height && bo + t > 0) {
    float f = r.height / (bo + t);
    bo *= f;
    t *= f;
  }
  float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - ri, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - t, r.yMax()};
  float du = uv.z - uv.x, dv = uv.w - uv.y;
  // Texture cuts come from the unscaled borders, so a shrunken frame still shows its whole border
  // art, squeezed.
  float us[4] = {uv.x, uv.x + (size.x > 0 ? b.x / size.x * du : 0), uv.z - (size.x > 0 ? b.z / size.x * du : 0), uv.z};
  float vs[4] = {uv.y, uv.y + (size.y > 0 ? b.y / size.y * dv : 0), uv.w - (size.y > 0 ? b.w / size.y * dv : 0), uv.w};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter_) continue;
      ctx.AddRect(Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]), Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]),
                  c, tex);
    }
}

void Image::PopulateTiled(UIDrawContext& ctx, int tex, const Rect& r, const Vector4& uv) {
  Color c = color() * tint();
  Vector2 tile = NativeSize() / ppuMultiplier_;
  // A tile size of zero or less would keep the loops below from advancing, so the sprite is drawn
  // once over the rectangle.
  if (tile.x <= 0 || tile.y <= 0 || r.width <= 0 || r.height <= 0) {
    ctx.AddRect(r, Rect::MinMaxRect(uv.x, uv.y, uv.z, uv.w), c, tex);
    return;
  }
  // Tiles too small to matter would only flood the list: at most 64 a side.
  tile.x = std::max(tile.x, r.width / 64);
  tile.y = std::max(tile.y, r.height / 64);
  // The small margin stops rounding error from adding a hair-thin extra tile at the far edge.
  for (float y = r.yMin(); y < r.yMax() - 1e-3f; y += tile.y) {
    float h = std::min(tile.y, r.yMax() - y);
    for (float x = r.xMin(); x < r.xMax() - 1e-3f; x += tile.x) {
      float w = std::min(tile.x, r.xMax() - x);
      // The last tile is cut, not squeezed: 250 units with tiles of 100 give 100, 100 and 50, the
      // last showing half the texture width.
      float u1 = uv.x + (uv.z - uv.x) * (w / tile.x);
      float v1 = uv.y + (uv.w - uv.y) * (h / tile.y);
      ctx.AddRect(Rect(x, y, w, h), Rect::MinMaxRect(uv.x, uv.y, u1, v1), c, tex);
    }
  }
}

void Image::PopulateFilled(UIDrawContext& ctx, int tex, const Rect& r, const Vector4& uv) {
  Color c = color() * tint();
  float f = fillAmount_;
  if (f <= 0.001f) return;
  // Maps a point of the rectangle to its texture coordinate, so a partial fill uncovers the
  // picture in place instead of distorting it.
  auto uvAt = [&](Vector2 p) {
    float tx = r.width != 0 ? (p.x - r.xMin()) / r.width : 0;
    float ty = r.height != 0 ? (p.y - r.yMin()) / r.height : 0;
    return Vector2{Lerp(uv.x, uv.z, tx), Lerp(uv.y, uv.w, ty)};
  };
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    Rect q = r;
    Rect t = Rect::MinMaxRect(uv.x, uv.y, uv.z, uv.w);
    if (fillMethod_ == FillMethod::Horizontal) {
      float w = r.width * f, tw = t.width * f;
      // Origin 1 fills from the far end. Quad and texture move together: 0.25 of a 200 wide
      // rectangle draws its last 50 units with the last quarter of the texture.
      if (fillOrigin_ == 1) {
        q.x = r.xMax() - w;
        t.x = uv.z - tw;
      }
      q.width = w;
      t.width = tw;
    } else {
      float h = r.height * f, th = t.height * f;
      if (fillOrigin_ == 1) {
        q.y = r.yMax() - h;
        t.y = uv.w - th;
      }
      q.height = h;
      t.height = th;
    }
    ctx.AddRect(q, t, c, tex);
    return;
  }
  // Radial: a fan from the centre (corner / edge middle / middle) over the
  // swept angle, cut against the rectangle, drawn as triangles.
  Vector2 center;
  float start = 0, sweep = 0;  // degrees, counter-clockwise from +x
  const float total = fillMethod_ == FillMethod::Radial90 ? 90.0f : fillMethod_ == FillMethod::Radial180 ? 180.0f : 360.0f;
  // Wraps any origin into 0 to 3, negatives included: -1 becomes 3.
  int o = ((fillOrigin_ % 4) + 4) % 4;
  if (fillMethod_ == FillMethod::Radial90) {
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    const float startCcw[4] = {0, 270, 180, 90};  // the edge the sweep starts from, counter-clockwise
    center = corners[o];
    start = startCcw[o];
  } else if (fillMethod_ == FillMethod::Radial180) {
    const Vector2 mids[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
    const float startCcw[4] = {0, 270, 180, 90};
    center = mids[o];
    start = startCcw[o];
  } else {
    center = r.center();
    const float startCcw[4] = {270, 180, 90, 0};  // bottom, left, top, right
    start = startCcw[o];
  }
  sweep = total * f;
  // Clockwise fills run the other way round from the start edge.
  if (fillClockwise_) {
    // The fan is always built counter-clockwise, so a clockwise fill moves its start back. A full
    // circle ends at the start edge. The others end at the far edge of their span: Radial90 from 0
    // at a quarter fill sweeps 22.5 degrees, from 67.5 to 90.
    if (fillMethod_ == FillMethod::Radial360) {
      start = start - sweep;
    } else {
      start = start + total - sweep;
    }
  }
  // Sample the boundary at the start, every rectangle corner passed, and the end.
  auto boundary = [&](float deg) {
    float a = deg * 3.14159265f / 180.0f;
    Vector2 d{std::cos(a), std::sin(a)};
    // Finds the nearest rectangle side along the ray. Nearly zero components are skipped, as they
    // would divide by almost nothing, and a ray that meets no side stays at the centre.
    float tBest = 1e30f;
    if (d.x > 1e-6f) tBest = std::min(tBest, (r.xMax() - center.x) / d.x);
    if (d.x < -1e-6f) tBest = std::min(tBest, (r.xMin() - center.x) / d.x);
    if (d.y > 1e-6f) tBest = std::min(tBest, (r.yMax() - center.y) / d.y);
    if (d.y < -1e-6f) tBest = std::min(tBest, (r.yMin() - center.y) / d.y);
    if (tBest > 1e29f) tBest = 0;
    return center + d * std::max(0.0f, tBest);
  };
  std::vector<float> angles{start};
  const Vector2 corners[4] = {{r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}, {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}};
  std::vector<float> cornerAngles;
  for (auto& k : corners) {
    Vector2 d = k - center;
    // In Radial90 the centre is itself a corner, which has no direction from there.
    if (d.sqrMagnitude() < 1e-8f) continue;
    cornerAngles.push_back(std::atan2(d.y, d.x) * 180.0f / 3.14159265f);
  }
  for (float ca : cornerAngles) {
    // atan2 answers within -180 to 180 while the sweep may lie outside that, so each corner is
    // tried at whole-turn offsets: -45 is also found as 315. Corners at either end of the sweep
    // are left out, since those angles are already in the list.
    for (float k = -720; k <= 720; k += 360) {
      float a = ca + k;
      if (a > start + 1e-3f && a < start + sweep - 1e-3f) angles.push_back(a);
    }
  }
  angles.push_back(start + sweep);
  std::sort(angles.begin(), angles.end());
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    Vector2 p1 = boundary(angles[i]), p2 = boundary(angles[i + 1]);
    // The quad repeats its last point and so draws one triangle. Since each corner passed is a fan
    // point, the outer edges follow the rectangle's sides.
    const Vector2 pos[4] = {center, p1, p2, p2};
    const Vector2 tc[4] = {uvAt(center), uvAt(p1), uvAt(p2), uvAt(p2)};
    ctx.AddQuad(pos, tc, c, tex);
  }
}

// Accepts the point at once when no threshold or no texture is set. Otherwise it maps the point
// through the fitted rectangle to a sprite pixel and compares its alpha; points in the margin left
// by preserveAspect miss.
bool Image::HitTest(Vector2 local) const {
  if (alphaHitThreshold_ <= 0) return true;
  Sprite* s = overrideSprite();
  if (!s || !s->texture()) return true;
  Rect r = DrawingRect();
  if (r.width <= 0 || r.height <= 0) return false;
  float tx = (local.x - r.xMin()) / r.width, ty = (local.y - r.yMin()) / r.height;
  if (tx < 0 || tx > 1 || ty < 0 || ty > 1) return false;
  const Rect& sr = s->rect();
  int px = static_cast<int>(sr.x + tx * sr.width);
  // For a sprite 64 high, a point a quarter of the way up lands 48 rows below the sprite's top.
  int py = static_cast<int>(sr.y + (1 - ty) * sr.height);  // texture rows count from the top
  return s->texture()->GetPixel(px, py).a >= alphaHitThreshold_;
}

void RawImage::SetNativeSize() {
  Texture2D* t = texture();
  if (!t) return;
  auto* rt = rectTransform();
  rt->SetAnchorMax(rt->anchorMin());
  // Sized to the visible part: half the width of a 256x128 texture gives 128x128.
  rt->SetSizeDelta({t->width() * uvRect_.width, t->height() * uvRect_.height});
}

void RawImage::Populate(UIDrawContext& ctx) {
  int tex = ctx.Texture(texture());
  // uvRect counts v up from the texture's bottom, as the quad does.
  ctx.AddRect(rectTransform()->rect(), uvRect_, color() * tint(), tex);
}

}  // namespace engine
