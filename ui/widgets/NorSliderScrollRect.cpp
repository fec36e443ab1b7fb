/*
 * Turns an engine scroll view into a pager whose pages are numbered from 1. ShowPage sets the
 * current page and target position, then either settles at once through Finish or lets Update ease
 * the content there. While isAutoMoving_ is set, drags are not used for scrolling. InitData has to
 * run first, since Update and the drag handlers check isInited_.
 */
#include "ui/widgets/NorSliderScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "ui/widgets/DragPass.h"

namespace GameFramework {

void NorSliderScrollRect::InitData(int startPage, int count) {
  auto* c = content();
  if (!c) return;
  horizontal = true;
  vertical = false;
  movementType = MovementType::Clamped;
  inertia = false;
  RefreshGetChildPages();
  // Pivot and anchors on the left edge put page 1 at x = 0, which the target formula in ShowPage
  // relies on.
  c->SetPivot({0, 0.5f});
  c->SetAnchors({0, 0.5f}, {0, 0.5f});
  // A count of -1 means one page per child of the content.
  pageCount_ = count == -1 ? c->childCount() : count;
  ShowPage(startPage, false);
  isInited_ = true;
}

void NorSliderScrollRect::RefreshGetChildPages() {
  auto* c = content();
  if (!c) return;
  if (static_cast<int>(pages_.size()) != c->childCount()) pages_.assign(static_cast<size_t>(c->childCount()), nullptr);
  for (int i = 0; i < c->childCount(); ++i) pages_[static_cast<size_t>(i)] = &c->GetChild(i)->gameObject();
}

// Takes the two pages in either order and skips numbers without a child. A move from 2 to 5
// switches on 2, 3, 4 and 5, so the pages passed on the way are visible.
void NorSliderScrollRect::ActivateRange(int from, int to) {
  for (int p = std::min(from, to); p <= std::max(from, to); ++p)
    if (p >= 1 && p <= static_cast<int>(pages_.size()))
      if (auto* go = pages_[static_cast<size_t>(p - 1)].Get()) go->SetActive(true);
}

void NorSliderScrollRect::ShowPage(int page, bool tween) {
  auto* c = content();
  if (page < 1 || page > pageCount_ || !c) return;
  ActivateRange(curPage_, page);
  curPage_ = page;
  // With pages 720 wide and no gap, page 3 gives 720 * (1 - 3) = -1440.
  targetPos_ = {(perPageW + pageGapW) * static_cast<float>(1 - page), c->anchoredPosition().y};
  // Called when the page is chosen, before any easing, and also when a short drag returns to the
  // same page.
  if (onAfterSlide_) onAfterSlide_(page);
  if (tween)
    isAutoMoving_ = true;
  else
    Finish();
}

void NorSliderScrollRect::Finish() {
  isAutoMoving_ = false;
  for (size_t i = 0; i < pages_.size(); ++i)
    if (auto* go = pages_[i].Get()) go->SetActive(static_cast<int>(i) + 1 == curPage_);
  if (auto* c = content()) c->SetAnchoredPosition(targetPos_);
}

void NorSliderScrollRect::Update() {
  if (!isInited_ || !isAutoMoving_) return;
  auto* c = content();
  if (!c) return;
  float rate = autoGotoSpParam > 0 ? autoGotoSpParam : 100;
  engine::Vector2 p = c->anchoredPosition();
  // Each frame covers a share of the remaining way, and the clamp prevents overshooting. At 60
  // frames a second a rate of 10 covers about a sixth, while the default of 100 arrives in one
  // frame.
  p = p + (targetPos_ - p) * std::clamp(engine::Time::DeltaTime() * rate, 0.0f, 1.0f);
  c->SetAnchoredPosition(p);
  if ((targetPos_ - p).magnitude() < 1) Finish();
}

void NorSliderScrollRect::OnPointerDown(engine::PointerEventData& e) {
  PassToReceiver<engine::IPointerDownHandler>(nextEventReceiver.Get(), e);
  // A touch during easing jumps to the target page, so a drag that follows starts from a settled
  // position.
  if (isAutoMoving_) Finish();
}

void NorSliderScrollRect::OnBeginDrag(engine::PointerEventData& e) {
  PassToReceiver<engine::IBeginDragHandler>(nextEventReceiver.Get(), e);
  if (!isInited_) return;
  beginPointerX_ = e.position.x;
  // Leaving here keeps isDragging_ false, so OnEndDrag ignores this drag as well.
  if (isAutoMoving_) return;
  ScrollRect::OnBeginDrag(e);
  isDragging_ = true;
  for (size_t i = 0; i < pages_.size(); ++i)
    if (std::abs(static_cast<int>(i) + 1 - curPage_) < 2)
      if (auto* go = pages_[i].Get()) go->SetActive(true);
  beginNormalizedX_ = horizontalNormalizedPosition();
}

void NorSliderScrollRect::OnDrag(engine::PointerEventData& e) {
  dragDeltaX_ = beginPointerX_ - e.position.x;
  float pos = horizontalNormalizedPosition();
  // dragDeltaX_ is positive when the pointer moves left. Pulling beyond either end passes the
  // event on instead of scrolling.
  if (!isInited_ || isAutoMoving_ || (pos <= 0 && dragDeltaX_ < 0) || (pos >= 1 && dragDeltaX_ > 0)) {
    PassToReceiver<engine::IDragHandler>(nextEventReceiver.Get(), e);
    return;
  }
  if (onStartSlide_) onStartSlide_();
  ScrollRect::OnDrag(e);
}

void NorSliderScrollRect::OnEndDrag(engine::PointerEventData& e) {
  PassToReceiver<engine::IEndDragHandler>(nextEventReceiver.Get(), e);
  if (!isInited_ || isAutoMoving_ || !isDragging_) return;
  isDragging_ = false;
  ScrollRect::OnEndDrag(e);
  float pos = horizontalNormalizedPosition();
  int page = curPage_;
  // The threshold is a share of the whole scroll range, so its length grows with the number of
  // pages.
  if (std::fabs(beginNormalizedX_ - pos) > autoGotoSensivity) page = pos < beginNormalizedX_ ? curPage_ - 1 : curPage_ + 1;
  ShowPage(page, true);
}

}  // namespace GameFramework
