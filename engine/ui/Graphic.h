#pragma once
// Base of everything a canvas draws: a colour, an optional material, a
// ray-cast target switch, and the quads or text runs it adds to the draw list.

#include <unordered_map>

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector4.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;

// What a graphic draws with: the list, its world matrix, the clip of the masks
// above it and the alpha of the canvas groups above it.
struct UIDrawContext {
  DrawList& list;
  Matrix4x4 world;
  DrawClip clip;
  float alpha = 1;
  int material = -1;
  int sourceId = 0;
  std::unordered_map<const Object*, int>* textureCache = nullptr;
  // Shadows and outlines draw the graphic again in one colour.
  bool overrideColor = false;
  Color effectColor;
  bool useGraphicAlpha = true;

  // The colour to draw a part of the graphic with (effects replace it).
  Color Resolve(Color c) const {
    if (!overrideColor) return c;
    return Color(effectColor.r, effectColor.g, effectColor.b, useGraphicAlpha ? effectColor.a * c.a : effectColor.a);
  }

  // A quad from local corners (bottom-left, top-left, top-right, bottom-right)
  // and texture coordinates (v up).
  void AddQuad(const Vector2 (&pos)[4], const Vector2 (&uv)[4], Color color, int texture);
  void AddRect(const Rect& local, const Rect& uv, Color color, int texture);
  int Texture(const Texture2D* texture);
  Vector2 ToScreen(Vector2 local) const;
};

DrawColor ToDrawColor(Color c, float alpha = 1);
// The draw form of a material: shader, properties and the tint it stands for
// (grey for shaders named like "Gray"/"Grey", light for "Light"/"Bright",
// flash for "Flash").
DrawMaterial ToDrawMaterial(const Material& m);

class Graphic : public Behaviour, public IRectTransformListener {
 public:
  Color color() const { return color_; }
  void SetColor(Color c);
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  // Shrinks (positive) or grows the area that takes ray-casts: left, bottom, right, top.
  Vector4 raycastPadding() const { return raycastPadding_; }
  void SetRaycastPadding(Vector4 p) { raycastPadding_ = p; }
  bool maskable() const { return maskable_; }
  void SetMaskable(bool on) { maskable_ = on; }

  Material* material() const { return material_.Get(); }
  void SetMaterial(Material* m) { material_ = m; }

  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
  Canvas* canvas() const;
  // Position in the drawing order of the last frame; -1 when not drawn.
  int depth() const { return depth_; }

  // The tint of a colour cross-fade (kept apart from color, as selectables
  // tint without changing the colour game code reads).
  Color tint() const { return tint_; }
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  // Advances a running cross-fade (the UI system calls this each frame).
  void StepCrossFade(float dt, float unscaledDt);

  // Adds what this graphic draws.
  virtual void Populate(UIDrawContext& ctx) = 0;
  // True when a screen point (inside the rectangle) hits this graphic; images
  // with an alpha threshold look at the sprite's pixel.
  virtual bool HitTest(Vector2 localPoint) const;
  // Drawn only outside the masks above it (an inverted mask).
  virtual bool InvertsMask() const { return false; }
  bool ContainsScreenPoint(Vector2 screen, const Matrix4x4& worldToLocal) const;

  virtual void SetAllDirty() { SetLayoutDirty(); }
  virtual void SetVerticesDirty() {}
  virtual void SetMaterialDirty() {}
  void SetLayoutDirty();
  virtual void SetNativeSize() {}

  void OnRectTransformDimensionsChange() override {}

 protected:
  void OnAttached() override;
  void OnEnable() override { SetLayoutDirty(); }
  void OnDisable() override { SetLayoutDirty(); }

 private:
  friend struct UITypeRegistration;
  friend class UISystem;
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
  bool maskable_ = true;
  Vector4 raycastPadding_{};
  Ref<Material> material_;
  int depth_ = -1;
  struct Fade {
    bool active = false;
    Color from, to;
    float duration = 0, elapsed = 0;
    bool unscaled = false;
  } fade_;
};

}  // namespace engine
