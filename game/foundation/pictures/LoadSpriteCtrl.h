#pragma once
// Loose pictures by path, each loaded once: sprites (made from the loaded
// texture, pivot at the bottom-left), textures and materials, cached by path.
// An entry whose engine object is gone counts as missing.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Material;
class Object;
class Sprite;
class Texture2D;
}  // namespace engine

namespace Tolvane {

class LoadSpriteCtrl {
 public:
  // Loads the main object of a path, calling back with it or with nullptr.
  using Loader = std::function<void(const std::string& path, std::function<void(engine::Object*)>)>;
  // ResLoadHelper.LoadTexture ("Textures/" + path) and LoadMaterial ("Materials/" + path + ".mat").
  static void LoadTexture(const std::string& path, std::function<void(engine::Object*)> done);
  static void LoadMaterial(const std::string& path, std::function<void(engine::Object*)> done);

  LoadSpriteCtrl();
  ~LoadSpriteCtrl();

  // The resource road by default; a test may load from elsewhere.
  Loader loadTexture = &LoadSpriteCtrl::LoadTexture;
  Loader loadMaterial = &LoadSpriteCtrl::LoadMaterial;

  void SetSprite(const std::string& path, std::function<void(engine::Sprite*)> callback);
  void SetTexture(const std::string& path, std::function<void(engine::Texture2D*)> callback);
  template <class T>
  void SetTexture(const std::string& path, std::function<void(engine::Texture2D*, T)> callback, T extra) {
    SetTexture(path, [callback, extra](engine::Texture2D* t) {
      if (callback) callback(t, extra);
    });
  }
  void SetMaterial(const std::string& path, std::function<void(engine::Material*)> callback);

  // Stores an asset in one of the caches; nothing without both.
  template <class T>
  static void SetCache(const std::string& key, T* asset, std::map<std::string, engine::Ref<T>>* cache) {
    if (asset && cache) (*cache)[key] = engine::Ref<T>(asset);
  }

  // Loads a set of pictures into the caches: progress gets (finished, total)
  // after each, completion comes once when all are in. A load that fails
  // counts as finished (it is logged), so the completion always comes.
  enum class PreloadKind { Sprite, Texture, Material };
  struct PreloadEntry {
    std::string path;
    PreloadKind kind = PreloadKind::Texture;
  };
  void StartPreload(std::vector<PreloadEntry> entries, std::function<void(int finished, int total)> progress,
                    std::function<void()> completion);
  // One finished preload (the asset itself is not used).
  template <class T>
  void OnPreloadItemLoaded(T*) {
    ++preloadFinished_;
    if (preloadProgress_) preloadProgress_(preloadFinished_, static_cast<int>(preloadSet_.size()));
    if (preloadFinished_ >= static_cast<int>(preloadSet_.size()) && preloadCompletion_) {
      auto done = std::move(preloadCompletion_);  // once
      preloadCompletion_ = nullptr;
      done();
    }
  }
  int preloadFinished() const { return preloadFinished_; }

 private:
  struct SpriteWait {
    std::function<void(engine::Sprite*)> callback;
    std::function<void()> failed;
  };
  void LoadSprite(const std::string& path, std::function<void(engine::Sprite*)> callback, std::function<void()> failed);
  std::vector<PreloadEntry> preloadSet_;
  int preloadFinished_ = 0;
  int preloadRun_ = 0;
  std::function<void(int, int)> preloadProgress_;
  std::function<void()> preloadCompletion_;
  std::map<std::string, engine::Ref<engine::Sprite>> sprites_;
  std::map<std::string, std::unique_ptr<engine::Sprite>> ownedSprites_;  // sprites made here
  // Requests that wait for a load of their path already on its way.
  std::map<std::string, std::vector<SpriteWait>> waitingSprites_;
  // Sprites made for a texture that was loaded again: images may still show them.
  std::vector<std::unique_ptr<engine::Sprite>> retiredSprites_;
  std::map<std::string, engine::Ref<engine::Texture2D>> textures_;
  std::map<std::string, engine::Ref<engine::Material>> materials_;
  std::shared_ptr<LoadSpriteCtrl*> alive_;
};

}  // namespace Tolvane
