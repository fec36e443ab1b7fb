/*
 * Lays text out in its rectangle and emits it in one of two forms. Normally Populate adds one
 * DrawText per laid-out run; when a mesh effect applies, it builds a quad per glyph, lets the
 * effects alter the vertices and adds them as one mesh. Both paths take the same Style and
 * LayoutSource, so lines break alike in either. Style also registers the font through FontKey, so
 * a layout needs no earlier setup call.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

void Text::SetText(std::string t) {
  // Setting the same text again costs no new layout or redraw.
  if (t == text_) return;
  text_ = std::move(t);
  SetLayoutDirty();
  SetVerticesDirty();
}

void Text::SetFont(Font* f) {
  font_ = f;
  SetLayoutDirty();
}

void Text::SetFontSize(int s) {
  // Zero is a legal stored size, though Style raises it to 1 for layout.
  fontSize_ = std::max(0, s);
  SetLayoutDirty();
}

std::string Text::FontKey() const {
  Font* f = font();
  if (!f) return {};
  std::string key = "font:" + std::to_string(f->GetInstanceID());
  auto& lib = FontLibrary::Instance();
  const FontFace* face = lib.Find(key);
  // Registered once per font object; a different font under a reused id is registered afresh.
  if (!face || face->Bytes().size() != f->bytes().size()) lib.Register(key, f->bytes());
  // Looked up again because registration may not have succeeded; the key is then empty.
  return lib.Find(key) ? key : std::string{};
}

TextStyle Text::Style() const {
  TextStyle s;
  s.font = FontKey();
  s.fontSize = std::max(1, fontSize_);
  s.lineSpacing = lineSpacing_;
  // The alignment counts across rows of three, so the enum order matters: 5 gives 5 % 3 = 2 across
  // and 5 / 3 = 1 down.
  int a = static_cast<int>(alignment_);
  s.alignH = static_cast<TextAlignH>(a % 3);
  s.alignV = static_cast<TextAlignV>(a / 3);
  s.wrap = hWrap_ == HorizontalWrapMode::Wrap;
  s.truncate = vWrap_ == VerticalWrapMode::Truncate;
  s.richText = richText_;
  s.bestFit = bestFit_;
  s.minSize = minSize_;
  s.maxSize = maxSize_;
  s.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
  Color c = color() * tint();
  s.color = ToDrawColor(c);
  return s;
}

TextLayoutResult Text::Layout() const {
  const Rect& r = rectTransform()->rect();
  return LayoutText(LayoutSource(), Style(), std::fabs(r.width), std::fabs(r.height));
}

// With best fit on, each call runs a full layout.
int Text::cachedFontSizeUsed() const { return bestFit_ ? Layout().fontSizeUsed : fontSize_; }

float Text::preferredWidth() const {
  TextStyle s = Style();
  // Best fit picks a size from the rectangle, while a preferred size must not depend on the
  // rectangle's width, so the set font size is measured.
  s.bestFit = false;
  return MeasureText(LayoutSource(), s).width;
}

float Text::preferredHeight() const {
  TextStyle s = Style();
  s.bestFit = false;
  // The layout below is given a height of 0, at which truncation could cut the lines being
  // measured.
  s.truncate = false;
  const Rect& r = rectTransform()->rect();
  return LayoutText(LayoutSource(), s, std::fabs(r.width), 0).height;
}

// Uses the same test as the effect loop in PopulateMesh; keep the two alike, or the mesh path may
// be chosen with no effect to run, or an effect be passed over.
bool Text::WantsMesh() const {
  for (auto* fx : gameObject().GetComponents<BaseMeshEffect>())
    if (fx->enabled() || fx->ModifiesWhenInactive()) return true;
  return false;
}

void Text::BuildGlyphMesh(VertexHelper& vh, float screenScale) const {
  vh.Clear();
  const Rect& r = rectTransform()->rect();
  TextLayoutResult lay = LayoutText(LayoutSource(), Style(), std::fabs(r.width), std::fabs(r.height));
  auto& atlas = GlyphAtlas::Instance();
  // Half a texel. All four corners default to the same point, so a quad without a glyph image
  // samples one spot of the atlas.
  const float px = 0.5f / atlas.Texture().width();
  for (const auto& g : lay.glyphs) {
    const float penX = r.xMin() + g.x, penY = r.yMax() - g.baseline;
    float x0, y0, x1, y1, u0 = px, v0 = 1 - px, u1 = px, v1 = 1 - px;
    if (g.quad > 0) {
      // A placeholder square standing on the baseline, drawing nothing.
      x0 = penX;
      x1 = penX + g.quad;
      // A fifth of the square hangs below the baseline: a size of 20 runs from -4 to 16.
      y0 = penY - g.quad * 0.2f;
      y1 = y0 + g.quad;
    } else {
      // Rasterised at its size on screen; placed in local units.
      const int pixels = std::max(1, static_cast<int>(std::lround(g.size * screenScale)));
      // Converts atlas pixels back to local units: size 14 at scale 1.5 is rasterised at 21
      // pixels, so k is 14 / 21 and a glyph 12 pixels wide covers 8 units.
      const float k = g.size / static_cast<float>(pixels);
      const AtlasGlyph& a = atlas.Glyph(g.face, g.codepoint, pixels, g.bold);
      // A glyph with no image, such as a space, still gets a quad of zero area, so effects find
      // four vertices for every laid-out glyph.
      if (a.width <= 0) {
        x0 = x1 = penX;
        y0 = y1 = penY;
      } else {
        x0 = penX + a.left * k;
        x1 = penX + (a.left + a.width) * k;
        y1 = penY + a.top * k;
        y0 = y1 - a.height * k;
        u0 = a.u0, v0 = a.v0, u1 = a.u1, v1 = a.v1;
      }
    }
    const Color32 c(Color(g.color.r, g.color.g, g.color.b, g.color.a));
    UIVertex q[4];
    // Corners run clockwise from the top left; positions and texture coordinates must keep the
    // same order.
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y1, y1, y0, y0};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v1, v1, v0, v0};
    for (int i = 0; i < 4; ++i) {
      q[i].position = {xs[i], ys[i], 0};
      q[i].color = c;
      q[i].uv0 = {us[i], vs[i], 0, 0};
    }
    vh.AddUIVertexQuad(q);
  }
}

void Text::PopulateMesh(UIDrawContext& ctx, float screenScale) {
  VertexHelper vh;
  BuildGlyphMesh(vh, screenScale);
  // This hook runs before the effect components, and each effect receives the vertices as the
  // previous one left them.
  ModifyGlyphMesh(vh);
  for (auto* fx : gameObject().GetComponents<BaseMeshEffect>())
    if (fx->enabled() || fx->ModifiesWhenInactive()) fx->ModifyMesh(vh);
  if (vh.currentIndexCount() == 0) return;
  DrawMesh m;
  m.vertices.reserve(vh.Vertices().size());
  for (const UIVertex& v : vh.Vertices()) {
    DrawMeshVertex d;
    // Converted only after the effects have run, so they work in local units; z is dropped here.
    Vector2 s = ctx.ToScreen({v.position.x, v.position.y});
    d.x = s.x;
    d.y = s.y;
    d.u = v.uv0.x;
    d.v = v.uv0.y;
    Color c = ctx.Resolve(Color(v.color));
    d.color = {c.r, c.g, c.b, c.a * ctx.alpha};
    d.uv1[0] = v.uv1.x, d.uv1[1] = v.uv1.y;
    d.uv2[0] = v.uv2.x, d.uv2[1] = v.uv2.y;
    m.vertices.push_back(d);
  }
  m.indices = vh.Indices();
  m.texture = ctx.Texture(&GlyphAtlas::Instance().Texture());
  m.material = ctx.material;
  m.clip = ctx.clip;
  m.text = StripRichText(LayoutSource());
  m.sourceId = ctx.sourceId;
  ctx.list.AddMesh(std::move(m));
}

void Text::Populate(UIDrawContext& ctx) {
  if (LayoutSource().empty()) return;
  // Scale and rotation of the world matrix, for the run's size and angle.
  float sx = std::sqrt(ctx.world.m[0][0] * ctx.world.m[0][0] + ctx.world.m[1][0] * ctx.world.m[1][0]);
  // The mesh path receives the horizontal scale so that glyphs are rasterised at their on-screen
  // size.
  if (WantsMesh()) {
    PopulateMesh(ctx, sx);
    return;
  }
  const Rect& r = rectTransform()->rect();
  TextLayoutResult lay = LayoutText(LayoutSource(), Style(), std::fabs(r.width), std::fabs(r.height));
  // The matrix's first column is where the local x axis points: (0, 1) gives 90 degrees.
  float angle = std::atan2(ctx.world.m[1][0], ctx.world.m[0][0]) * 180.0f / 3.14159265f;
  for (const auto& run : lay.runs) {
    DrawText t;
    t.text = run.text;
    t.font = run.face ? run.face->Key() : std::string{};
    t.fontIndex = run.face ? run.face->Index() : 0;
    t.size = run.size;
    // Baselines are measured down from the top of the rectangle while local y points up, hence the
    // subtraction.
    Vector2 s = ctx.ToScreen({r.xMin() + run.x, r.yMax() - run.baseline});
    t.x = s.x;
    t.y = s.y;
    t.scale = sx;
    // Rounding noise in the matrix would otherwise make upright text count as slightly rotated.
    t.angle = std::fabs(angle) < 1e-3f ? 0.0f : angle;
    t.width = run.width;
    Color c = ctx.Resolve(Color(run.color.r, run.color.g, run.color.b, run.color.a));
    t.color = {c.r, c.g, c.b, c.a * ctx.alpha};
    t.clip = ctx.clip;
    t.material = ctx.material;
    t.bold = run.bold;
    t.sourceId = ctx.sourceId;
    ctx.list.AddText(std::move(t));
  }
}

}  // namespace engine
