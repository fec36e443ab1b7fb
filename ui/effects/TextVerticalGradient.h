#pragma once
// Vertical colour gradients over text: two colours across the whole text
// (through their midpoint at an adjustable height), or four colours at fixed
// heights of every glyph, cut into five bands.

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace GameFramework {

class TextVerticalGradientTwoColor : public engine::BaseMeshEffect {
 public:
  engine::Color32 topColor{255, 255, 255, 255};
  engine::Color32 bottomColor{0, 0, 0, 255};
  float center = 0.5f;  // height fraction from the bottom where the midpoint falls

  void ModifyMesh(engine::VertexHelper& vh) override;
  // Channel-wise a + (b - a) * s, s clamped to [0, 1], truncated.
  static engine::Color32 Blend(engine::Color32 a, engine::Color32 b, float s);
};

class TextVerticalGradientThreeColor : public engine::BaseMeshEffect {
 public:
  engine::Color colorTop{1, 0, 0, 1};        // at 0.85 of the glyph's height
  engine::Color colorCenterTop{1, 0, 0, 1};  // at 0.5
  engine::Color colorCenter{0, 0, 1, 1};     // at 0.3
  engine::Color colorBottomTop{1, 0, 0, 1};  // at 0.1

  void ModifyMesh(engine::VertexHelper& vh) override;
  static engine::Color32 Multiply(engine::Color32 a, engine::Color32 b);
};

}  // namespace GameFramework
