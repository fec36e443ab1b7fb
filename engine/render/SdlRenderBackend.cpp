#include "engine/render/SdlRenderBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

struct CachedTexture {
  SDL_Texture* plain = nullptr;
  SDL_Texture* grey = nullptr;
  std::uint64_t version = 0;
  const std::uint8_t* pixels = nullptr;
  int lastFrame = 0;
};

// A picture window cut to a mask's shape, composed once at its size on screen.
struct MaskedKey {
  int tex = -1, mask = -1;
  std::uint64_t texVersion = 0, maskVersion = 0;
  int w = 0, h = 0;
  int uv[4] = {};
  auto operator<=>(const MaskedKey&) const = default;
};

struct CachedMasked {
  SDL_Texture* texture = nullptr;
  int lastFrame = 0;
};

struct TextKey {
  std::string text, font;
  int size;
  bool bold;
  bool operator<(const TextKey& o) const {
    return std::tie(text, font, size, bold) < std::tie(o.text, o.font, o.size, o.bold);
  }
};

struct CachedText {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0, ascent = 0;
  int lastFrame = 0;
};

// How much light to add on top: a brightness factor "_Bright" of 1.5 adds half.
float LightAmount(const DrawMaterial& m) {
  for (auto& [name, v] : m.floats)
    if (name == "_Bright") return std::clamp(v - 1.0f, 0.0f, 1.0f);
  return 0.5f;
}

}  // namespace

struct SdlRenderBackend::Impl {
  bool offscreen = false;
  bool sdlStarted = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int width = 0, height = 0;
  DrawList last;
  std::unordered_map<int, CachedTexture> textures;
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts;
  std::map<TextKey, CachedText> texts;
  std::map<MaskedKey, CachedMasked> masked;
  int frame = 0;

  SDL_Texture* Upload(const DrawTexture& t, bool grey);
  TTF_Font* Font(const std::string& key, int size, bool bold);
  void Draw(const DrawList& list);
  void PaintQuad(const DrawList& list, const engine::DrawQuad& q);
  // A square quad drawn through its material's mask; false when it cannot be.
  bool PaintMaskedQuad(const DrawList& list, const engine::DrawQuad& q, const DrawMaterial& mat);
  void PaintText(const DrawList& list, const DrawText& t);
  void PaintMesh(const DrawList& list, const DrawMesh& m);
  void SetClip(const DrawClip& c);
  // Runs draw once per band of the clip: once for a plain clip, once for each
  // of the four bands around the hole of an inverted one.
  template <class F>
  void Clipped(const DrawClip& c, F&& draw) {
    if (!c.enabled || !c.inverted) {
      SetClip(c);
      draw();
      return;
    }
    const float big = 1e6f;
    const DrawClip bands[4] = {{true, -big, -big, c.xMin, big}, {true, c.xMax, -big, big, big},
                               {true, c.xMin, c.yMax, c.xMax, big}, {true, c.xMin, -big, c.xMax, c.yMin}};
    for (const auto& b : bands) {
      if (b.xMax <= b.xMin || b.yMax <= b.yMin) continue;
      SetClip(b);
      draw();
    }
  }
  void ReleaseAll();
};

SDL_Texture* SdlRenderBackend::Impl::Upload(const DrawTexture& t, bool grey) {
  const std::uint8_t* rgba = t.width > 0 && t.height > 0 ? t.Pixels() : nullptr;
  if (!rgba) return nullptr;
  auto& c = textures[t.id];
  c.lastFrame = frame;
  if (c.version != t.version || c.pixels != rgba) {
    if (c.plain) SDL_DestroyTexture(c.plain);
    if (c.grey) SDL_DestroyTexture(c.grey);
    c = {};
    c.version = t.version;
    c.pixels = rgba;
    c.lastFrame = frame;
  }
  SDL_Texture*& slot = grey ? c.grey : c.plain;
  if (slot) return slot;
  std::vector<std::uint8_t> buf(rgba, rgba + static_cast<size_t>(t.width) * t.height * 4);
  if (grey) {
    for (size_t i = 0; i + 3 < buf.size(); i += 4) {
      auto l = static_cast<std::uint8_t>(0.299f * buf[i] + 0.587f * buf[i + 1] + 0.114f * buf[i + 2] + 0.5f);
      buf[i] = buf[i + 1] = buf[i + 2] = l;
    }
  }
  slot = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
  if (!slot) return nullptr;
  SDL_UpdateTexture(slot, nullptr, buf.data(), t.width * 4);
  SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
  return slot;
}

