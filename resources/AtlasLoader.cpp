/*
 * Serves sprite atlases by tag while the component is enabled and the new resource mode is off. A
 * request is looked up in the loaded bundles first; if that finds nothing, an asynchronous reload
 * starts and its completion hands the atlas to the callback of that same request.
 */
#include "resources/AtlasLoader.h"

#include <cctype>

#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResLoadHelper.h"
#include "framework/text/TextHelpers.h"

namespace GameFramework {

namespace {
const char* kAtlasDir = "UIAtlas/";
const char* kAtlasExt = ".spriteatlas";
}  // namespace

void AtlasLoader::OnEnable() {
  // A non-zero subscription_ means the handler is already added, so a repeated enable does not add
  // a second one.
  if (AppSetting::UseNewRes() || subscription_) return;
  // The handler holds a Ref and not a bare this, so a call after the component is destroyed does
  // nothing.
  engine::Ref<AtlasLoader> self(this);
  subscription_ = engine::SpriteAtlasManager::atlasRequested().Add(
      [self](const std::string& tag, const engine::SpriteAtlasManager::Callback& cb) {
        if (auto* me = self.Get()) me->OnAtlasRequested(tag, cb);
      });
}

void AtlasLoader::OnDisable() {
  if (AppSetting::UseNewRes() || !subscription_) return;
  engine::SpriteAtlasManager::atlasRequested().Remove(subscription_);
  subscription_ = 0;
}

void AtlasLoader::OnAtlasRequested(const std::string& tag, const engine::SpriteAtlasManager::Callback& callback) {
  if (IsDisabled) return;
  CLog::AssetBundlesLog("RequestAtlas:" + tag);
  // Bundle names are lower case: tag "Common" gives "uiatlas/common.spriteatlas" plus the
  // lowercased ExtName. The atlas inside the bundle is still looked up with the tag's own case.
  std::string bundle = Text::Lower(std::string(kAtlasDir) + tag + kAtlasExt + AppSetting::ExtName);
  engine::SpriteAtlas* atlas = FindLoadedAtlas(bundle, tag);
  // With automatic loading off, a missing atlas is answered at once with null.
  if (atlas || !isAutoLoaderAtlas) {
    if (callback) callback(atlas);
    return;
  }
  if (CLog::IsShowLog()) CLog::Log(tag + "图集未找到，重新加载");
  // Each request keeps its own callback: one shared slot would leave the
  // first requester unanswered and give the second the wrong atlas.
  engine::SpriteAtlasManager::Callback waiting = callback;
  ResLoadHelper::LoadAsset(std::string(kAtlasDir) + tag + kAtlasExt,
                           [waiting](const ResourcesInfoPtr& info) { OnAtlasReloaded(info, waiting); });
}

// Null covers both a bundle that is not loaded and a bundle without the atlas; only the log line
// tells them apart.
engine::SpriteAtlas* AtlasLoader::FindLoadedAtlas(const std::string& bundleName, const std::string& atlasName) {
  auto record = AssetBundleManager::GetLoadedAssetBundle(bundleName);
  if (!record) {
    CLog::AssetBundlesLog("图集资源包未加载：" + bundleName);
    return nullptr;
  }
  auto* bundle = record->bundle();
  auto* atlas = bundle ? bundle->LoadAsset<engine::SpriteAtlas>(atlasName) : nullptr;
  if (!atlas) {
    CLog::AssetBundlesLog("图集资源加载失败：" + atlasName);
    return nullptr;
  }
  return atlas;
}

void AtlasLoader::OnAtlasReloaded(const ResourcesInfoPtr& info, const engine::SpriteAtlasManager::Callback& callback) {
  auto* atlas = info ? dynamic_cast<engine::SpriteAtlas*>(info->mainObject()) : nullptr;
  if (!atlas) {
    CLog::Warning("图集加载失败");
    return;
  }
  CLog::Log("图集重新加载成功：" + atlas->Name());
  if (callback) callback(atlas);
}

}  // namespace GameFramework
