#pragma once
// Bundle answers for the list read from the streaming assets; files lie under
// AppSetting::ABStreamingAssetsPath().

#include <memory>

#include "resources/IBundleServices.h"
#include "resources/PatchManifest.h"

namespace GameFramework {

class StreamingBundleServices : public IBundleServices {
 public:
  void ReadStreamingPatchManifest(const std::string& text);
  const PatchManifest* Manifest() const { return manifest_.get(); }

  bool CheckContentIntegrity(const std::string& bundleName) override { return true; }
  BundleAssetInfo GetAssetBundleInfo(const std::string& bundleName) override;
  RawAssetInfo GetRawAssetInfo(const std::string& assetName) override;
  bool CheckHaveLocalAsset(const std::string& bundleName) override;

 private:
  std::unique_ptr<PatchManifest> manifest_;
};

}  // namespace GameFramework
