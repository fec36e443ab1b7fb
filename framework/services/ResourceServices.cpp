#include "framework/services/ResourceServices.h"

#include <memory>

#include "engine/core/SceneManager.h"

namespace GameFramework {

namespace {
// Before the resource pipeline is installed: scenes still switch, the
// configuration never arrives (start-up waits as for a bundle that is lost).
struct Unset final : IResourceServices {
  void LoadAsset(const std::string&, std::function<void(ResourcesInfo*)>) override {}
  void LoadScene(const std::string& sceneName) override { engine::SceneManager::LoadScene(sceneName); }
};
}  // namespace

Seam<IResourceServices>& ResourceServices() {
  static Seam<IResourceServices> s("ResourceServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (ResourceServices(), true);
}  // namespace

}  // namespace GameFramework
