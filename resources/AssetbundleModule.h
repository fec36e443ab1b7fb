#pragma once
// The module of the legacy bundle pipeline (priority 120): brings the bundle
// manager up, loads the running game's manifest bundle, and offers the cached
// template and asset loads as tasks and callback forms.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Task.h"
#include "framework/GameFrameModule.h"
#include "resources/LoadedAssetBundle.h"

namespace GameFramework {

class AssetbundleModule : public GameFrameModule {
 public:
  using ProgressCallback = std::function<void(float)>;

  AssetbundleModule();
  ~AssetbundleModule() override;

  int Priority() const override { return 120; }
  void Init(const ArgList& args) override;
  void Start() override {}
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // Lets go of what nothing shows any more: the pools' templates with no
  // instance left, and the cached sprite atlases no live graphic draws (their
  // cache entries and the bundle references their loads took). The bundle
  // manager's countdown then unloads them unless they are asked for again.
  void ReleaseUnused();
  // The same, a moment later: a closed screen's objects are gone by then.
  void ReleaseUnusedSoon();
  static constexpr float kReleaseDelay = 1.0f;  // real seconds

  // Caches (sprites and textures are filled by LoadHelper).
  engine::Sprite* GetSprite(const std::string& name) const;
  void AddSprite(const std::string& name, engine::Sprite* sprite);
  // Stores a sprite the module then owns until shutdown.
  void AddSprite(const std::string& name, std::unique_ptr<engine::Sprite> sprite);
  engine::Texture2D* GetTexture2D(const std::string& name) const;
  void AddGetTexture2D(const std::string& name, engine::Texture2D* texture);
  void AddGetTexture2D(const std::string& name, std::unique_ptr<engine::Texture2D> texture);
  engine::Object* GetCachedAsset(const std::string& key) const;
  void SetCachedAsset(const std::string& key, engine::Object* object);
  bool HasSpriteCache() const { return hasMaps_; }

  // --- loads ---
  // The bundle name is used as given (lower case, with the extension).
  engine::Task<engine::Object*> LoadBundleAssetAsync(std::string assetBundleName, std::string assetName,
                                                     std::string type, bool flag);
  template <class T>
  engine::Task<T*> LoadBundleAssetAsync(std::string assetBundleName, std::string assetName, bool flag) {
    engine::Object* o = co_await LoadBundleAssetAsync(std::move(assetBundleName), std::move(assetName),
                                                      std::string(engine::AssetBundle::TypeName<T>()), flag);
    co_return dynamic_cast<T*>(o);
  }
  template <class T>
  engine::Task<T*> LoadAsset(std::string assetBundleName, std::string assetName) {
    return LoadBundleAssetAsync<T>(BundleFileName(assetBundleName), std::move(assetName), false);
  }
  template <class T>
  void SynLoadAsset(const std::string& assetBundleName, const std::string& assetName,
                    std::function<void(T*)> result) {
    SynLoadTyped<T>(assetBundleName, assetName, std::move(result), false);
  }
  // As SynLoadAsset, and an asset handed over comes with one reference on its
  // bundle of its own, cached or not (none with null), which ReleaseHeldAsset
  // gives back: for users that release after each use, such as a sound's play.
  template <class T>
  void SynLoadHeldAsset(const std::string& assetBundleName, const std::string& assetName,
                        std::function<void(T*)> result) {
    SynLoadTyped<T>(assetBundleName, assetName, std::move(result), true);
  }
  void ReleaseHeldAsset(const std::string& assetBundleName);
  // A new clone of the template; a missing template ends the task with an error.
  engine::Task<engine::GameObject*> LoadPrefab(std::string assetBundleName, std::string assetName = {});
  // Calls back with a new clone, or with null when the template is missing.
  void SynLoadPrefab(const std::string& assetBundleName, std::function<void(engine::GameObject*)> result,
                     const std::string& assetName = {});
  engine::Task<engine::SpriteAtlas*> LoadSpriteAtlas(std::string assetBundleName);
  void SynLoadSpriteAtlas(const std::string& assetBundleName, std::function<void(engine::SpriteAtlas*)> result);
  engine::Task<engine::Material*> LoadMaterial(std::string assetBundleName);
  void SynLoadMaterial(const std::string& assetBundleName, std::function<void(engine::Material*)> result);
  engine::Task<void> LoadScene(std::string sceneName, bool isAdditive, ProgressCallback cbProgress);
  void SynLoadScene(const std::string& sceneName, bool isAdditive, std::function<void(const std::string&)> complete,
                    ProgressCallback cbProgress);

  // Name rules.
  static std::string BundleFileName(const std::string& assetBundleName);
  static std::string SceneBundleName(const std::string& sceneName);
  static std::string LastPathPart(const std::string& path);

 private:
  template <class T>
  void SynLoadTyped(const std::string& assetBundleName, const std::string& assetName, std::function<void(T*)> result,
                    bool held) {
    SynLoadObject(assetBundleName, assetName, std::string(engine::AssetBundle::TypeName<T>()),
                  [result](engine::Object* o) {
                    if (result) result(dynamic_cast<T*>(o));
                  },
                  held);
  }
  void SynLoadObject(const std::string& assetBundleName, const std::string& assetName, const std::string& type,
                     std::function<void(engine::Object*)> done, bool held);
  engine::Task<engine::Object*> LoadTemplate(std::string bundle, std::string assetName);
  void NoteHold(const std::string& key, const std::string& bundle);
  engine::Task<void> LoadSceneBundle(std::string bundle, std::string levelName, bool isAdditive,
                                     ProgressCallback cbProgress, std::function<void(const std::string&)> complete);
  static engine::Routine LoadManifestRoutine(std::weak_ptr<AssetbundleModule*> self);
  // A bundle the manifest names that the list lacks stops the start.
  static void CheckManifestAgainstList();

  std::map<std::string, engine::Ref<engine::Sprite>> spriteCache_;
  std::map<std::string, engine::Ref<engine::Texture2D>> textureCache_;
  std::map<std::string, engine::Ref<engine::Object>> assetCache_;
  // The bundle references that the loads of a cached atlas took, by cache key.
  struct Hold {
    std::weak_ptr<LoadedAssetBundle> record;
    std::string bundle;
    int count = 0;
  };
  std::map<std::string, Hold> holds_;
  float releaseIn_ = -1;  // < 0: no release pending
  std::vector<std::unique_ptr<engine::Object>> owned_;
  bool hasMaps_ = false;
  std::shared_ptr<AssetbundleModule*> alive_;
};

}  // namespace GameFramework