TTF_Font* SdlRenderBackend::Impl::Font(const std::string& key, int size, bool bold) {
  auto k = std::make_tuple(key, size, bold);
  auto it = fonts.find(k);
  if (it != fonts.end()) return it->second;
  TTF_Font* font = nullptr;
  if (const FontFace* face = FontLibrary::Instance().Find(key)) {
    SDL_RWops* rw = SDL_RWFromConstMem(face->Bytes().data(), static_cast<int>(face->Bytes().size()));
    font = TTF_OpenFontIndexRW(rw, 1, size, face->Index());
    if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  fonts[k] = font;
  return font;
}

void SdlRenderBackend::Impl::SetClip(const DrawClip& c) {
  if (!c.enabled) {
    SDL_RenderSetClipRect(renderer, nullptr);
    return;
  }
  SDL_Rect r;
  r.x = static_cast<int>(std::floor(c.xMin));
  r.y = static_cast<int>(std::floor(height - c.yMax));
  r.w = std::max(0, static_cast<int>(std::ceil(c.xMax)) - r.x);
  r.h = std::max(0, static_cast<int>(std::ceil(height - c.yMin)) - r.y);
  if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};  // empty clip draws nothing
  SDL_RenderSetClipRect(renderer, &r);
}

namespace {

// A quad the renderer can copy as a (possibly rotated or mirrored) rectangle:
// SDL's software renderer misdraws large textured triangles and crashes on
// some sizes, while its copy path is exact at every size.
struct CopyPlan {
  SDL_FRect dst{};
  SDL_Rect src{};
  double angle = 0;  // degrees, clockwise on screen
  int flip = SDL_FLIP_NONE;
};

constexpr double kPi = 3.14159265358979323846;

bool Near(float a, float b, float tol) { return std::fabs(a - b) <= tol; }

// Each edge of a quad lying square on the screen moves to a whole pixel on
// its own. Pieces of one picture (slices, tiles, images side by side) share
// their edge positions, so they then meet with no gap or overlap at any scale;
// left alone, the renderer cuts each piece's place and size apart and a
// fractional scale leaves lines between them. Flooring keeps whole-pixel
// layouts exactly where they were.
float SnapEdge(float v) { return std::floor(v + 1e-3f); }

void SnapSquare(SDL_FPoint p[4]) {
  const float tol = 1e-3f;
  const bool upright = Near(p[0].x, p[1].x, tol) && Near(p[2].x, p[3].x, tol) && Near(p[0].y, p[3].y, tol) &&
                       Near(p[1].y, p[2].y, tol);
  const bool sideways = Near(p[0].y, p[1].y, tol) && Near(p[2].y, p[3].y, tol) && Near(p[0].x, p[3].x, tol) &&
                        Near(p[1].x, p[2].x, tol);
  if (!upright && !sideways) return;
  for (int i = 0; i < 4; ++i) p[i] = {SnapEdge(p[i].x), SnapEdge(p[i].y)};
}

// Screen corners p (y down) in the order bottom-left, top-left, top-right,
// bottom-right; uv as in the draw list. tex may be null (plain colour).
bool PlanCopy(const SDL_FPoint p[4], const DrawVertex q[4], SDL_Texture* tex, CopyPlan& out) {
  const float ex = p[3].x - p[0].x, ey = p[3].y - p[0].y;  // along the picture's bottom
  const float fx = p[1].x - p[0].x, fy = p[1].y - p[0].y;  // up the picture's left side
  const float w = std::hypot(ex, ey), h = std::hypot(fx, fy);
  if (!(w > 0.01f && h > 0.01f) || !std::isfinite(w) || !std::isfinite(h)) return false;
  // A rectangle: opposite corners meet in one centre and the sides are square.
  const float tol = 0.01f + 1e-5f * (w + h);
  if (!Near(p[0].x + p[2].x, p[1].x + p[3].x, 2 * tol) || !Near(p[0].y + p[2].y, p[1].y + p[3].y, 2 * tol))
    return false;
  if (std::fabs(ex * fx + ey * fy) > 1e-3f * w * h) return false;
  out.angle = std::atan2(ey, ex) * 180.0 / kPi;
  // Snap near-right angles so unrotated rectangles take the plain copy.
  for (double a : {-180.0, -90.0, 0.0, 90.0, 180.0})
    if (std::fabs(out.angle - a) < 1e-3) out.angle = a;
  const float cx = (p[0].x + p[2].x) * 0.5f, cy = (p[0].y + p[2].y) * 0.5f;
  out.dst = {cx - w * 0.5f, cy - h * 0.5f, w, h};
  out.flip = SDL_FLIP_NONE;
  // Rotated by the angle, the rectangle's up is (sin, -cos); the left side
  // pointing the other way is a mirror image.
  const double rad = out.angle * kPi / 180.0;
  if (fx * std::sin(rad) - fy * std::cos(rad) < 0) out.flip |= SDL_FLIP_VERTICAL;
  if (!tex) return true;
  // The texture must lie square on the rectangle, inside its bounds.
  const float ut = 1e-4f;
  if (!Near(q[0].u, q[1].u, ut) || !Near(q[2].u, q[3].u, ut) || !Near(q[0].v, q[3].v, ut) || !Near(q[1].v, q[2].v, ut))
    return false;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
  const float u0 = q[0].u, u1 = q[3].u, v0 = q[0].v, v1 = q[1].v;
  for (float t : {u0, u1, v0, v1})
    if (t < -ut || t > 1 + ut) return false;
  // Copies take whole texels; a picture cut between texels keeps the triangles.
  const float x0 = std::min(u0, u1) * tw, x1 = std::max(u0, u1) * tw;
  const float y0 = (1 - std::max(v0, v1)) * th, y1 = (1 - std::min(v0, v1)) * th;
  const float st = 0.02f;
  for (float t : {x0, x1, y0, y1})
    if (std::fabs(t - std::round(t)) > st) return false;
  out.src.x = static_cast<int>(std::lround(x0));
  out.src.y = static_cast<int>(std::lround(y0));
  out.src.w = static_cast<int>(std::lround(x1)) - out.src.x;
  out.src.h = static_cast<int>(std::lround(y1)) - out.src.y;
  if (out.src.w <= 0 || out.src.h <= 0) return false;
  if (u1 < u0) out.flip ^= SDL_FLIP_HORIZONTAL;
  if (v1 < v0) out.flip ^= SDL_FLIP_VERTICAL;
  return true;
}

// Triangles no larger than this a side draw correctly in the software renderer.
constexpr float kMaxTile = 128.0f;

// A turned clip rectangle in renderer coordinates (y down).
struct ClipQuad {
  SDL_FPoint p[4];
  float sign = 1;  // which side of each edge is inside
};

ClipQuad ToClipQuad(const DrawClip& c, int height) {
  ClipQuad q;
  float area = 0;
  for (int i = 0; i < 4; ++i) q.p[i] = {c.quad[2 * i], height - c.quad[2 * i + 1]};
  for (int i = 0; i < 4; ++i) area += q.p[i].x * q.p[(i + 1) % 4].y - q.p[(i + 1) % 4].x * q.p[i].y;
  q.sign = area >= 0 ? 1.0f : -1.0f;
  return q;
}

SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto m = [t](float x, float y) { return x + (y - x) * t; };
  auto mc = [&](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(m(x, y))); };
  SDL_Vertex o;
  o.position = {m(a.position.x, b.position.x), m(a.position.y, b.position.y)};
  o.tex_coord = {m(a.tex_coord.x, b.tex_coord.x), m(a.tex_coord.y, b.tex_coord.y)};
  o.color = {mc(a.color.r, b.color.r), mc(a.color.g, b.color.g), mc(a.color.b, b.color.b), mc(a.color.a, b.color.a)};
  return o;
}

