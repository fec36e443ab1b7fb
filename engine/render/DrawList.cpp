/*
 * Records what to draw, with the clips, textures and materials that go with it. Adding a quad,
 * text or mesh stores it in the array of its kind and appends a command with kind and index, so
 * commands_ keeps the order across kinds. Textures and materials get no command; their returned
 * index holds until Clear. For clips, OfCorners builds one from four corners, Intersect combines
 * two, and QuadContains tests a point against the rotated outline.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture2D.h"

namespace engine {

const std::uint8_t* DrawTexture::Pixels() const {
  // A source takes precedence over rgba; one without pixels gives null and does not fall back to
  // rgba.
  if (!source) return rgba;
  const auto& px = source->pixels();
  return px.empty() ? nullptr : reinterpret_cast<const std::uint8_t*>(px.data());
}

bool DrawClip::QuadContains(float x, float y) const {
  for (int i = 0; i < 4; ++i) {
    const float ax = quad[2 * i], ay = quad[2 * i + 1];
    // The modulo joins the last corner to the first: for i = 3 it reads quad[0] and quad[1].
    const float bx = quad[(2 * i + 2) % 8], by = quad[(2 * i + 3) % 8];
    // Counter-clockwise corners: inside lies left of every edge.
    if ((bx - ax) * (y - ay) - (by - ay) * (x - ax) < -1e-3f) return false;
  }
  return true;
}

DrawClip DrawClip::Intersect(const DrawClip& o) const {
  if (!enabled) return o;
  if (!o.enabled) return *this;
  if (inverted) return *this;
  if (o.inverted) return o;
  DrawClip c;
  c.enabled = true;
  c.xMin = std::max(xMin, o.xMin);
  c.yMin = std::max(yMin, o.yMin);
  // The upper edge is kept from falling below the lower one, so ranges that do not meet give an
  // empty one: 0..10 with 20..30 becomes 20..20.
  c.xMax = std::max(c.xMin, std::min(xMax, o.xMax));
  c.yMax = std::max(c.yMin, std::min(yMax, o.yMax));
  if (o.rotated || rotated) {
    c.rotated = true;
    std::copy(std::begin(o.rotated ? o.quad : quad), std::end(o.rotated ? o.quad : quad), c.quad);
  }
  return c;
}

DrawClip DrawClip::OfCorners(const float x[4], const float y[4]) {
  DrawClip c;
  c.enabled = true;
  c.xMin = *std::min_element(x, x + 4);
  c.xMax = *std::max_element(x, x + 4);
  c.yMin = *std::min_element(y, y + 4);
  c.yMax = *std::max_element(y, y + 4);
  // Square on the screen when every corner sits on the box's edges.
  const float tol = 0.01f;
  bool square = true;
  for (int i = 0; i < 4; ++i) {
    const bool onX = std::fabs(x[i] - c.xMin) <= tol || std::fabs(x[i] - c.xMax) <= tol;
    const bool onY = std::fabs(y[i] - c.yMin) <= tol || std::fabs(y[i] - c.yMax) <= tol;
    square = square && onX && onY;
  }
  if (square) return c;
  c.rotated = true;
  // Shoelace sign: keep the corners counter-clockwise.
  float area = 0;
  // Twice the signed area, for corners given in order around the shape. (1,0), (2,1), (1,2), (0,1)
  // sum to 4 and keep their order; reversed they sum to -4 and are copied back to front, since
  // QuadContains relies on the direction.
  for (int i = 0; i < 4; ++i) area += x[i] * y[(i + 1) % 4] - x[(i + 1) % 4] * y[i];
  for (int i = 0; i < 4; ++i) {
    const int k = area >= 0 ? i : 3 - i;
    c.quad[2 * i] = x[k];
    c.quad[2 * i + 1] = y[k];
  }
  return c;
}

float DrawMaterial::Float(const std::string& name, float fallback) const {
  for (auto& [n, v] : floats)
    if (n == name) return v;
  return fallback;
}

DrawColor DrawMaterial::Colour(const std::string& name, DrawColor fallback) const {
  for (auto& [n, v] : colors)
    if (n == name) return v;
  return fallback;
}

void DrawList::Clear() {
  commands_.clear();
  quads_.clear();
  texts_.clear();
  meshes_.clear();
  textures_.clear();
  materials_.clear();
}

void DrawList::AddQuad(const DrawQuad& q) {
  // The index is the size before the push, so the command has to be added first.
  commands_.push_back({Kind::Quad, static_cast<int>(quads_.size())});
  quads_.push_back(q);
}

void DrawList::AddText(DrawText t) {
  commands_.push_back({Kind::Text, static_cast<int>(texts_.size())});
  texts_.push_back(std::move(t));
}

void DrawList::AddMesh(DrawMesh m) {
  commands_.push_back({Kind::Mesh, static_cast<int>(meshes_.size())});
  meshes_.push_back(std::move(m));
}

int DrawList::AddTexture(const DrawTexture& t) {
  // The same id, rgba and source reuse the earlier entry, so repeated use does not grow the list.
  for (size_t i = 0; i < textures_.size(); ++i)
    if (textures_[i].id == t.id && textures_[i].rgba == t.rgba && textures_[i].source == t.source) return static_cast<int>(i);
  textures_.push_back(t);
  return static_cast<int>(textures_.size() - 1);
}

int DrawList::AddMaterial(DrawMaterial m) {
  materials_.push_back(std::move(m));
  return static_cast<int>(materials_.size() - 1);
}

std::string DrawList::AllText() const {
  std::string out;
  for (const auto& c : commands_) {
    const std::string* t = c.kind == Kind::Text ? &texts_[c.index].text
                           : c.kind == Kind::Mesh ? &meshes_[c.index].text
                                                  : nullptr;
    if (!t) continue;
    if (!out.empty()) out += '\n';
    out += *t;
  }
  return out;
}

}  // namespace engine
