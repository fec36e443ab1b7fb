#pragma once
// The rewarded-video button of a layout while the ads owner is not installed:
// a plain button that keeps the layout's video fields. The ads owner registers
// its own button under the same type name.

#include "engine/ui/Button.h"

namespace GameFramework {

class NoVideoBtn : public engine::Button {
 public:
  int videoID = 0;
  bool AutoCallBtnShow = true;
};

}  // namespace GameFramework