// Cuts a triangle to the turned rectangle (one half-plane per edge) and adds
// what is left as a fan of triangles.
void ClipTriangle(const ClipQuad& q, const SDL_Vertex t[3], std::vector<SDL_Vertex>& out) {
  SDL_Vertex a[16], b[16];
  int n = 3;
  std::copy(t, t + 3, a);
  for (int e = 0; e < 4 && n > 0; ++e) {
    const SDL_FPoint p0 = q.p[e], p1 = q.p[(e + 1) % 4];
    auto side = [&](const SDL_Vertex& v) {
      return q.sign * ((p1.x - p0.x) * (v.position.y - p0.y) - (p1.y - p0.y) * (v.position.x - p0.x));
    };
    int m = 0;
    for (int i = 0; i < n && m < 15; ++i) {
      const SDL_Vertex& cur = a[i];
      const SDL_Vertex& nxt = a[(i + 1) % n];
      const float sc = side(cur), sn = side(nxt);
      if (sc >= 0) b[m++] = cur;
      if ((sc >= 0) != (sn >= 0) && m < 15) b[m++] = Mix(cur, nxt, sc / (sc - sn));
    }
    n = m;
    std::copy(b, b + m, a);
  }
  for (int i = 1; i + 1 < n; ++i) out.insert(out.end(), {a[0], a[i], a[i + 1]});
}

