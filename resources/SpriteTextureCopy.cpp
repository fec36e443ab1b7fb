/*
 * Reads the sprite's rectangle from its page and writes it at the origin of a texture that the
 * caller owns.
 */
#include "resources/SpriteTextureCopy.h"

namespace GameFramework {

std::unique_ptr<engine::Texture2D> CopySpriteTexture(const engine::Sprite& sprite, const std::string& name) {
  if (!sprite.texture()) return nullptr;
  const engine::Rect& r = sprite.textureRect();
  // Fractions are cut off: a width of 31.9 gives 31 pixels.
  const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
  auto tex = std::make_unique<engine::Texture2D>(w, h, name);
  auto pixels = sprite.texture()->GetPixels(static_cast<int>(r.x), static_cast<int>(r.y), w, h);
  if (static_cast<int>(pixels.size()) == w * h) tex->SetPixels(0, 0, w, h, pixels);
  tex->Apply();
  return tex;
}

}  // namespace GameFramework
