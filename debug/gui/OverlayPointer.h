#pragma once
// The pointer as the overlay's windows read it: the whole of it, also where
// it lies over the overlay and is kept from the game. A press starts where a
// single touch began or the left button went down (the touch on a phone, the
// mouse elsewhere); its drag is how far it has moved since, while held.

#include "engine/core/Vector2.h"

namespace GameFramework {

class OverlayPointer {
 public:
  // Notes a press that starts in this frame.
  void TakePress();
  // The current position minus the press position while held, else zero.
  engine::Vector2 Drag() const;
  // Screen space (y up) into the overlay's unscaled GUI units (y down).
  static engine::Vector2 ToGui(engine::Vector2 screen, float scale);

  engine::Vector2 downPos{0, 0};
};

}  // namespace GameFramework
