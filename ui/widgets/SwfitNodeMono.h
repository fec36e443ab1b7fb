#pragma once
// An on/off switch: a knob that slides between two x positions and an image
// that shows in the off state.

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace GameFramework {

class SwfitNodeMono : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imgOff;
  engine::Ref<engine::RectTransform> imgOffNodeRect;
  float closePosX = -56.0f;
  float openPosX = 56.0f;

  void RefreshSwift(bool on, bool tween);
  bool State() const { return state_; }
  void OnDisable() override { KillTween(); }
  void OnDestroy() override { KillTween(); }

 private:
  void KillTween();
  void ShowOff();
  bool state_ = false;
  engine::Tween knobTween_;
};

}  // namespace GameFramework
