#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

DrawClip DrawClip::Intersect(const DrawClip& o) const {
  if (!enabled) return o;
  if (!o.enabled) return *this;
  if (inverted) return *this;
  if (o.inverted) return o;
  DrawClip c;
  c.enabled = true;
  c.xMin = std::max(xMin, o.xMin);
  c.yMin = std::max(yMin, o.yMin);
  c.xMax = std::max(c.xMin, std::min(xMax, o.xMax));
  c.yMax = std::max(c.yMin, std::min(yMax, o.yMax));
  return c;
}

void DrawList::Clear() {
  commands_.clear();
  quads_.clear();
  texts_.clear();
  textures_.clear();
  materials_.clear();
}

void DrawList::AddQuad(const DrawQuad& q) {
  commands_.push_back({Kind::Quad, static_cast<int>(quads_.size())});
  quads_.push_back(q);
}

void DrawList::AddText(DrawText t) {
  commands_.push_back({Kind::Text, static_cast<int>(texts_.size())});
  texts_.push_back(std::move(t));
}

int DrawList::AddTexture(const DrawTexture& t) {
  for (size_t i = 0; i < textures_.size(); ++i)
    if (textures_[i].id == t.id && textures_[i].rgba == t.rgba) return static_cast<int>(i);
  textures_.push_back(t);
  return static_cast<int>(textures_.size() - 1);
}

int DrawList::AddMaterial(DrawMaterial m) {
  materials_.push_back(std::move(m));
  return static_cast<int>(materials_.size() - 1);
}

std::string DrawList::AllText() const {
  std::string out;
  for (const auto& t : texts_) {
    if (!out.empty()) out += '\n';
    out += t.text;
  }
  return out;
}

}  // namespace engine
