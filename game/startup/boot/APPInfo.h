#pragma once
// Release settings of this build and the engine's run-on-load hook that fixes
// them, starts the SDK and creates the pause arbiter before the first scene.

#include "framework/settings/AppSetting.h"

#ifndef TOLVANE_RELEASE_AB
#define TOLVANE_RELEASE_AB 1
#endif

namespace GameFramework {

class APPInfo {
 public:
  static constexpr EReleasePlatform releasePlatform = EReleasePlatform::RPGoogle;
  // The bundles and lists this build packs are enciphered (the packer's
  // release mode); the boot reads them as such.
  static constexpr bool releaseAB = TOLVANE_RELEASE_AB != 0;

  // Once per process, before the first scene loads.
  static void InitializeApp();
  static void SetReleaseSettings();
};

}  // namespace GameFramework
