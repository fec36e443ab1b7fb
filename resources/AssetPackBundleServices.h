#pragma once
// Bundle answers for the list of an on-demand asset pack; files lie in the pack folder.

#include "resources/IBundleServices.h"
#include "resources/PatchManifest.h"

namespace GameFramework {

class AssetPackBundleServices : public IBundleServices {
 public:
  AssetPackBundleServices(const std::string& text, const std::string& packPath, GPAssetPackType type);

  const PatchManifest& Manifest() const { return manifest_; }
  const std::string& BundleFolder() const { return folder_; }
  GPAssetPackType PackType() const { return type_; }

  bool CheckContentIntegrity(const std::string& bundleName) override { return true; }
  BundleAssetInfo GetAssetBundleInfo(const std::string& bundleName) override;
  RawAssetInfo GetRawAssetInfo(const std::string& assetName) override;
  bool CheckHaveLocalAsset(const std::string& bundleName) override { return true; }

 private:
  PatchManifest manifest_;
  std::string folder_;
  GPAssetPackType type_;
};

}  // namespace GameFramework
