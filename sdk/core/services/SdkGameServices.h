#pragma once
// What the SDK root needs of the game's ad side: the video-button table is
// read again after every SDK start.

#include "framework/services/Seam.h"

namespace ZanthSDK {

class ISdkGameServices {
 public:
  virtual ~ISdkGameServices() = default;
  virtual void ResetVideoBtnTable() = 0;
};

GameFramework::Seam<ISdkGameServices>& SdkGameServices();

}  // namespace ZanthSDK
