/*
 * Offers two styles of loading from one package: methods that take a callback, and methods that
 * hand back a Task for the caller to await. Init receives the play mode and team through a loose
 * argument list. The remaining lifecycle hooks do nothing, so Shutdown leaves playMode and package
 * as they were.
 */
#pragma once
// The module of the package pipeline: owns the package "DefaultPackage",
// initialises it in a play mode with its services, and forwards every load.

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/routine/Task.h"
#include "framework/GameFrameModule.h"
#include "resources/package/PackageTypes.h"

namespace GameFramework {

// The value is the digit in the name minus 3: Team3 is 0 and Team5 is 2. Init also takes the team
// as a plain int, so reordering these changes what such callers select.
enum class TeamType { Team3 = 0, Team4 = 1, Team5 = 2 };

class YOResourcesModule : public GameFrameModule {
 public:
  using AssetCallback = std::function<void(const std::shared_ptr<YOAssetHandle>&)>;
  using SceneCallback = std::function<void(const std::shared_ptr<YOSceneHandle>&)>;
  using AllCallback = std::function<void(const std::shared_ptr<YOAllAssetsHandle>&)>;
  using LoadProgressHandler = std::function<void(float)>;

  YOResourcesModule();
  // args: play mode (EPlayMode or int), team (TeamType or int).
  void Init(const ArgList& args) override;
  void Start() override {}
  void Update(float, float) override {}
  void Shutdown() override {}

  std::shared_ptr<YOAssetHandle> LoadAsset(const std::string& path, AssetCallback callback, ArgList args = {});
  std::shared_ptr<YOAssetHandle> LoadPrefab(const std::string& path, AssetCallback callback, ArgList args = {});
  // Returns nothing, unlike LoadAsset, so the callback is the caller's only way to the handle.
  void LoadAssetNoExtName(const std::string& path, AssetCallback callback, ArgList args = {});
  std::shared_ptr<YOAssetHandle> LoadSpriteAtlas(const std::string& path, AssetCallback callback, ArgList args = {});
  std::shared_ptr<YOAllAssetsHandle> LoadAllAssets(const std::string& location, AllCallback callback);
  std::shared_ptr<YOSceneHandle> LoadScene(const std::string& path, SceneCallback callback, bool additive,
                                           LoadProgressHandler progress, ArgList args = {});

  // Both strings are taken by value, so the task can keep its own copies after the caller's
  // strings are gone.
  engine::Task<std::shared_ptr<YOAssetHandle>> LoadAssetAsync(std::string path, std::string type);
  // T can't be deduced from the path, so callers must name it, and T must supply a kAssetType that
  // converts to std::string.
  template <class T>
  engine::Task<std::shared_ptr<YOAssetHandle>> LoadAssetAsync(std::string path) {
    return LoadAssetAsync(std::move(path), std::string(T::kAssetType));
  }
  engine::Task<std::shared_ptr<YOAssetHandle>> LoadPrefabAsync(std::string bundleName, std::string assetName);
  engine::Task<std::shared_ptr<YOAssetHandle>> GetSpriteByTexture(std::string path);
  engine::Task<std::shared_ptr<YOAssetHandle>> LoadSpriteAtlasAsync(std::string atlasName);
  std::shared_ptr<YOAssetHandle> LoadAssetSync(const std::string& path, const std::string& type);

  std::string GetBundleName(const std::string& location);
  void UnloadUnusedAssets();
  static std::string GetHostServerURL(TeamType team);

  EPlayMode playMode = EPlayMode::None;
  // A raw pointer: destroying the module does not delete the package.
  IAssetPackage* package = nullptr;

 private:
  std::shared_ptr<PackageOperation> InitPackage(TeamType team);
  std::shared_ptr<YOAssetHandle> CommonLoad(const std::string& location, AssetCallback callback, ArgList args);
  // Shared ownership lets a holder of a copy still read the flag after the module is destroyed.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameFramework
