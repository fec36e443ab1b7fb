#pragma once
// A UI asset loader that hands over one atlas of named test sprites at once and
// loads every other atlas as shipped.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "ui/core/UIAssetLoader.h"

namespace metatest {

class OneAtlasLoader : public GameFramework::ResourcesUIAssetLoader {
 public:
  OneAtlasLoader(const std::string& atlas, std::initializer_list<const char*> sprites) : name_(atlas), atlas_(atlas) {
    atlas_.SetTexture(std::make_unique<engine::Texture2D>(128, 128));
    for (const char* s : sprites) atlas_.AddSprite(s, {0, 0, 100, 100});
  }
  void LoadAtlas(const std::string& path, bool now, std::function<void(engine::SpriteAtlas*)> done) override {
    if (path.find(name_) == std::string::npos) return ResourcesUIAssetLoader::LoadAtlas(path, now, done);
    ++requests;
    done(&atlas_);
  }
  int requests = 0;

 private:
  std::string name_;
  engine::SpriteAtlas atlas_;
};

}  // namespace metatest
