#pragma once
// The asynchronous forms of bundle and asset loads. They complete in the
// EarlyUpdate phase of a later frame, never inside the call that made them.

#include <memory>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

namespace engine {

class AssetBundle;

class AssetBundleCreateRequest : public AsyncOperation {
 public:
  // The loaded bundle; null before completion, on failure, or once unloaded.
  AssetBundle* assetBundle() const;

 private:
  friend class AssetBundle;
  Ref<AssetBundle> bundle_;
};

class AssetBundleRequest : public AsyncOperation {
 public:
  // The first asset found; null before completion, when none matched, or once
  // it was unloaded.
  Object* asset() const { return asset_.Get(); }
  std::vector<Object*> allAssets() const;

 private:
  friend class AssetBundle;
  friend class Resources;
  Ref<Object> asset_;
  std::vector<Ref<Object>> all_;
};

using AssetBundleCreateRequestPtr = std::shared_ptr<AssetBundleCreateRequest>;
using AssetBundleRequestPtr = std::shared_ptr<AssetBundleRequest>;

}  // namespace engine