// Draws the quad as triangles, cut into a grid of tiles when it is large, and
// to the turned clip rectangle when there is one.
void DrawGeometry(SDL_Renderer* r, SDL_Texture* tex, const SDL_Vertex v[4], const ClipQuad* clip = nullptr) {
  auto len = [](SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); };
  const float w = std::max(len(v[0].position, v[3].position), len(v[1].position, v[2].position));
  const float h = std::max(len(v[0].position, v[1].position), len(v[3].position, v[2].position));
  if (!std::isfinite(w) || !std::isfinite(h)) return;
  const int nx = std::clamp(static_cast<int>(std::ceil(w / kMaxTile)), 1, 64);
  const int ny = std::clamp(static_cast<int>(std::ceil(h / kMaxTile)), 1, 64);
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  if (nx == 1 && ny == 1 && !clip) {
    SDL_RenderGeometry(r, tex, v, 4, idx, 6);
    return;
  }
  auto mix = [](float a, float b, float t) { return a + (b - a) * t; };
  // Bilinear over the corners: s along the bottom (0 -> 3), t up the side (0 -> 1).
  auto at = [&](float s, float t) {
    auto lerp2 = [&](const SDL_Vertex& a, const SDL_Vertex& b, float k) {
      SDL_Vertex o;
      o.position = {mix(a.position.x, b.position.x, k), mix(a.position.y, b.position.y, k)};
      o.tex_coord = {mix(a.tex_coord.x, b.tex_coord.x, k), mix(a.tex_coord.y, b.tex_coord.y, k)};
      o.color = {static_cast<Uint8>(std::lround(mix(a.color.r, b.color.r, k))),
                 static_cast<Uint8>(std::lround(mix(a.color.g, b.color.g, k))),
                 static_cast<Uint8>(std::lround(mix(a.color.b, b.color.b, k))),
                 static_cast<Uint8>(std::lround(mix(a.color.a, b.color.a, k)))};
      return o;
    };
    return lerp2(lerp2(v[0], v[3], s), lerp2(v[1], v[2], s), t);
  };
  std::vector<SDL_Vertex> grid;
  grid.reserve(static_cast<size_t>(nx + 1) * (ny + 1));
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) grid.push_back(at(static_cast<float>(i) / nx, static_cast<float>(j) / ny));
  std::vector<int> ix;
  ix.reserve(static_cast<size_t>(nx) * ny * 6);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      int a = j * (nx + 1) + i, b = (j + 1) * (nx + 1) + i;  // a: lower-left, b: upper-left
      ix.insert(ix.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
  if (clip) {
    std::vector<SDL_Vertex> cut;
    cut.reserve(ix.size() * 2);
    for (size_t i = 0; i + 2 < ix.size(); i += 3) {
      const SDL_Vertex tri[3] = {grid[ix[i]], grid[ix[i + 1]], grid[ix[i + 2]]};
      ClipTriangle(*clip, tri, cut);
    }
    if (!cut.empty()) SDL_RenderGeometry(r, tex, cut.data(), static_cast<int>(cut.size()), nullptr, 0);
    return;
  }
  SDL_RenderGeometry(r, tex, grid.data(), static_cast<int>(grid.size()), ix.data(), static_cast<int>(ix.size()));
}

}  // namespace

