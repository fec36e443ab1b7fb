#include "game/startup/boot/APPInfo.h"

#include "framework/CLog.h"
#include "framework/GameFrameWorkMono.h"
#include "game/foundation/services/SdkCoreServices.h"

namespace GameFramework {

void APPInfo::InitializeApp() {
  CLog::FrameworkLog("InitAppInfo");
  SetReleaseSettings();
  Tolvane::SdkCoreServices()->InitSDK();
  GameFrameWorkMono::Init();
}

void APPInfo::SetReleaseSettings() {
  AppSetting::SetEPlatformType(releasePlatform);
  AppSetting::SetIsReleaseAB(releaseAB);
  if (releaseAB) CLog::FrameworkLog("IsReleaseAB");
}

}  // namespace GameFramework
