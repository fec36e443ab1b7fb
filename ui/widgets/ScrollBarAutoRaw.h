#pragma once
// A vertical scroll-bar handle dragged along its parent track: it reports its
// place as a fraction 0 ... 1 to a scroll area and follows the area's
// fraction while it is not held.

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventInterfaces.h"

namespace GameFramework {

enum class SliderDirection { BottomToTop = 2, TopToBottom = 3 };

class ScrollBarAutoRaw;

class IScrollBarCtrl {
 public:
  virtual ~IScrollBarCtrl() = default;
  virtual ScrollBarAutoRaw* scrollBar() const = 0;
  virtual void SetScrollBar(ScrollBarAutoRaw* bar) = 0;
  virtual void SetContentValue(float fraction) = 0;
  virtual void SetScrollBarValue() = 0;
};

class ScrollBarAutoRaw : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IPointerExitHandler {
 public:
  SliderDirection direction = SliderDirection::TopToBottom;
  float barLength = 100;
  engine::Ref<engine::GameObject> objScrollRect;

  void SetValue(float fraction);
  void SetRectInspectorByDirection();
  float travel() const { return travel_; }
  bool isFollow() const { return isFollow_; }

  void OnEnable() override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 private:
  engine::RectTransform* Rect() const { return dynamic_cast<engine::RectTransform*>(&transform()); }
  engine::RectTransform* ParentRect() const { return dynamic_cast<engine::RectTransform*>(transform().parent()); }
  IScrollBarCtrl* scrollBarCtrl_ = nullptr;
  float travel_ = 0;
  bool isFollow_ = true;
  engine::Vector2 last_;
};

}  // namespace GameFramework
