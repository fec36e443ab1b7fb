/*
 * Holds the one replaceable SDK service object that resource start-up talks to, with defaults that
 * work before any SDK is installed.
 */
#include "resources/ResourceSdkServices.h"

#include "engine/core/Application.h"
#include "framework/services/SdkServices.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
// Created on first use, which also registers the reset hook. The slot owns the object, so a
// reference from Get dies with the next Install or Reset.
std::unique_ptr<IResourceSdkServices>& Slot() {
  static std::unique_ptr<IResourceSdkServices> s = std::make_unique<IResourceSdkServices>();
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("ResourceSdkServices", [] { ResourceSdkServices::Reset(); });
  return s;
}
}  // namespace

// Ends at once: the default has no table to wait for.
engine::Routine IResourceSdkServices::AwaitLoadGameInfo() { co_return; }

void IResourceSdkServices::ShowToast(const std::string& message) { SdkServices().Get().ShowToast(message); }

std::string IResourceSdkServices::GetPackageName() { return engine::Application::identifier(); }
std::string IResourceSdkServices::GetInstallVersion() { return engine::Application::version(); }

IResourceSdkServices& ResourceSdkServices::Get() { return *Slot(); }
// A null argument installs the default, so Get always has an object to return.
void ResourceSdkServices::Install(std::unique_ptr<IResourceSdkServices> services) {
  Slot() = services ? std::move(services) : std::make_unique<IResourceSdkServices>();
}
void ResourceSdkServices::Reset() { Slot() = std::make_unique<IResourceSdkServices>(); }

}  // namespace GameFramework
