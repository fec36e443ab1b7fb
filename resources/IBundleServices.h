#pragma once
// Where a bundle lies, which version it is and whether it is enciphered,
// answered from one bundle list.

#include <string>

#include "resources/BundleAssetInfo.h"

namespace GameFramework {

// The on-demand asset-pack type of a game.
enum class GPAssetPackType { Disable = 0, InstallTime = 1, FastFollow = 2, Ondemand = 3 };

class IBundleServices {
 public:
  virtual ~IBundleServices() = default;
  virtual bool CheckContentIntegrity(const std::string& bundleName) = 0;
  // Never fails: an unknown name gives an answer with an empty LocalPath.
  virtual BundleAssetInfo GetAssetBundleInfo(const std::string& bundleName) = 0;
  virtual RawAssetInfo GetRawAssetInfo(const std::string& assetName) = 0;
  virtual bool CheckHaveLocalAsset(const std::string& bundleName) = 0;
};

}  // namespace GameFramework
