#include "ui/widgets/ScrollBarAutoRaw.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/ui/PointerEventData.h"

namespace GameFramework {

void ScrollBarAutoRaw::OnEnable() {
  isFollow_ = true;
  auto* track = ParentRect();
  travel_ = (track ? track->rect().height : 0) - barLength;
  scrollBarCtrl_ = nullptr;
  if (auto* go = objScrollRect.Get())
    for (int i = 0; i < go->ComponentCount() && !scrollBarCtrl_; ++i)
      scrollBarCtrl_ = dynamic_cast<IScrollBarCtrl*>(go->ComponentAt(i));
  if (scrollBarCtrl_)
    scrollBarCtrl_->SetScrollBar(this);
  else
    engine::Debug::LogError("Error:滑动区域必须有继承接口IScrollBarCtrl的组件！！！");
}

void ScrollBarAutoRaw::SetValue(float fraction) {
  if (!isFollow_ || !Rect()) return;
  float d = std::clamp(travel_ * fraction, 0.0f, std::max(0.0f, travel_));
  Rect()->SetAnchoredPosition({0, direction == SliderDirection::TopToBottom ? -d : d});
}

void ScrollBarAutoRaw::SetRectInspectorByDirection() {
  auto* rt = Rect();
  auto* track = ParentRect();
  if (!rt) return;
  engine::Vector2 a = direction == SliderDirection::TopToBottom ? engine::Vector2{0.5f, 1} : engine::Vector2{0.5f, 0};
  rt->SetAnchors(a, a);
  rt->SetPivot(a);
  rt->SetSizeDelta({track ? track->rect().width : rt->rect().width, barLength});
  rt->SetAnchoredPosition({0, 0});
}

void ScrollBarAutoRaw::OnBeginDrag(engine::PointerEventData& e) {
  isFollow_ = false;
  last_ = e.position;
}

void ScrollBarAutoRaw::OnDrag(engine::PointerEventData& e) {
  engine::Vector2 delta = e.position - last_;
  if (!(std::fabs(delta.x) < std::fabs(delta.y)) || !Rect()) return;
  float y = Rect()->anchoredPosition().y + delta.y;
  float t = std::max(0.0f, travel_);
  y = direction == SliderDirection::TopToBottom ? std::clamp(y, -t, 0.0f) : std::clamp(y, 0.0f, t);
  Rect()->SetAnchoredPosition({0, y});
  if (scrollBarCtrl_)
    scrollBarCtrl_->SetContentValue(t > 0 ? std::fabs(y) / t : 0);
  else
    engine::Debug::LogError("Error：滑动控制区域为空！！！");
  last_ = e.position;
}

void ScrollBarAutoRaw::OnPointerExit(engine::PointerEventData&) { isFollow_ = true; }

}  // namespace GameFramework
