#pragma once
// What the game needs of the SDK core and platform bridge: starting the SDK,
// the start-game callback, the installed version and the channel.

#include <functional>
#include <string>
#include <utility>

#include "framework/services/Seam.h"

namespace Tolvane {

class ISdkCoreServices {
 public:
  virtual ~ISdkCoreServices() = default;
  virtual void InitSDK() = 0;                                                        // ZanthSDKManager.InitSDK
  virtual void AdddStartGameAction(std::function<void(const std::string&)> callback) = 0;
  virtual bool IsInstallVersion() = 0;                                               // AppInfoManager
  virtual std::pair<int, int> GetAppChannel_Override() = 0;                          // (kind, child number)
  // AppInfoManager's channel and version, for the A/B-test channel choice.
  virtual int GetAppChannelId() = 0;
  virtual void SetAppChannelId(int channelId) = 0;
  virtual std::string GetVersionName() = 0;
};

GameFramework::Seam<ISdkCoreServices>& SdkCoreServices();

}  // namespace Tolvane
