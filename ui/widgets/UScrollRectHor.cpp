/*
 * Turns a finished drag into a page index. Drag begin stores the content's x, and drag end
 * compares the release x with it to get the direction, picks an index, tweens there and reports
 * it. With horizontal off, the drag handlers bypass the base class and forward the event.
 */
#include "ui/widgets/UScrollRectHor.h"

#include <cmath>

#include "engine/ui/GraphicTweens.h"
#include "ui/core/GenericMembers.h"
#include "ui/widgets/DragPass.h"

namespace GameFramework {

void UScrollRectHor::SetData(std::function<void(int)> onIndex, engine::GameObject* receiver, float width,
                             float space) {
  onIndexChanged = std::move(onIndex);
  parentReceiver = receiver;
  itemW = width;
  gap = space;
}

void UScrollRectHor::ShowIndex(int index) {
  if (auto* c = content()) c->SetAnchoredPosition({IndexX(index), 0});
}

template <class H>
void UScrollRectHor::Pass(engine::PointerEventData& e) {
  // The result replaces the receiver, so the next event starts from whatever object this one
  // returned.
  if (parentReceiver) parentReceiver = PassToParent<H>(parentReceiver.Get(), e);
}

void UScrollRectHor::OnBeginDrag(engine::PointerEventData& e) {
  if (!horizontal) return Pass<engine::IBeginDragHandler>(e);
  if (auto* c = content()) beginDragX_ = c->anchoredPosition().x;
  ScrollRect::OnBeginDrag(e);
}

void UScrollRectHor::OnDrag(engine::PointerEventData& e) {
  if (!horizontal) return Pass<engine::IDragHandler>(e);
  ScrollRect::OnDrag(e);
}

int UScrollRectHor::SnapIndex(float x, bool movedLeft, int n) const {
  float a = itemW + gap;
  float c = std::fabs(x / a);
  int index = static_cast<int>(c);
  // Leftward drags advance after a quarter item: with width 826 and gap 20, x = -1100 gives index
  // 1 and remainder 254, above 206.5, so 2. Rightward drags keep 1.
  if (movedLeft && std::fabs(std::fmod(x, a)) > 0.25f * itemW) ++index;
  return std::min(index, std::max(0, n - 1));
}

void UScrollRectHor::OnEndDrag(engine::PointerEventData& e) {
  if (!horizontal) return Pass<engine::IEndDragHandler>(e);
  ScrollRect::OnEndDrag(e);
  auto* c = content();
  if (!c) return;
  float x = c->anchoredPosition().x;
  KillTween(snapTween_, false);
  int n = c->childCount();
  float end = itemW * (n - 1) + gap * (n - 1);
  // Past either end no snap tween starts; only the end index is reported.
  if (std::fabs(x) >= end || horizontalNormalizedPosition() >= 1) {
    if (onIndexChanged) onIndexChanged(n - 1);
    return;
  }
  if (x > 0) {
    if (onIndexChanged) onIndexChanged(0);
    return;
  }
  int index = SnapIndex(x, x < beginDragX_, n);
  snapTween_ = engine::TweenAnchorPos(c, {IndexX(index), 0}, 0.2f).SetUpdate(true).SetAutoKill(true);
  if (onIndexChanged) onIndexChanged(index);
}

void UScrollRectHor::OnDisable() {
  // Keeps a running snap from moving the content after disabling.
  KillTween(snapTween_, false);
  ScrollRect::OnDisable();
}

}  // namespace GameFramework
