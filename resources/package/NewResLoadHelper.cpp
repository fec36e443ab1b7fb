/*
 * Turns short resource names into package locations and hands the load to YOResourcesModule, after
 * a test that the new pipeline is switched on. A load refused by that test gives a null handle, or
 * a task that yields one, and its callback is not called. The tag patch part runs as a routine: it
 * waits one frame, asks the package for a downloader of the tagged files and starts it with the
 * callbacks set on the manager.
 */
#include "resources/package/NewResLoadHelper.h"

#include <cctype>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/UpdateManager.h"
#include "framework/settings/AppSetting.h"
#include "framework/text/TextHelpers.h"

namespace GameFramework {

namespace {
YOResourcesModule* YO() { return GameFrameEntry::GetModule<YOResourcesModule>(); }
using GameFramework::Text::Lower;
// Gives a refused asynchronous load a real task, so the caller can await it as usual and then test
// the handle for null.
engine::Task<NewResLoadHelper::Handle> Null() { co_return nullptr; }
}  // namespace

bool NewResLoadHelper::CheckNewRes() {
  if (AppSetting::UseNewRes()) return true;
  CLog::Error("当前使用的是旧资源加载，请使用ResLoadHelper");
  return false;
}

NewResLoadHelper::Handle NewResLoadHelper::LoadAsset(const std::string& path, AssetCallback cb, ArgList args) {
  if (!CheckNewRes()) return nullptr;
  return YO()->LoadAsset(path, std::move(cb), std::move(args));
}
NewResLoadHelper::Handle NewResLoadHelper::LoadPrefabOri(const std::string& path, AssetCallback cb, ArgList args) {
  if (!CheckNewRes()) return nullptr;
  return YO()->LoadPrefab(path, std::move(cb), std::move(args));
}
// The folder is added here, the extension and lower case by the module: "UI/Main" is loaded as
// "prefabs/ui/main.prefab".
NewResLoadHelper::Handle NewResLoadHelper::LoadPrefab(const std::string& path, AssetCallback cb, ArgList args) {
  if (!CheckNewRes()) return nullptr;
  return LoadPrefabOri("Prefabs/" + path, std::move(cb), std::move(args));
}
// The path needs its extension here, unlike in LoadTextureAsync, which adds ".png" itself.
void NewResLoadHelper::LoadTexture(const std::string& path, AssetCallback cb, ArgList args) {
  if (CheckNewRes()) YO()->LoadAsset("Textures/" + path, std::move(cb), std::move(args));
}
NewResLoadHelper::Handle NewResLoadHelper::LoadMaterial(const std::string& path, AssetCallback cb, ArgList args) {
  if (!CheckNewRes()) return nullptr;
  return YO()->LoadAsset("Materials/" + path + ".mat", std::move(cb), std::move(args));
}
NewResLoadHelper::Handle NewResLoadHelper::LoadSpriteAtlas(const std::string& atlasName,
                                                           std::function<void(engine::SpriteAtlas*)> callback) {
  if (!CheckNewRes()) return nullptr;
  return YO()->LoadSpriteAtlas(atlasName, [callback](const Handle& h) {
    if (!callback) return;
    engine::Object* o = h->mainObject();
    auto* atlas = dynamic_cast<engine::SpriteAtlas*>(o);
    // A load without an object reaches the callback as a null atlas; an object of another type
    // throws instead of passing for a missing one.
    if (o && !atlas) throw std::bad_cast();
    callback(atlas);
  });
}
std::shared_ptr<YOSceneHandle> NewResLoadHelper::LoadScene(const std::string& path,
                                                           YOResourcesModule::SceneCallback cb, bool additive,
                                                           YOResourcesModule::LoadProgressHandler progress) {
  if (!CheckNewRes()) return nullptr;
  return YO()->LoadScene(path, std::move(cb), additive, std::move(progress));
}
std::shared_ptr<YOAllAssetsHandle> NewResLoadHelper::LoadAllAssets(const std::string& location,
                                                                   YOResourcesModule::AllCallback cb) {
  if (!CheckNewRes()) return nullptr;
  return YO()->LoadAllAssets(location, std::move(cb));
}
void NewResLoadHelper::UnloadUnusedAssets() { YO()->UnloadUnusedAssets(); }
NewResLoadHelper::Handle NewResLoadHelper::LoadAssetSync(const std::string& location, const std::string& type) {
  return YO()->LoadAssetSync(location, type);
}
// Not a coroutine itself, so the pipeline test runs at the call and not at the first await. The
// location is passed on in the case it was given.
engine::Task<NewResLoadHelper::Handle> NewResLoadHelper::LoadAssetAsync(std::string location, std::string type) {
  if (!CheckNewRes()) return Null();
  return YO()->LoadAssetAsync(std::move(location), std::move(type));
}
engine::Task<NewResLoadHelper::Handle> NewResLoadHelper::LoadTextureAsync(std::string location) {
  if (!CheckNewRes()) return Null();
  return YO()->LoadAssetAsync("Textures/" + location + ".png", engine::Texture2D::kAssetType);
}
engine::Task<NewResLoadHelper::Handle> NewResLoadHelper::LoadSpriteAtlasAsync(std::string atlasName) {
  if (!CheckNewRes()) return Null();
  return YO()->LoadAssetAsync(Lower(std::string(AppSetting::UIAtlasDir) + atlasName + ".spriteatlas"),
                              engine::SpriteAtlas::kAssetType);
}

// Package and play mode are read once, here; a manager made before the module's Init has set them
// keeps the old values.
TagPatchManager::TagPatchManager() : refusal_("当前为单机模式 无法使用下载功能") {
  auto* yo = YO();
  package_ = yo->package;
  playMode_ = yo->playMode;
}

// Returns before any work is done. callBack runs only when there is nothing to download; after a
// started download the end is told through OnDownloadOverCallback.
void TagPatchManager::StartPatch(std::vector<std::string> tags, std::function<void()> callBack) {
  UpdateManager::StartRoutine(Run(alive_, this, std::move(tags), std::move(callBack)));
}

engine::Routine TagPatchManager::Run(std::shared_ptr<bool> alive, TagPatchManager* self, std::vector<std::string> tags,
                                     std::function<void()> callBack) {
  // One step, in the frame after the call: callbacks set until then are handed on.
  co_await engine::NextFrame();
  if (alive.use_count() <= 1) co_return;  // the manager is gone
  // Outside host mode, or without a package, the patch ends with the error line and ErrorAction;
  // callBack is not run.
  if (self->playMode_ != EPlayMode::HostPlayMode || !self->package_) {
    CLog::Error(self->refusal_);
    if (self->ErrorAction) self->ErrorAction(self->refusal_);
    co_return;
  }
  // Up to 10 files at once, 3 retries and a timeout of 60. The member keeps the downloader alive
  // after this routine ends, and a new patch replaces the one before.
  self->downloader_ = self->package_->CreateResourceDownloader(tags, 10, 3, 60);
  if (self->downloader_->TotalDownloadCount() < 1) {
    if (callBack) callBack();
    co_return;
  }
  // The callbacks are copied, so they must be in place before BeginDownload, and changes made on
  // the manager later do not reach this downloader.
  self->downloader_->OnDownloadProgressCallback = self->OnDownloadProgressCallback;
  self->downloader_->OnStartDownloadFileCallback = self->OnStartDownloadFileCallback;
  self->downloader_->OnDownloadOverCallback = self->OnDownloadOverCallback;
  self->downloader_->BeginDownload();
}

}  // namespace GameFramework
