#pragma once
// A viewport over larger content, dragged or scrolled: unrestricted, elastic
// (springs back past the edges within `elasticity` seconds) or clamped, with
// inertia after release, normalised position and a value-changed event.

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  // The visible area; the scroll rect's own rectangle when none is set.
  RectTransform* viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* v) { viewport_ = v; }
  bool horizontal = true;
  bool vertical = true;
  // A drag mostly along the axis this view does not scroll goes to the drag
  // handler around it, so a list inside a pager still turns the pager.
  bool passCrossDragsToParent = false;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  Scrollbar* horizontalScrollbar() const { return hBar_.Get(); }
  void SetHorizontalScrollbar(Scrollbar* s);
  Scrollbar* verticalScrollbar() const { return vBar_.Get(); }
  void SetVerticalScrollbar(Scrollbar* s);
  UIEvent<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
  }
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  // Hands a drag across this view's one axis to the parent's drag handler.
  bool HandCrossDragToParent(PointerEventData& e);
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

  // How far content dragged past an edge by overStretch moves (rubber band).
  static float RubberDelta(float overStretch, float viewSize);

 private:
  friend struct UITypeRegistration;
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  RectTransform* ViewRect() const;
  void UpdateBounds();
  Bounds ContentBoundsInView() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 p);
  void SetNormalizedPosition(float v, int axis);
  float NormalizedPosition(int axis) const;
  void UpdateScrollbars();

  Ref<RectTransform> content_, viewport_;
  Ref<Scrollbar> hBar_, vBar_;
  int hBarListener_ = 0, vBarListener_ = 0;
  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStart_, contentStart_;
  Bounds view_{}, contentBounds_{};
  Vector2 prevPosition_;
  Bounds prevView_{}, prevContent_{};
  bool hasPrev_ = false;
};

// Mathf-style critically damped spring toward a target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace engine
