/*
 * Declares a slider whose range, rounding and direction can change while it is in use. Setters for
 * the limits and rounding send the stored value through Set again without notifying, whereas those
 * for direction and rectangles only place the visuals anew. Values from code or from the pointer
 * take the same path through Set.
 */
#pragma once
// A value between min and max shown by a fill and a handle; dragged or
// pressed along its direction.

#include "engine/core/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* r) { fillRect_ = r; UpdateVisuals(); }
  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* r) { handleRect_ = r; UpdateVisuals(); }
  Direction direction() const { return direction_; }
  void SetDirection(Direction d) { direction_ = d; UpdateVisuals(); }
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Listeners are not told when the new limit moves the value: raising min from 0 to 0.5 turns 0.2
  // into 0.5, and lowering it again does not restore 0.2.
  void SetMinValue(float v) { min_ = v; Set(value_, false); }
  void SetMaxValue(float v) { max_ = v; Set(value_, false); }
  bool wholeNumbers() const { return whole_; }
  // Switching this on rounds the stored value, so 2.6 becomes 3; switching it off does not bring
  // the fraction back.
  void SetWholeNumbers(bool on) { whole_ = on; Set(value_, false); }
  float value() const { return value_; }
  // Notifies only if the value differs once clamped and rounded; setting 5 on a slider already at
  // its maximum of 1 is silent.
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  // The fraction may lie outside 0..1, as Set clamps the result: 1.5 on a 0..10 range gives 15,
  // stored as 10.
  void SetNormalizedValue(float v);
  UIEvent<float> onValueChanged;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void OnEnable() override;

  void UpdateVisuals();

 private:
  friend struct UITypeRegistration;
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  // Index into a Vector2: 0 for x, 1 for y.
  int Axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  void UpdateDrag(PointerEventData& e);

  // Either may be unset and is then skipped when drawing; pointer input needs at least one whose
  // parent is a RectTransform.
  Ref<RectTransform> fillRect_, handleRect_;
  Direction direction_ = Direction::LeftToRight;
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace engine
