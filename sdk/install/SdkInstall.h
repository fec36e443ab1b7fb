#pragma once
// Puts the SDK on the start-up road: the start-up and framework seams of the
// SDK answer with the real SDK from here on. The host calls it once, after
// the start-up road is installed and before the first scene loads.

namespace ZanthSDK {

class SdkInstall {
 public:
  static void Install();
};

}  // namespace ZanthSDK