bool SdlRenderBackend::Impl::PaintMaskedQuad(const DrawList& list, const engine::DrawQuad& q, const DrawMaterial& mat) {
  const auto& texs = list.Textures();
  if (mat.mask < 0 || mat.mask >= static_cast<int>(texs.size())) return false;
  const DrawTexture& m = texs[static_cast<size_t>(mat.mask)];
  const std::uint8_t* maskRgba = m.width > 0 && m.height > 0 ? m.Pixels() : nullptr;
  if (!maskRgba) return false;
  // Only quads lying square on the screen (the pieces are).
  if (q.v[0].x != q.v[1].x || q.v[2].x != q.v[3].x || q.v[0].y != q.v[3].y || q.v[1].y != q.v[2].y) return false;
  // Edges on whole pixels, as for every square quad.
  const float x0 = SnapEdge(std::min(q.v[0].x, q.v[2].x)), x1 = SnapEdge(std::max(q.v[0].x, q.v[2].x));
  const float y0 = height - SnapEdge(height - std::min(q.v[0].y, q.v[2].y));
  const float y1 = height - SnapEdge(height - std::max(q.v[0].y, q.v[2].y));
  const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return true;  // nothing to see
  const std::uint8_t* texRgba =
      q.texture >= 0 && q.texture < static_cast<int>(texs.size()) ? texs[static_cast<size_t>(q.texture)].Pixels() : nullptr;
  const DrawTexture* t = texRgba ? &texs[static_cast<size_t>(q.texture)] : nullptr;
  const float u0 = q.v[0].u, v0 = q.v[0].v, u1 = q.v[2].u, v1 = q.v[2].v;
  MaskedKey key{t ? t->id : -1, m.id, t ? t->version : 0, m.version, w, h,
                {static_cast<int>(std::lround(u0 * 1e5f)), static_cast<int>(std::lround(v0 * 1e5f)),
                 static_cast<int>(std::lround(u1 * 1e5f)), static_cast<int>(std::lround(v1 * 1e5f))}};
  auto& slot = masked[key];
  slot.lastFrame = frame;
  if (!slot.texture) {
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int j = 0; j < h; ++j) {
      const float tUp = 1.0f - (j + 0.5f) / h;  // 0 at the quad's bottom
      const int my = std::clamp(static_cast<int>((1.0f - tUp) * m.height), 0, m.height - 1);
      const float v = v0 + tUp * (v1 - v0);
      const int ty = t ? std::clamp(static_cast<int>((1.0f - v) * t->height), 0, t->height - 1) : 0;
      for (int i = 0; i < w; ++i) {
        const float s = (i + 0.5f) / w;
        const int mx = std::clamp(static_cast<int>(s * m.width), 0, m.width - 1);
        const std::uint8_t alpha = maskRgba[(static_cast<size_t>(my) * m.width + mx) * 4 + 3];
        std::uint8_t* o = &px[(static_cast<size_t>(j) * w + i) * 4];
        if (!t) {
          o[0] = o[1] = o[2] = 255;
          o[3] = alpha;
          continue;
        }
        const float u = u0 + s * (u1 - u0);
        const int tx = std::clamp(static_cast<int>(u * t->width), 0, t->width - 1);
        const std::uint8_t* p = &texRgba[(static_cast<size_t>(ty) * t->width + tx) * 4];
        o[0] = p[0];
        o[1] = p[1];
        o[2] = p[2];
        o[3] = static_cast<std::uint8_t>(p[3] * alpha / 255);
      }
    }
    slot.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!slot.texture) return true;
    SDL_UpdateTexture(slot.texture, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
  }
  const SDL_FRect dst{x0, static_cast<float>(height) - y1, static_cast<float>(w), static_cast<float>(h)};
  SDL_SetTextureColorMod(slot.texture, ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b));
  SDL_SetTextureAlphaMod(slot.texture, ToByte(q.color.a));
  Clipped(q.clip, [&] { SDL_RenderCopyF(renderer, slot.texture, nullptr, &dst); });
  return true;
}

void SdlRenderBackend::Impl::PaintQuad(const DrawList& list, const engine::DrawQuad& q) {
  const DrawMaterial* mat = q.material >= 0 && q.material < static_cast<int>(list.Materials().size())
                                ? &list.Materials()[q.material]
                                : nullptr;
  if (mat && mat->mask >= 0 && PaintMaskedQuad(list, q, *mat)) return;
  DrawTint tint = mat ? mat->tint : DrawTint::None;
  SDL_Texture* tex = nullptr;
  if (q.texture >= 0 && q.texture < static_cast<int>(list.Textures().size()))
    tex = Upload(list.Textures()[q.texture], tint == DrawTint::Grey);
  DrawColor col = q.color;
  if (tint == DrawTint::Grey && !tex) {
    float l = 0.299f * col.r + 0.587f * col.g + 0.114f * col.b;
    col.r = col.g = col.b = l;
  }
  SDL_Vertex v[4];
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i) p[i] = {q.v[i].x, height - q.v[i].y};
  SnapSquare(p);
  for (int i = 0; i < 4; ++i) {
    v[i].position = p[i];
    v[i].tex_coord = {q.v[i].u, 1.0f - q.v[i].v};
    v[i].color = {ToByte(col.r), ToByte(col.g), ToByte(col.b), ToByte(col.a)};
  }
  CopyPlan plan;
  const bool turned = q.clip.enabled && q.clip.rotated && !q.clip.inverted;
  ClipQuad cq;
  if (turned) cq = ToClipQuad(q.clip, height);
  const ClipQuad* cut = turned ? &cq : nullptr;
  const bool copy = !turned && PlanCopy(p, q.v, tex, plan);
  // One pass of the quad in one colour and blend mode.
  auto pass = [&](SDL_Color c, SDL_BlendMode blend) {
    if (!copy) {
      for (auto& vx : v) vx.color = c;
      if (tex) SDL_SetTextureBlendMode(tex, blend);
      SDL_SetRenderDrawBlendMode(renderer, blend);
      Clipped(q.clip, [&] { DrawGeometry(renderer, tex, v, cut); });
    } else if (tex) {
      SDL_SetTextureBlendMode(tex, blend);
      SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(tex, c.a);
      Clipped(q.clip, [&] {
        if (plan.angle == 0 && plan.flip == SDL_FLIP_NONE)
          SDL_RenderCopyF(renderer, tex, &plan.src, &plan.dst);
        else
          SDL_RenderCopyExF(renderer, tex, &plan.src, &plan.dst, plan.angle, nullptr,
                            static_cast<SDL_RendererFlip>(plan.flip));
      });
      SDL_SetTextureColorMod(tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(tex, 255);
    } else if (plan.angle == 0) {
      SDL_SetRenderDrawBlendMode(renderer, blend);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      Clipped(q.clip, [&] { SDL_RenderFillRectF(renderer, &plan.dst); });
    } else {
      for (auto& vx : v) vx.color = c;
      SDL_SetRenderDrawBlendMode(renderer, blend);
      Clipped(q.clip, [&] { DrawGeometry(renderer, nullptr, v); });
    }
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  };
  const SDL_Color base{ToByte(col.r), ToByte(col.g), ToByte(col.b), ToByte(col.a)};
  pass(base, SDL_BLENDMODE_BLEND);
  if (tint == DrawTint::Light) {
    float amount = LightAmount(*mat);
    pass({ToByte(col.r * amount), ToByte(col.g * amount), ToByte(col.b * amount), base.a}, SDL_BLENDMODE_ADD);
  } else if (tint == DrawTint::Flash) {
    // White added, strongest at the upper-left corner and gone at the
    // lower-right: a gradient only the triangles can draw.
    const float sheen[4] = {0.45f, 0.9f, 0.45f, 0.0f};
    for (int i = 0; i < 4; ++i) {
      Uint8 w = ToByte(sheen[i] * col.a);
      v[i].color = {w, w, w, 255};
    }
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_ADD);
    Clipped(q.clip, [&] { DrawGeometry(renderer, tex, v, cut); });
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
}

