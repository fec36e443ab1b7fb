#pragma once
// A sprite drawn simple, sliced (nine parts, the borders kept unscaled),
// tiled (repeated at its native size; a sprite with borders is drawn sliced)
// or filled (horizontal, vertical or radial, cut at fillAmount).

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  // Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
  // Radial180 and Radial360: 0 bottom, 1 left, 2 top, 3 right.

  Sprite* sprite() const { return sprite_.Get(); }
  void SetSprite(Sprite* s) {
    sprite_ = s;
    SetLayoutDirty();
  }
  Sprite* overrideSprite() const { return overrideSprite_ ? overrideSprite_.Get() : sprite_.Get(); }
  void SetOverrideSprite(Sprite* s) { overrideSprite_ = s; }
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool on) { fillCenter_ = on; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { fillClockwise_ = on; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  // Pixels of the sprite with alpha below this do not take ray-casts (0: all do).
  float alphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float v) { alphaHitThreshold_ = v; }
  float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
  void SetPixelsPerUnitMultiplier(float v) { ppuMultiplier_ = v > 0.01f ? v : 0.01f; }

  // The sprite's size in canvas units.
  Vector2 NativeSize() const;
  void SetNativeSize() override;
  // Preferred size for layout: the sprite's size (sliced: its borders).
  float preferredWidth() const;
  float preferredHeight() const;

  void Populate(UIDrawContext& ctx) override;
  bool HitTest(Vector2 localPoint) const override;

 private:
  friend struct UITypeRegistration;
  Rect DrawingRect() const;
  void PopulateSliced(UIDrawContext& ctx, int tex, const Rect& r, const Vector4& uv);
  void PopulateFilled(UIDrawContext& ctx, int tex, const Rect& r, const Vector4& uv);
  void PopulateTiled(UIDrawContext& ctx, int tex, const Rect& r, const Vector4& uv);

  Ref<Sprite> sprite_;
  Ref<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  float alphaHitThreshold_ = 0;
  float ppuMultiplier_ = 1;
};

// A texture drawn over the rectangle, with a sub-rectangle of it as uvRect.
class RawImage : public Graphic {
 public:
  Texture2D* texture() const { return texture_.Get(); }
  void SetTexture(Texture2D* t) { texture_ = t; }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }
  void SetNativeSize() override;
  void Populate(UIDrawContext& ctx) override;

 private:
  friend struct UITypeRegistration;
  Ref<Texture2D> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
