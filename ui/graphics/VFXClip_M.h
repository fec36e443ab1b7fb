#pragma once
// Keeps a clip area in world space equal to its own rectangle, cut by the
// area of an enclosing VFXClip_M, and writes it into materials whose drawing
// discards what lies outside ("_IsClip" 1, "_Area" xMin, yMin, xMax, yMax).
// It follows its rectangle as it moves or resizes. VFXClip is the one-shot
// form that takes its area from the enclosing mask at start.

#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector4.h"
#include "engine/core/RectTransform.h"

namespace GameFramework {

class VFXClip_M : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Material>> needMaskMaterials;

  void RefreshMask();
  void RefreshMask(engine::Material* material);
  // The own area cut by the outer one (both xMin, yMin, xMax, yMax).
  static engine::Vector4 Intersect(engine::Vector4 own, engine::Vector4 outer);

  engine::Vector4 clipArea() const { return clipArea_; }
  engine::Vector4 outerArea() const { return outerArea_; }
  void SetOuterArea(engine::Vector4 a) { outerArea_ = a; }
  float canvasScale = 1;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  engine::RectTransform* Rect() const { return dynamic_cast<engine::RectTransform*>(&transform()); }
  std::vector<engine::Ref<VFXClip_M>> vFXClip_Ms_;
  engine::Vector4 clipArea_, outerArea_;
  engine::Vector3 lastCentre_;
  engine::Vector2 lastSize_;
  bool refreshed_ = false;
};

class VFXClip : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Material>> materials;
  float canvasScale = 1;
  void Start() override;
  void RefreshMask(engine::RectTransform* rect, bool collectParticles);
  engine::Vector4 clipArea() const { return clipArea_; }

 private:
  engine::Vector4 clipArea_;
};

}  // namespace GameFramework
