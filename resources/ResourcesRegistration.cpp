#include "resources/ResourcesRegistration.h"

#include "framework/GameFrameEntry.h"
#include "framework/services/CoreServices.h"
#include "resources/AssetbundleModule.h"
#include "resources/ResLoadHelper.h"
#include "resources/ResourcesModule.h"
#include "resources/VersionMondule.h"
#include "resources/package/YOResourcesModule.h"

namespace GameFramework {

namespace {

class ResourceServices : public IResourceServices {
 public:
  void LoadAsset(const std::string& path, std::function<void(ResourcesInfo*)> onLoaded) override {
    ResLoadHelper::LoadAsset(path, [onLoaded](const ResourcesInfoPtr& info) {
      if (onLoaded) onLoaded(info.get());
    });
  }
};

}  // namespace

void RegisterResourceModules() {
  GameFrameEntry::RegisterModuleType<VersionMondule>();
  GameFrameEntry::RegisterModuleType<AssetbundleModule>();
  GameFrameEntry::RegisterModuleType<ResourcesModule>();
  GameFrameEntry::RegisterModuleType<YOResourcesModule>();
  CoreServices::InstallResources(std::make_unique<ResourceServices>());
}

}  // namespace GameFramework
