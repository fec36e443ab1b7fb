#pragma once
// A 2D sprite on an object of the world or of a canvas: drawn at the sprite's
// native size about its pivot, in the object's transform, through the main
// camera (a sprite of 100 pixels per unit is one world unit wide); without a
// main camera world space is the screen's pixels, as for overlay canvases. It
// sorts with the canvases by sorting layer and order; on a tie it lies above them.

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {

struct UIDrawContext;

class SpriteRenderer : public Behaviour {
 public:
  Sprite* sprite() const { return sprite_.Get(); }
  void SetSprite(Sprite* s) { sprite_ = s; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void SetFlipX(bool on) { flipX_ = on; }
  void SetFlipY(bool on) { flipY_ = on; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string n) { sortingLayerName_ = std::move(n); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The quad in local space, in pixels at 100 per unit, the pivot at the
  // origin (empty without a sprite).
  Rect LocalBounds() const;
  // Adds the quad to a draw list; ctx.world is the object's local-to-world.
  void Populate(UIDrawContext& ctx) const;

  void OnEnable() override;
  void OnDisable() override;

  static constexpr float kPixelsPerUnit = 100;

 private:
  friend struct UITypeRegistration;
  Ref<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false, flipY_ = false;
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
};

}  // namespace engine
