#include "framework/services/CoreServices.h"

#include "engine/core/SceneManager.h"

namespace GameFramework {

namespace {
struct Holder {
  std::unique_ptr<IFoundationServices> foundation;
  std::unique_ptr<IUiServices> ui;
  std::unique_ptr<ISdkServices> sdk;
  std::unique_ptr<IResourceServices> resources;
  std::unique_ptr<IUtilServices> util;
};
Holder& H() {
  static Holder h;
  return h;
}
template <class T>
T& Get(std::unique_ptr<T>& slot) {
  if (!slot) slot = std::make_unique<T>();
  return *slot;
}
}  // namespace

void IResourceServices::LoadScene(const std::string& sceneName) { engine::SceneManager::LoadScene(sceneName); }

IFoundationServices& CoreServices::Foundation() { return Get(H().foundation); }
IUiServices& CoreServices::Ui() { return Get(H().ui); }
ISdkServices& CoreServices::Sdk() { return Get(H().sdk); }
IResourceServices& CoreServices::Resources() { return Get(H().resources); }
IUtilServices& CoreServices::Util() { return Get(H().util); }

void CoreServices::InstallFoundation(std::unique_ptr<IFoundationServices> s) { H().foundation = std::move(s); }
void CoreServices::InstallUi(std::unique_ptr<IUiServices> s) { H().ui = std::move(s); }
void CoreServices::InstallSdk(std::unique_ptr<ISdkServices> s) { H().sdk = std::move(s); }
void CoreServices::InstallResources(std::unique_ptr<IResourceServices> s) { H().resources = std::move(s); }
void CoreServices::InstallUtil(std::unique_ptr<IUtilServices> s) { H().util = std::move(s); }

void CoreServices::Reset() { H() = Holder{}; }

}  // namespace GameFramework
