#include "ui/widgets/UIDragEventPass.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/DragPass.h"
#include "ui/widgets/UScrollRect.h"

namespace GameFramework {

UIDragEventPass* UIDragEventPass::MakeVerticalList(engine::GameObject* view, engine::RectTransform* content) {
  if (!view) return nullptr;
  if (auto* pass = view->GetComponent<UIDragEventPass>()) return pass;
  // The view's own picture takes the pointer, so drags between the rows reach it.
  if (auto* img = view->GetComponent<engine::Image>()) img->SetRaycastTarget(true);
  auto* pass = view->AddComponent<UIDragEventPass>();
  if (!view->GetComponent<engine::ScrollRect>()) {
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    scroll->SetViewport(dynamic_cast<engine::RectTransform*>(&view->transform()));
    scroll->SetContent(content);
  }
  return pass;
}

void UIDragEventPass::Find() {
  if (looked_) return;
  looked_ = true;
  list_ = gameObject().GetComponent<UScrollRect>();
  scroll_ = gameObject().GetComponent<engine::ScrollRect>();
}

template <class H>
void UIDragEventPass::Pass(engine::PointerEventData& e) {
  if (!parentScroll || dragDir_ == m_direction) return;
  isPassing_ = true;
  parentScroll = PassToParent<H>(parentScroll.Get(), e);
}

void UIDragEventPass::SetVertical(bool on) {
  Find();
  if (auto* l = list_.Get()) l->vertical = on;
  if (auto* s = scroll_.Get()) s->vertical = on;
}

void UIDragEventPass::OnBeginDrag(engine::PointerEventData& e) {
  if (!parentScroll) return;
  float dx = std::fabs(e.delta.x), dy = std::fabs(e.delta.y);
  bool vertical = m_direction == Direction::Vertical ? dx <= dy : dx < dy;  // a tie stays with the list
  dragDir_ = vertical ? Direction::Vertical : Direction::Horizontal;
  Pass<engine::IBeginDragHandler>(e);
}

void UIDragEventPass::OnDrag(engine::PointerEventData& e) {
  if (isPassing_) SetVertical(false);
  Pass<engine::IDragHandler>(e);
}

void UIDragEventPass::OnEndDrag(engine::PointerEventData& e) {
  Pass<engine::IEndDragHandler>(e);
  isPassing_ = false;
  SetVertical(true);
}

}  // namespace GameFramework
