#pragma once
// What the resource start-up asks of the SDK: the game-information table and
// the asset-pack paths. The SDK installs its implementation at start-up;
// until then every game counts as shipped inside the app.

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "resources/IBundleServices.h"

namespace GameFramework {

class IResourceSdkServices {
 public:
  virtual ~IResourceSdkServices() = default;
  // SDKToolManager.AwaitLoadGameInfo: ends once the table has been read.
  virtual engine::Routine AwaitLoadGameInfo();
  // SDKToolManager.GetGameAssetType
  virtual GPAssetPackType GetGameAssetType(const std::string& gameName) { return GPAssetPackType::Disable; }
  // SDKToolManager.GetGoogleAssetPath: empty while the pack is not on the device.
  virtual std::string GetGoogleAssetPath(const std::string& gameName) { return {}; }
  // SDKToolManager.ShowToast (the core SDK seam by default).
  virtual void ShowToast(const std::string& message);
  // SDKToolManager.GetGameNewCDNDomainByTeam
  virtual std::string GetGameNewCDNDomainByTeam(int team) { return {}; }
  // AppInfoManager.GetPackageName / GetInstallVersion (the application's own by default).
  virtual std::string GetPackageName();
  virtual std::string GetInstallVersion();
};

class ResourceSdkServices {
 public:
  static IResourceSdkServices& Get();
  static void Install(std::unique_ptr<IResourceSdkServices> services);
  static void Reset();
};

}  // namespace GameFramework
