#pragma once
// Clips what is drawn below it, and ray-casts too, to its own rectangle less
// the padding (by the screen-aligned box of the rectangle).

#include "engine/core/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {
 public:
  // Inset of the clip area from the rectangle: left, bottom, right, top.
  float paddingLeft = 0, paddingBottom = 0, paddingRight = 0, paddingTop = 0;
};

}  // namespace engine
