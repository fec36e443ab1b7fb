/*
 * Ties the resource pipeline to the framework: four module types go into the registry, and an
 * adapter that forwards asset and scene requests to the loaders is installed as the resource
 * service.
 */
#include "resources/ResourcesRegistration.h"

#include "framework/GameFrameEntry.h"
#include "engine/core/SceneManager.h"
#include "framework/services/ResourceServices.h"
#include "resources/AssetbundleModule.h"
#include "resources/ResLoadHelper.h"
#include "resources/ResourcesModule.h"
#include "resources/VersionMondule.h"
#include "resources/package/YOResourcesModule.h"

namespace GameFramework {

namespace {

class ResLoadHelperServices : public IResourceServices {
 public:
  void LoadAsset(const std::string& path, std::function<void(ResourcesInfo*)> onLoaded) override {
    ResLoadHelper::LoadAsset(path, [onLoaded](const ResourcesInfoPtr& info) {
      // The callback gets a raw pointer and no share in ownership, so it must not count on the
      // object outliving the call.
      if (onLoaded) onLoaded(info.get());
    });
  }
  void LoadScene(const std::string& sceneName) override { engine::SceneManager::LoadScene(sceneName); }
};

}  // namespace

void RegisterResourceModules() {
  GameFrameEntry::RegisterModuleType<VersionMondule>();
  GameFrameEntry::RegisterModuleType<AssetbundleModule>();
  GameFrameEntry::RegisterModuleType<ResourcesModule>();
  GameFrameEntry::RegisterModuleType<YOResourcesModule>();
  ResourceServices().Install(std::make_unique<ResLoadHelperServices>());
}

}  // namespace GameFramework
