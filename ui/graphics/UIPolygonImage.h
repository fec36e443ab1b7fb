#pragma once
// An invisible touch area of any polygonal shape: draws nothing and takes a
// pointer only inside the 2D polygon collider on its object. Without a
// collider it takes no pointer at all.

#include "engine/ui/Image.h"
#include "engine/ui/PolygonCollider2D.h"

namespace GameFramework {

class UIPolygonImage : public engine::Image {
 public:
  void Populate(engine::UIDrawContext&) override {}
  bool HitTest(engine::Vector2 local) const override {
    if (!polygonCollider_) polygonCollider_ = gameObject().GetComponent<engine::PolygonCollider2D>();
    auto* c = polygonCollider_.Get();
    if (!c) return false;
    engine::Vector3 world = transform().TransformPoint({local.x, local.y, 0});
    return c->OverlapPoint({world.x, world.y});
  }

 private:
  mutable engine::Ref<engine::PolygonCollider2D> polygonCollider_;
};

}  // namespace GameFramework
