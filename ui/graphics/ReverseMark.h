#pragma once
// An image drawn only outside the shape of the masks it sits under: an
// inverted mask that cuts a hole (the guide's spotlight). Under no mask, or
// with a mask of its own, it draws like a plain image.

#include "engine/ui/Image.h"

namespace GameFramework {

class ReverseMark : public engine::Image {
 public:
  bool InvertsMask() const override { return true; }
};

}  // namespace GameFramework
