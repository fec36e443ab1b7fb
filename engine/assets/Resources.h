#pragma once
// Built-in resources: assets loaded by path from the resources folder, e.g.
// Load<Material>("Materials/UIGray") reads Materials/UIGray.mat.json there.
// The path has no extension; the file is picked by the wanted type. Loading
// the same path and type again gives the same object.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

using ResourceRequest = AssetBundleRequest;
using ResourceRequestPtr = AssetBundleRequestPtr;

class Resources {
 public:
  // The folder resources are read from. Default: $TOLVANE_RESOURCES, else the
  // source tree's content/Resources the build names (wherever the build
  // folder lives), else a "Resources" or "content/Resources" folder beside
  // the program or above it, else "content/Resources".
  static void SetRoot(std::string directory);
  static std::string Root();

  // Null when there is no such resource (or it does not decode), with no
  // error line for a plain miss, as callers probe optional resources.
  static Object* Load(const std::string& path, std::string_view type = {});
  template <class T>
  static T* Load(const std::string& path) {
    return dynamic_cast<T*>(Load(path, AssetBundle::TypeName<T>()));
  }
  // Completes in a later frame.
  static ResourceRequestPtr LoadAsync(const std::string& path, std::string_view type = {});
  template <class T>
  static ResourceRequestPtr LoadAsync(const std::string& path) {
    return LoadAsync(path, AssetBundle::TypeName<T>());
  }
  // Every resource of the type directly in a folder, by file name order.
  static std::vector<Object*> LoadAll(const std::string& folder, std::string_view type = {});

  // Destroys one loaded resource; the next Load reads it again.
  static void UnloadAsset(Object* asset);
  // Frees objects that unloaded bundles left behind; completes in a later frame.
  static AsyncOperationPtr UnloadUnusedAssets();

  static void ResetAll();
};

}  // namespace engine
