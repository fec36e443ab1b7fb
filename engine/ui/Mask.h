#pragma once
// Clips what is drawn below it, and ray-casts too, to the rectangle of the
// graphic on its object (hidden when showMaskGraphic is off). Clipping is by
// the screen-aligned box of the rectangle.

#include "engine/core/Behaviour.h"
// The other clipping and ray-cast parts, for code that reaches them through here.
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

class Mask : public Behaviour {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

 private:
  friend struct UITypeRegistration;
  bool showMaskGraphic_ = true;
};

}  // namespace engine
