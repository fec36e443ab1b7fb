/*
 * Finds the alternative SDK through Existing(), so that asking for a route does not create the
 * root object.
 */
#include "sdk/core/root/SdkRoute.h"

#include "sdk/core/root/ZanthSDKManager.h"

namespace ZanthSDK {

ISDK* SdkRoute::Alternative() {
  if (Ignored() || !GameFramework::AppSetting::IsXYXNativeMode()) return nullptr;
  ZanthSDKManager* root = ZanthSDKManager::Existing();
  return root ? root->OtherPlatformSdk() : nullptr;
}

}  // namespace ZanthSDK
