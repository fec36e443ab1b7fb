/*
 * Offers static load calls that need no module pointer, and a manager that downloads package files
 * by tag. Loads come in two forms: with a callback, where the handle is also returned at once, or
 * as a task that yields the handle when the load has ended. Whoever receives a handle shares in
 * holding the asset's bundle, so keep it as long as the asset is in use.
 */
#pragma once
// Static facade of the package pipeline; refused, with an error line, while
// the legacy pipeline is active.

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/SpriteAtlas.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "resources/package/YOResourcesModule.h"

namespace GameFramework {

class NewResLoadHelper {
 public:
  using AssetCallback = YOResourcesModule::AssetCallback;
  using Handle = std::shared_ptr<YOAssetHandle>;

  static Handle LoadAsset(const std::string& path, AssetCallback callback, ArgList args = {});
  static Handle LoadPrefabOri(const std::string& path, AssetCallback callback, ArgList args = {});
  static Handle LoadPrefab(const std::string& path, AssetCallback callback, ArgList args = {});
  static void LoadTexture(const std::string& path, AssetCallback callback, ArgList args = {});
  static Handle LoadMaterial(const std::string& path, AssetCallback callback, ArgList args = {});
  static Handle LoadSpriteAtlas(const std::string& atlasName, std::function<void(engine::SpriteAtlas*)> callback);
  // The module ignores additive and progress: the new scene replaces the open ones and no progress
  // is reported.
  static std::shared_ptr<YOSceneHandle> LoadScene(const std::string& path, YOResourcesModule::SceneCallback callback,
                                                  bool additive, YOResourcesModule::LoadProgressHandler progress);
  static std::shared_ptr<YOAllAssetsHandle> LoadAllAssets(const std::string& location,
                                                          YOResourcesModule::AllCallback callback);
  static void UnloadUnusedAssets();
  // Yields null, with an error line, until the module is initialised.
  static Handle LoadAssetSync(const std::string& location, const std::string& type);
  static engine::Task<Handle> LoadAssetAsync(std::string location, std::string type);
  static engine::Task<Handle> LoadTextureAsync(std::string location);
  static engine::Task<Handle> LoadSpriteAtlasAsync(std::string atlasName);

 private:
  static bool CheckNewRes();
};

// Downloads every package file that carries one of the tags (host mode only).
class TagPatchManager {
 public:
  TagPatchManager();
  void StartPatch(std::vector<std::string> tags, std::function<void()> callBack);

  // Set these callbacks before the frame after StartPatch, when they are copied to the downloader.
  ResourceDownloader::Progress OnDownloadProgressCallback;
  ResourceDownloader::StartFile OnStartDownloadFileCallback;
  ResourceDownloader::Over OnDownloadOverCallback;
  std::function<void(const std::string&)> ErrorAction;

 private:
  static engine::Routine Run(std::shared_ptr<bool> alive, TagPatchManager* self, std::vector<std::string> tags,
                             std::function<void()> callBack);
  IAssetPackage* package_ = nullptr;
  EPlayMode playMode_ = EPlayMode::None;
  std::string refusal_;
  std::unique_ptr<ResourceDownloader> downloader_;
  // Shared with the running routine, which reads its use count after the wait, before it touches
  // the manager.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameFramework
