#pragma once
// Puts the SDK's service components (reports, ads, user services) on the
// SDK object and answers the game's report and ad seams with them.

namespace ZanthSDK {

class SdkServicesInstall {
 public:
  static void Install();
};

}  // namespace ZanthSDK
