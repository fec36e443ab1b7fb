/*
 * Settles platform and bundle mode first, then starts the SDK and the framework's mono object, so
 * both start with the settings already in place.
 */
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
  // A tester may run the build as another platform's release (its flows and switches).
  const EReleasePlatform chosen = AppSetting::ReleasePlatformChoice();
  // None means that no platform was chosen, and the build's own releasePlatform applies; any other
  // value overrides it and is logged below.
  AppSetting::SetEPlatformType(chosen == EReleasePlatform::None ? releasePlatform : chosen);
  if (chosen != EReleasePlatform::None)
    CLog::FrameworkLog("release platform chosen at start: " + std::to_string(static_cast<int>(chosen)));
  AppSetting::SetIsReleaseAB(releaseAB);
  if (releaseAB) CLog::FrameworkLog("IsReleaseAB");
}

}  // namespace GameFramework
