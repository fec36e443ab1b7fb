#pragma once
// The seam through which the UI loads what it shows: layout templates under
// "UI/", sprite atlases under "UIAtlas/", single sprites and textures. The
// resource pipeline installs its own loader at start-up; until then (and in
// tests) the built-in resources folder answers, one frame later.
//
// Every completion is called once, on the main thread, with null when the
// asset could not be loaded.

#include <functional>
#include <memory>
#include <string>

namespace engine {
class ObjectTemplate;
class SpriteAtlas;
class Sprite;
class Texture2D;
}  // namespace engine

namespace GameFramework {

class IUIAssetLoader {
 public:
  virtual ~IUIAssetLoader() = default;
  // A layout template by path ("UI/UIRoot"); `info` names where it came from.
  virtual void LoadTemplate(const std::string& path,
                            std::function<void(const engine::ObjectTemplate*, const std::string& info)> done) = 0;
  // A sprite atlas by path ("UIAtlas/PublickIcon.spriteatlas"); `now` starts the
  // load at once instead of queueing it behind other loads.
  virtual void LoadAtlas(const std::string& path, bool now, std::function<void(engine::SpriteAtlas*)> done) = 0;
  // The sprite / texture stored under a name.
  virtual void LoadSprite(const std::string& name, std::function<void(engine::Sprite*)> done) = 0;
  virtual void LoadTexture(const std::string& name, std::function<void(engine::Texture2D*)> done) = 0;
  // A sprite of the shared sprite bundle (the legacy pipeline's), whichever pipeline runs.
  virtual void LoadSpriteForAll(const std::string& name, std::function<void(engine::Sprite*)> done) {
    LoadSprite(name, std::move(done));
  }
  // Lets go of what a layout path loaded.
  virtual void UnloadLayout(const std::string& path) {}
  // Lets go, a moment later, of the atlases and templates nothing shows any more.
  virtual void ReleaseUnused() {}
};

// Loads from engine::Resources (the built-in resources folder).
class ResourcesUIAssetLoader : public IUIAssetLoader {
 public:
  void LoadTemplate(const std::string& path,
                    std::function<void(const engine::ObjectTemplate*, const std::string& info)> done) override;
  void LoadAtlas(const std::string& path, bool now, std::function<void(engine::SpriteAtlas*)> done) override;
  void LoadSprite(const std::string& name, std::function<void(engine::Sprite*)> done) override;
  void LoadTexture(const std::string& name, std::function<void(engine::Texture2D*)> done) override;
};

class UIAssets {
 public:
  static IUIAssetLoader& Loader();
  static void Install(std::unique_ptr<IUIAssetLoader> loader);
  static void Reset();
  // Number of template requests made (what a test counts to see a layout loaded once).
  static int templateRequests;
};

}  // namespace GameFramework