void SdlRenderBackend::Impl::PaintText(const DrawList& list, const DrawText& t) {
  if (t.text.empty()) return;
  // Rasterise at the size on screen, so scaled canvases stay sharp.
  float screenSize = t.size * t.scale;
  int size = std::max(1, static_cast<int>(std::lround(screenSize)));
  TextKey key{t.text, t.font, size, t.bold};
  auto it = texts.find(key);
  if (it == texts.end()) {
    CachedText c;
    if (TTF_Font* font = Font(t.font, size, t.bold)) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, t.text.c_str(), SDL_Color{255, 255, 255, 255});
      if (s) {
        c.texture = SDL_CreateTextureFromSurface(renderer, s);
        c.w = s->w;
        c.h = s->h;
        c.ascent = TTF_FontAscent(font);
        SDL_FreeSurface(s);
      }
    }
    it = texts.emplace(key, c).first;
  }
  it->second.lastFrame = frame;
  CachedText& c = it->second;
  if (!c.texture) return;
  DrawColor col = t.color;
  if (t.material >= 0 && t.material < static_cast<int>(list.Materials().size()) &&
      list.Materials()[t.material].tint == DrawTint::Grey) {
    float l = 0.299f * col.r + 0.587f * col.g + 0.114f * col.b;
    col.r = col.g = col.b = l;
  }
  SDL_SetTextureColorMod(c.texture, ToByte(col.r), ToByte(col.g), ToByte(col.b));
  SDL_SetTextureAlphaMod(c.texture, ToByte(col.a));
  SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
  float s = screenSize / static_cast<float>(size);
  SDL_FRect dst{t.x, height - t.y - c.ascent * s, c.w * s, c.h * s};
  SDL_FPoint center{0, c.ascent * s};
  if (t.clip.enabled && t.clip.rotated && !t.clip.inverted) {
    // The run as a textured quad turned about its baseline start, cut to the clip.
    const double rad = t.angle * kPi / 180.0;
    const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
    const float ox = dst.x + center.x, oy = dst.y + center.y;
    auto corner = [&](float lx, float ly, float u, float vv) {
      // Screen y points down: a counter-clockwise turn on screen is clockwise here.
      SDL_Vertex o;
      o.position = {ox + lx * cs + ly * sn, oy - lx * sn + ly * cs};
      o.tex_coord = {u, vv};
      o.color = {ToByte(col.r), ToByte(col.g), ToByte(col.b), ToByte(col.a)};
      return o;
    };
    const float x0 = -center.x, y0 = -center.y, x1 = x0 + dst.w, y1 = y0 + dst.h;
    const SDL_Vertex v[4] = {corner(x0, y1, 0, 1), corner(x0, y0, 0, 0), corner(x1, y0, 1, 0), corner(x1, y1, 1, 1)};
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
    const ClipQuad cq = ToClipQuad(t.clip, height);
    Clipped(t.clip, [&] { DrawGeometry(renderer, c.texture, v, &cq); });
    return;
  }
  Clipped(t.clip, [&] { SDL_RenderCopyExF(renderer, c.texture, nullptr, &dst, -t.angle, &center, SDL_FLIP_NONE); });
}

