/*
 * Declares the operation hierarchy: one interface to poll, two abstract kinds that hand out an
 * asset or a bundle, and the concrete operations. Update fills in the request, bundle or error
 * that the polling methods read, so an operation makes no headway unless it is updated.
 */
#pragma once
// What callers of the bundle manager wait on: an asset, a scene, a bundle or
// the manifest. Update() (true = keep updating me) is driven by the manager
// once per frame; IsDone() is what a waiting routine polls.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundleRequests.h"
#include "engine/core/AsyncOperation.h"
#include "resources/LoadedAssetBundle.h"

namespace GameFramework {

class BundleLoadRequest;

class AssetBundleLoadOperation {
 public:
  virtual ~AssetBundleLoadOperation() = default;
  virtual bool Update() = 0;
  virtual bool IsDone() = 0;
  virtual float Progress() = 0;
  // True while there is something left to wait for, so a routine can loop on it.
  bool MoveNext() { return !IsDone(); }
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
 public:
  virtual engine::Object* GetAssetObject() = 0;
  template <class T>
  T* GetAsset() {
    // Null both while the asset is not available and when it is of another type.
    return dynamic_cast<T*>(GetAssetObject());
  }
};

class AssetBundleLoadBundleOperation : public AssetBundleLoadOperation {
 public:
  virtual std::shared_ptr<LoadedAssetBundle> GetAssetBundle() = 0;
};

class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
 public:
  AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, std::string type)
      : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(std::move(type)) {}
  bool Update() override;
  bool IsDone() override;
  float Progress() override;
  engine::Object* GetAssetObject() override;

 protected:
  // Each bundle lookup clears m_DownloadingError before it may set it again.
  std::string m_AssetBundleName, m_AssetName, m_Type, m_DownloadingError;
  // Null until Update finds the bundle ready; once it is set, Update does not start a second load.
  engine::AssetBundleRequestPtr m_Request;
};

class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
 public:
  AssetBundleLoadManifestOperation(std::string bundleName, std::string assetName, std::string type)
      : AssetBundleLoadAssetOperationFull(std::move(bundleName), std::move(assetName), std::move(type)) {}
  bool Update() override;
};

class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
 public:
  AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive)
      : m_AssetBundleName(std::move(bundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}
  bool Update() override;
  bool IsDone() override;
  float Progress() override;

 private:
  std::string m_AssetBundleName, m_LevelName, m_DownloadingError;
  bool m_IsAdditive = false;
  engine::AsyncOperationPtr m_Request;
};

class AssetBundleLoadOperationFull : public AssetBundleLoadBundleOperation {
 public:
  explicit AssetBundleLoadOperationFull(std::string bundleName);
  bool Update() override;
  bool IsDone() override;
  float Progress() override;
  std::shared_ptr<LoadedAssetBundle> GetAssetBundle() override { return bundle_; }

 private:
  std::string m_AssetBundleName, m_DownloadingError;
  // Kept only for Progress; the manager drops its own entry when loading ends.
  std::shared_ptr<BundleLoadRequest> request_;
  // Sharing the record keeps the object alive after the manager erases it, though its bundle may
  // have been unloaded by then.
  std::shared_ptr<LoadedAssetBundle> bundle_;
};

}  // namespace GameFramework
