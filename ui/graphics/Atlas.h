#pragma once
// The game's atlas asset: the packed sprites with their lookup keys, in
// packing order. Built from a loaded sprite atlas sheet.

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class SpriteAtlas;
}

namespace AtlasSystem {

struct SpriteInfo {
  int AtlasIndex = 0;
  engine::Ref<engine::Sprite> sprite;
  std::string spirteName_no_suffix;  // the lookup key
  engine::Vector2 pivot{0.5f, 0.5f};
  std::string OriSpriteGUID;
};

class Atlas {
 public:
  std::vector<std::string> PackablesGUIDs;
  std::vector<std::string> TexturesAssetPaths;
  std::vector<SpriteInfo> spriteInfos;

  explicit Atlas(std::string name = {}) : name_(std::move(name)) {}
  static Atlas FromSpriteAtlas(const engine::SpriteAtlas& atlas);

  // The first entry whose key equals name exactly; null when none or its sprite is gone.
  engine::Sprite* GetSprite(const std::string& name) const;
  const std::string& GetAtlasName() const { return name_; }

 private:
  std::string name_;
};

// On a layout's image: the atlas and sprite it was made with (for tools; the game does not read them).
class AtlasSprite : public engine::Behaviour {
 public:
  std::string atlasName;
  std::string spriteName;
};

}  // namespace AtlasSystem