void SdlRenderBackend::Impl::PaintMesh(const DrawList& list, const DrawMesh& m) {
  if (m.vertices.empty() || m.indices.empty()) return;
  const DrawMaterial* mat = m.material >= 0 && m.material < static_cast<int>(list.Materials().size())
                                ? &list.Materials()[m.material]
                                : nullptr;
  const bool grey = mat && mat->tint == DrawTint::Grey;
  SDL_Texture* tex = nullptr;
  if (m.texture >= 0 && m.texture < static_cast<int>(list.Textures().size())) tex = Upload(list.Textures()[m.texture], grey);
  // Glyph triangles are small, so the software renderer draws them as they are.
  std::vector<SDL_Vertex> tris;
  tris.reserve(m.indices.size());
  for (int i : m.indices) {
    if (i < 0 || i >= static_cast<int>(m.vertices.size())) return;
    const DrawMeshVertex& d = m.vertices[static_cast<size_t>(i)];
    DrawColor c = d.color;
    if (grey) c.r = c.g = c.b = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    SDL_Vertex v;
    v.position = {d.x, height - d.y};
    v.tex_coord = {d.u, 1.0f - d.v};
    v.color = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    tris.push_back(v);
  }
  const bool turned = m.clip.enabled && m.clip.rotated && !m.clip.inverted;
  if (turned) {
    const ClipQuad cq = ToClipQuad(m.clip, height);
    std::vector<SDL_Vertex> cut;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) ClipTriangle(cq, &tris[i], cut);
    tris.swap(cut);
  }
  if (tris.empty()) return;
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  auto draw = [&](const std::vector<SDL_Vertex>& v) {
    Clipped(m.clip, [&] { SDL_RenderGeometry(renderer, tex, v.data(), static_cast<int>(v.size()), nullptr, 0); });
  };
  // The outline material: the glyphs again in the outline colour, moved by
  // the outline width in eight directions, underneath.
  if (mat && mat->shader == "Unlit/OutlineShader") {
    const float w = std::clamp(mat->Float("_OutlineWidth"), 0.0f, 8.0f);
    const DrawColor oc = mat->Colour("_OutlineColor", {1, 1, 1, 1});
    if (w > 0) {
      std::vector<SDL_Vertex> copy = tris;
      const float dirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
      for (const auto& dir : dirs) {
        for (size_t i = 0; i < tris.size(); ++i) {
          copy[i].position = {tris[i].position.x + dir[0] * w, tris[i].position.y + dir[1] * w};
          copy[i].color = {ToByte(oc.r), ToByte(oc.g), ToByte(oc.b),
                           static_cast<Uint8>(std::lround(oc.a * tris[i].color.a))};
        }
        draw(copy);
      }
    }
  }
  draw(tris);
}

