#pragma once
// What the framework core needs of the resource pipeline: the configuration
// load, the scene switch and the resource-collection check. The resource
// pipeline installs its implementation when its modules are registered.

#include <functional>
#include <string>

#include "framework/services/Seam.h"

namespace GameFramework {

class ResourcesInfo;  // the loaded-resource record of the resource pipeline

class IResourceServices {
 public:
  virtual ~IResourceServices() = default;
  // ResLoadHelper.LoadAsset(path, no arguments, onLoaded)
  virtual void LoadAsset(const std::string& path, std::function<void(ResourcesInfo*)> onLoaded) = 0;
  // Loads a scene by name (single mode).
  virtual void LoadScene(const std::string& sceneName) = 0;
};

Seam<IResourceServices>& ResourceServices();

}  // namespace GameFramework
