/*
 * Builds sprites over a texture region and converts that region to texture coordinates; Create
 * clips the region first, while the constructor stores it as given.
 */
#include "engine/assets/Sprite.h"

#include <algorithm>

namespace engine {

// A pixelsPerUnit of zero or less becomes 100.
Sprite::Sprite(std::string name, Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : Object(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      border_(border) {}

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border) {
  std::string name = texture ? texture->Name() : std::string();
  if (texture) {
    float x0 = std::clamp(rect.xMin(), 0.0f, float(texture->width()));
    float y0 = std::clamp(rect.yMin(), 0.0f, float(texture->height()));
    // Using x0 as the lower bound keeps the width from going negative. On a texture 64 wide, 50 to
    // 80 becomes 50 to 64, and 70 to 90 becomes an empty region at 64.
    float x1 = std::clamp(rect.xMax(), x0, float(texture->width()));
    float y1 = std::clamp(rect.yMax(), y0, float(texture->height()));
    rect = Rect::MinMaxRect(x0, y0, x1, y1);
  } else {
    rect = {};
  }
  return std::make_unique<Sprite>(std::move(name), Ref<Texture2D>(texture), rect, pivot, pixelsPerUnit, border);
}

Vector4 Sprite::uv() const {
  const Texture2D* t = texture_.Get();
  // Without a texture size to divide by, the full range is returned.
  if (!t || t->width() == 0 || t->height() == 0) return {0, 0, 1, 1};
  float w = float(t->width()), h = float(t->height());
  return {rect_.xMin() / w, rect_.yMin() / h, rect_.xMax() / w, rect_.yMax() / h};
}

}  // namespace engine
