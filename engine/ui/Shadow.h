#pragma once
// Mesh effects on the graphic of the same object: a shadow draws it once more
// in the effect colour, offset by the effect distance, underneath; an outline
// draws four such copies, one per diagonal.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

class Shadow : public Behaviour {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
  // The offsets the copies are drawn at.
  virtual int CopyCount() const { return 1; }
  virtual Vector2 CopyOffset(int) const { return effectDistance; }
};

class Outline : public Shadow {
 public:
  int CopyCount() const override { return 4; }
  Vector2 CopyOffset(int i) const override {
    const Vector2 signs[4] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    return Vector2::Scale(effectDistance, signs[i]);
  }
};

}  // namespace engine
