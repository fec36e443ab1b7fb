#pragma once
// What the start-up entry calls in the resource pipeline and the engine's
// scene switch. Least form: scenes load through the engine's scene manager,
// the configuration load reports nothing (start-up waits, as it would for a
// bundle that never arrives).

#include <functional>
#include <string>

namespace GameFramework {

class ResourcesInfo;  // the loaded-resource record of the resource pipeline

class IResourceServices {
 public:
  virtual ~IResourceServices() = default;
  // ResLoadHelper.LoadAsset(path, no arguments, onLoaded)
  virtual void LoadAsset(const std::string& path, std::function<void(ResourcesInfo*)> onLoaded) {}
  // Loads a scene by name (single mode).
  virtual void LoadScene(const std::string& sceneName);
  // The built-in "ResourceCollection" asset's domain-group check, when the asset exists.
  virtual void CheckResourceCollection() {}
};

}  // namespace GameFramework
