#include "resources/ResLoadHelper.h"

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/settings/AppSetting.h"
#include <cctype>

#include "resources/AssetBundleManager.h"
#include "resources/AssetbundleModule.h"
#include "resources/ResourcesModule.h"

namespace GameFramework {

namespace {
ResourcesModule* RM() { return GameFrameEntry::GetModule<ResourcesModule>(); }
}  // namespace

bool ResLoadHelper::CheckOldRes() {
  if (!AppSetting::UseNewRes()) return true;
  CLog::Error("当前使用的是新资源加载，请使用NewResLoadHelper");
  return false;
}

std::shared_ptr<ResLoader> ResLoadHelper::LoadAsset(const std::string& path, LoadAssetCompleteHandler handler,
                                                    ArgList args) {
  if (!CheckOldRes()) return nullptr;
  return RM()->LoadAsset(path, std::move(handler), std::move(args));
}
void ResLoadHelper::LoadAssetNow(const std::string& path, LoadAssetCompleteHandler handler, ArgList args) {
  if (CheckOldRes()) RM()->LoadAssetNow(path, std::move(handler), std::move(args));
}
void ResLoadHelper::LoadAssetNoExtName(const std::string& path, LoadAssetCompleteHandler handler, ArgList args) {
  if (CheckOldRes()) RM()->LoadAssetNoExtName(path, std::move(handler), std::move(args));
}
void ResLoadHelper::LoadTexture(const std::string& path, LoadAssetCompleteHandler handler, ArgList args) {
  if (CheckOldRes()) RM()->LoadAsset("Textures/" + path, std::move(handler), std::move(args));
}
void ResLoadHelper::LoadMaterial(const std::string& path, LoadAssetCompleteHandler handler, ArgList args) {
  if (CheckOldRes()) RM()->LoadAsset("Materials/" + path + ".mat", std::move(handler), std::move(args));
}
void ResLoadHelper::LoadPrefabOri(const std::string& path, LoadAssetCompleteHandler handler, ArgList args) {
  if (CheckOldRes()) RM()->LoadPrefab(path, std::move(handler), std::move(args));
}
void ResLoadHelper::WarmPrefabOri(const std::string& path) {
  if (AppSetting::UseNewRes() || !GameFrameEntry::HaveModule<ResourcesModule>()) return;
  std::string name = path + ".prefab" + AppSetting::ExtName;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  AssetBundleManager::WarmAssetBundle(name);
}
void ResLoadHelper::LoadPrefab(const std::string& path, LoadAssetCompleteHandler handler, ArgList args) {
  if (CheckOldRes()) LoadPrefabOri("Prefabs/" + path, std::move(handler), std::move(args));
}
void ResLoadHelper::LoadModelPrefab(const std::string& path, LoadAssetCompleteHandler handler, ArgList args) {
  if (CheckOldRes()) RM()->LoadPrefab("Model/" + path, std::move(handler), std::move(args));
}
void ResLoadHelper::LoadScene(const std::string& path, LoadAssetCompleteHandler handler, bool additive,
                              LoadProgressHandler progress) {
  if (CheckOldRes()) RM()->LoadScene(path, std::move(handler), additive, std::move(progress));
}
void ResLoadHelper::LoadSpriteAtlas(const std::string& name, std::function<void(engine::SpriteAtlas*)> callback) {
  if (CheckOldRes()) GameFrameEntry::GetModule<AssetbundleModule>()->SynLoadSpriteAtlas(name, std::move(callback));
}

engine::Task<engine::SpriteAtlas*> ResLoadHelper::LoadSpriteAtlasAsync(std::string name) {
  // The check runs at the call, before the task first waits.
  if (!CheckOldRes()) {
    return [](std::string) -> engine::Task<engine::SpriteAtlas*> { co_return nullptr; }(name);
  }
  return GameFrameEntry::GetModule<AssetbundleModule>()->LoadAsset<engine::SpriteAtlas>(
      std::string(AppSetting::UIAtlasDir) + name + ".spriteatlas", AssetbundleModule::LastPathPart(name));
}

}  // namespace GameFramework
