#pragma once
// A set of sprites cut from one texture, read from a JSON sheet
// (docs/bundle-format.md, "Sprite atlas sheet"). The atlas owns its texture
// and its sprites.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"

namespace engine {

class SpriteAtlas : public Object {
 public:
  static constexpr const char* kAssetType = "SpriteAtlas";
  explicit SpriteAtlas(std::string name) : Object(std::move(name)) {}

  // Finds the bytes of the sheet's texture by the name the sheet gives.
  using BytesLookup = std::function<bool(const std::string& name, std::vector<std::uint8_t>& out)>;
  // Null, with a log line, when the sheet or its texture cannot be read.
  // Sprites whose rect leaves the texture are skipped with a log line.
  static std::unique_ptr<SpriteAtlas> FromSheet(std::string name, std::span<const std::uint8_t> sheetJson,
                                                const BytesLookup& textureBytes);

  // The sprite of that name (the atlas keeps ownership), or null.
  Sprite* GetSprite(const std::string& name) const;
  std::vector<Sprite*> GetSprites() const;
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  const std::string& tag() const { return Name(); }
  Texture2D* texture() const { return texture_.get(); }
  bool CanBindTo(const Sprite* sprite) const;

  // For code that builds an atlas itself.
  void SetTexture(std::unique_ptr<Texture2D> texture) { texture_ = std::move(texture); }
  Sprite* AddSprite(std::string name, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                    Vector4 border = {});

 private:
  std::unique_ptr<Texture2D> texture_;
  std::vector<std::unique_ptr<Sprite>> sprites_;
};

}  // namespace engine
