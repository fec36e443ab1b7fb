#pragma once
// Prepares a graphic's mesh for the outline material: every triangle grows
// outward by the outline width and carries its glyph's texture box (uv1 the
// lower corner, uv2 the upper) for the material that draws the outline. Sits
// beside a standard outline effect, whose colour it takes.

#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace GameFramework {

class OutlineScript : public engine::BaseMeshEffect {
 public:
  static constexpr const char* kShader = "Unlit/OutlineShader";

  engine::Color OutlineColor{1, 1, 1, 1};
  float OutlineWidth() const { return width_; }
  void SetOutlineWidth(float w) { width_ = w; }

  void Start() override;
  void ModifyMesh(engine::VertexHelper& vh) override;
  // The pass runs on every mesh build, the component enabled or not.
  bool ModifiesWhenInactive() const override { return true; }

  // The pass over a triangle stream, in place (three vertices at a time).
  static void GrowTriangles(std::vector<engine::UIVertex>& stream, float width);

 private:
  float width_ = 4;
};

}  // namespace GameFramework
