#include "resources/ResourceSdkServices.h"

#include "engine/core/Application.h"
#include "framework/services/CoreServices.h"

namespace GameFramework {

namespace {
std::unique_ptr<IResourceSdkServices>& Slot() {
  static std::unique_ptr<IResourceSdkServices> s = std::make_unique<IResourceSdkServices>();
  return s;
}
}  // namespace

engine::Routine IResourceSdkServices::AwaitLoadGameInfo() { co_return; }

void IResourceSdkServices::ShowToast(const std::string& message) { CoreServices::Sdk().ShowToast(message); }

std::string IResourceSdkServices::GetPackageName() { return engine::Application::identifier(); }
std::string IResourceSdkServices::GetInstallVersion() { return engine::Application::version(); }

IResourceSdkServices& ResourceSdkServices::Get() { return *Slot(); }
void ResourceSdkServices::Install(std::unique_ptr<IResourceSdkServices> services) {
  Slot() = services ? std::move(services) : std::make_unique<IResourceSdkServices>();
}
void ResourceSdkServices::Reset() { Slot() = std::make_unique<IResourceSdkServices>(); }

}  // namespace GameFramework