void SdlRenderBackend::Impl::Draw(const DrawList& list) {
  ++frame;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (const auto& cmd : list.Commands()) {
    if (cmd.kind == DrawList::Kind::Quad)
      PaintQuad(list, list.Quads()[cmd.index]);
    else if (cmd.kind == DrawList::Kind::Mesh)
      PaintMesh(list, list.Meshes()[cmd.index]);
    else
      PaintText(list, list.Texts()[cmd.index]);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  // Textures of pictures no longer drawn (destroyed, replaced) are let go.
  if (textures.size() > 64) {
    for (auto i = textures.begin(); i != textures.end();) {
      if (i->second.lastFrame < frame - 120) {
        if (i->second.plain) SDL_DestroyTexture(i->second.plain);
        if (i->second.grey) SDL_DestroyTexture(i->second.grey);
        i = textures.erase(i);
      } else {
        ++i;
      }
    }
  }
  // Masked pieces no longer drawn (another size, another picture) are let go.
  if (masked.size() > 256) {
    for (auto i = masked.begin(); i != masked.end();) {
      if (i->second.lastFrame < frame - 120) {
        if (i->second.texture) SDL_DestroyTexture(i->second.texture);
        i = masked.erase(i);
      } else {
        ++i;
      }
    }
  }
  // Text textures not used for a while are dropped so changing numbers do not pile up.
  if (texts.size() > 512) {
    for (auto i = texts.begin(); i != texts.end();) {
      if (i->second.lastFrame < frame - 2) {
        if (i->second.texture) SDL_DestroyTexture(i->second.texture);
        i = texts.erase(i);
      } else {
        ++i;
      }
    }
  }
}

void SdlRenderBackend::Impl::ReleaseAll() {
  for (auto& [id, c] : textures) {
    if (c.plain) SDL_DestroyTexture(c.plain);
    if (c.grey) SDL_DestroyTexture(c.grey);
  }
  textures.clear();
  for (auto& [k, c] : masked)
    if (c.texture) SDL_DestroyTexture(c.texture);
  masked.clear();
  for (auto& [k, c] : texts)
    if (c.texture) SDL_DestroyTexture(c.texture);
  texts.clear();
  for (auto& [k, f] : fonts)
    if (f) TTF_CloseFont(f);
  fonts.clear();
}

SdlRenderBackend::SdlRenderBackend(bool offscreen) : impl_(std::make_unique<Impl>()) { impl_->offscreen = offscreen; }

SdlRenderBackend::~SdlRenderBackend() { Shutdown(); }

RenderBackendKind SdlRenderBackend::Kind() const {
  return impl_->offscreen ? RenderBackendKind::Offscreen : RenderBackendKind::Window;
}

bool SdlRenderBackend::Init(const RenderSettings& settings) {
  Shutdown();
  if (impl_->offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The software renderer draws into the window's own pixels; no GL driver
    // is needed (or loaded) for that.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::LogWarning(std::string("SDL video could not start: ") + SDL_GetError());
    return false;
  }
  impl_->sdlStarted = true;
  if (!TTF_WasInit() && TTF_Init() != 0) Debug::LogWarning(std::string("SDL_ttf could not start: ") + TTF_GetError());
  Uint32 flags = impl_->offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (settings.resizable && !impl_->offscreen) flags |= SDL_WINDOW_RESIZABLE;
  impl_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(1, settings.width), std::max(1, settings.height), flags);
  if (!impl_->window) {
    Debug::LogWarning(std::string("SDL window could not open: ") + SDL_GetError());
    Shutdown();
    return false;
  }
  if (!impl_->offscreen)
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) {
    Debug::LogWarning(std::string("SDL renderer could not start: ") + SDL_GetError());
    Shutdown();
    return false;
  }
  OnWindowResized();
  NoteDisplayModes();
  return true;
}

// The modes of the window's display, for the tester's screen page.
void SdlRenderBackend::NoteDisplayModes() {
  const int display = std::max(0, SDL_GetWindowDisplayIndex(impl_->window));
  std::vector<DisplayMode> modes;
  const int count = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode m{};
    if (SDL_GetDisplayMode(display, i, &m) == 0) modes.push_back({m.w, m.h, m.refresh_rate});
  }
  SDL_DisplayMode now{};
  const int rate = SDL_GetCurrentDisplayMode(display, &now) == 0 ? now.refresh_rate : 0;
  Screen::SetDisplayModes(std::move(modes), rate);
}

void SdlRenderBackend::Shutdown() {
  if (!impl_) return;
  impl_->ReleaseAll();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  impl_->renderer = nullptr;
  impl_->window = nullptr;
  if (impl_->sdlStarted) {
    if (TTF_WasInit()) TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // With no other part of SDL in use (audio), shut it down fully so its
    // hints and driver state are released too.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    impl_->sdlStarted = false;
  }
}

int SdlRenderBackend::Width() const { return impl_->width; }
int SdlRenderBackend::Height() const { return impl_->height; }

void SdlRenderBackend::Resize(int width, int height) {
  if (!impl_->window) return;
  SDL_SetWindowSize(impl_->window, std::max(1, width), std::max(1, height));
  OnWindowResized();
}

void SdlRenderBackend::OnWindowResized() {
  if (!impl_->renderer) return;
  SDL_GetRendererOutputSize(impl_->renderer, &impl_->width, &impl_->height);
}

void SdlRenderBackend::Present(const DrawList& list) {
  impl_->last = list;
  // Offscreen pixels are only ever read by SaveScreenshot, which draws the last
  // list itself: rasterising every frame would only slow headless runs down.
  if (!impl_->renderer || impl_->offscreen) return;
  impl_->Draw(list);
  SDL_RenderPresent(impl_->renderer);
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
  if (!impl_->renderer) {
    Debug::LogWarning("Screenshot not written (no renderer): " + path);
    return false;
  }
  impl_->Draw(impl_->last);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, impl_->width, impl_->height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  if (!ok) Debug::LogWarning("Screenshot not written: " + path);
  return ok;
}

const DrawList& SdlRenderBackend::LastFrame() const { return impl_->last; }

void* SdlRenderBackend::NativeWindow() const { return impl_->window; }

}  // namespace engine
