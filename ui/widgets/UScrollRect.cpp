#include "ui/widgets/UScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerEventData.h"

namespace GameFramework {

// --- ChildItem ---

engine::Vector2 ChildItem::Position() const {
  auto* rt = RectTrans();
  return rt ? rt->anchoredPosition() : engine::Vector2{};
}

void ChildItem::SetTargetPos(engine::Vector2 pos, bool smooth) {
  targetPos = pos;
  if (!smooth && RectTrans()) ForceToTarget();
}

void ChildItem::ForceToTarget() {
  if (!isFixedX && item) targetPos.x = item->GetItemPosX();
  if (auto* rt = RectTrans()) rt->SetAnchoredPosition(targetPos);
}

bool ChildItem::UpdatePos(float rate) {
  auto* rt = RectTrans();
  if (!rt) return false;
  engine::Vector2 pos = rt->anchoredPosition();
  float t = std::clamp(engine::Time::DeltaTime() * rate, 0.0f, 1.0f);
  pos = pos + (targetPos - pos) * t;
  if (!isFixedX) targetPos.x = item->GetItemPosX();
  pos.x = targetPos.x;
  if (std::fabs(pos.y - targetPos.y) <= 1) {
    rt->SetAnchoredPosition(targetPos);
    return true;
  }
  rt->SetAnchoredPosition(pos);
  return false;
}

// --- setup ---

void UScrollRect::InitData(int childCount, int targetIndex, float targetPosY, int firstIndex, int lastIndex,
                           EdgeAction onEdgeChanged) {
  topBoundY_ = topHideItemPosY - perItemH;
  downBoundY_ = downHideItemPosY + perItemH;
  childItems_.assign(static_cast<size_t>(std::max(0, childCount)), ChildItem());
  basePositions_.assign(childItems_.size(), engine::Vector2{});
  curTarShowIndex_ = targetIndex;
  gotoTargetPosY_ = targetPosY;
  firstIndex_ = firstIndex;
  lastIndex_ = lastIndex;
  onEdgeChanged_ = std::move(onEdgeChanged);
}

void UScrollRect::InitChildRect(IUScrollRectItem* item, int slot) {
  if (slot < 0 || slot >= static_cast<int>(childItems_.size()) || !item) return;
  ChildItem& c = childItems_[static_cast<size_t>(slot)];
  c.item = item;
  c.isFixedX = IsFixedItemX();
  if (auto* rt = item->RectTrans()) {
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
  }
  c.SetTargetPos(GetItemInitPos(item->ShowIndex()), false);
  basePositions_[static_cast<size_t>(slot)] = c.Position();
}

void UScrollRect::StartRun() {
  Measure();
  ReportEdges();
  isStartBoundBack_ = false;
  isAutoGoto_ = false;
  isStartRun_ = true;
}

bool UScrollRect::SetStartGoto(int index, float targetY, float speed, std::function<void()> onOver) {
  if (!CanScroll()) return false;
  autoMoveSpParam = speed;
  curTarShowIndex_ = index;
  gotoTargetPosY_ = targetY;
  onGotoOver_ = std::move(onOver);
  isAutoGoto_ = true;
  isHold_ = false;
  return true;
}

void UScrollRect::ForceStopAutoGoto() {
  isAutoGoto_ = false;
  if (onGotoOver_) onGotoOver_();
}

void UScrollRect::DisableScroll() {
  isStartRun_ = false;
  isStartBoundBack_ = false;
  isAutoGoto_ = false;
  isMoving_ = false;
  childItems_.clear();
  basePositions_.clear();
}

engine::Vector2 UScrollRect::GetItemInitPos(int index) const {
  return {0, gotoTargetPosY_ + static_cast<float>(index - curTarShowIndex_) * step() * Sign()};
}

float UScrollRect::DragDeadZone() {
  return 10.0f * static_cast<float>(std::min(engine::Screen::height() / 1920, engine::Screen::width() / 1080));
}

// --- measuring ---

bool UScrollRect::CanScroll() {
  if (!isStartRun_ || isStartBoundBack_ || isAutoGoto_) return false;
  isStartBoundBack_ = false;
  isMoving_ = false;
  Measure();
  return true;
}

void UScrollRect::Measure() {
  bool first = true;
  for (size_t k = 0; k < childItems_.size(); ++k) {
    ChildItem& c = childItems_[k];
    if (!c.RectTrans()) continue;
    engine::Vector2 p = c.Position();
    int index = c.ShowIndex();
    if (first || p.y > topPos_.y) topPos_ = p;
    if (first || p.y < downPos_.y) downPos_ = p;
    if (first || index > maxShowIndex_) maxShowIndex_ = index;
    if (first || index < minShowIndex_) minShowIndex_ = index;
    first = false;
    basePositions_[k] = p;
  }
}

ChildItem* UScrollRect::TopEnd() {
  int want = indexSortType == IndexSortType::BigToSmall ? lastIndex_ : firstIndex_;
  for (auto& c : childItems_)
    if (c.RectTrans() && c.ShowIndex() == want) return &c;
  return nullptr;
}

ChildItem* UScrollRect::BottomEnd() {
  int want = indexSortType == IndexSortType::BigToSmall ? firstIndex_ : lastIndex_;
  for (auto& c : childItems_)
    if (c.RectTrans() && c.ShowIndex() == want) return &c;
  return nullptr;
}

void UScrollRect::ReportEdges() {
  if (childItems_.empty()) return;
  auto outside = [&](int index) {
    return (legMinIndex != -1 && index < legMinIndex) || (legMaxIndex != -1 && index > legMaxIndex);
  };
  ChildItem* lo = &childItems_[0];
  ChildItem* hi = &childItems_[0];
  for (auto& c : childItems_) {
    if (!c.item || outside(c.ShowIndex())) continue;
    if ((legMinIndex != -1 && lo->ShowIndex() < legMinIndex) || c.ShowIndex() < lo->ShowIndex()) lo = &c;
    if ((legMaxIndex != -1 && hi->ShowIndex() > legMaxIndex) || c.ShowIndex() > hi->ShowIndex()) hi = &c;
  }
  edges_ = {lo->item, hi->item};
  if (onEdgeChanged_) onEdgeChanged_(edges_);
}

// --- moving ---

void UScrollRect::Hold() {
  isStartBoundBack_ = false;
  isHold_ = true;
  isMoving_ = false;
  Measure();
  isAutoGoto_ = false;
  if (onGotoOver_) onGotoOver_();
}

void UScrollRect::RecycleChildren(bool down) {
  for (size_t k = 0; k < childItems_.size(); ++k) {
    ChildItem& c = childItems_[k];
    engine::RectTransform* rt = c.RectTrans();
    if (!rt) continue;
    float y = c.Position().y;
    if (down ? y < topHideItemPosY : y > downHideItemPosY) continue;
    bool higher = (indexSortType == IndexSortType::BigToSmall) != down;
    int boundary = higher ? maxShowIndex_ : minShowIndex_;
    int index = higher ? maxShowIndex_ + 1 : minShowIndex_ - 1;
    bool valid = higher ? (legMaxIndex == -1 || legMaxIndex >= index) : (legMinIndex == -1 || index >= legMinIndex);
    c.RefreshShowIndex(index);
    (higher ? maxShowIndex_ : minShowIndex_) = index;
    rt->gameObject().SetActive(valid);
    engine::Vector2 pos = PlaceRecycledChild(down, rt, index, boundary);
    c.targetPos = pos;
    rt->SetAnchoredPosition(pos);
    basePositions_[k] = pos;
    (down ? downPos_ : topPos_) = pos;
  }
}

engine::Vector2 UScrollRect::PlaceRecycledChild(bool down, engine::RectTransform* rt, int, int) {
  float x = rt->anchoredPosition().x;
  return down ? engine::Vector2{x, downPos_.y - step()} : engine::Vector2{x, topPos_.y + step()};
}

void UScrollRect::Move(bool smooth) {
  if (std::fabs(moveDis_) < 0.1f) {
    moveDis_ = 0;
    return;
  }
  Measure();
  RecycleChildren(moveDis_ > 0);
  bool reached = false;
  bool tight = !isOpenBound || isStartBoundBack_;
  if (moveDis_ < 0) {
    if (ChildItem* top = TopEnd()) {
      size_t k = static_cast<size_t>(top - childItems_.data());
      float limit = tight ? topBoundY_ : downBoundY_;
      moveDis_ = std::max(moveDis_, limit - basePositions_[k].y);
      reached = top->Position().y <= topBoundY_;
    }
  } else {
    if (ChildItem* bottom = BottomEnd()) {
      size_t k = static_cast<size_t>(bottom - childItems_.data());
      float limit = tight ? downBoundY_ : topBoundY_;
      moveDis_ = std::min(moveDis_, limit - basePositions_[k].y);
      reached = bottom->Position().y >= downBoundY_;
    }
  }
  if (reached) {
    if (!isOpenBound) {
      moveDis_ = 0;
      return;
    }
    overDamp_ = std::min(scrollSlideOverD, overDamp_ + engine::Time::DeltaTime() * scrollSlideOverD);
    moveDis_ *= 1 - overDamp_;
  } else {
    overDamp_ = 0;
  }
  for (size_t k = 0; k < childItems_.size(); ++k)
    childItems_[k].SetTargetPos(basePositions_[k] + engine::Vector2{0, moveDis_}, smooth);
  Measure();
  ReportEdges();
}

void UScrollRect::Release() {
  if (std::fabs(moveDis_) < 0.1f) {
    moveDis_ = 0;
    return;
  }
  if (TrySpringBack()) return;
  if (!isOpenInertia) return;
  moveDis_ = step() * scrollSlideInMoveP * moveSign_;
  if (moveSign_ < 0) {
    if (ChildItem* top = TopEnd()) moveDis_ = std::max(moveDis_, topBoundY_ - top->Position().y);
  } else {
    if (ChildItem* bottom = BottomEnd()) moveDis_ = std::min(moveDis_, downBoundY_ - bottom->Position().y);
  }
  isMoving_ = true;
  Move(true);
}

bool UScrollRect::TrySpringBack() {
  if (!isOpenBound || isStartBoundBack_) return false;
  float goal = 0, sign = 0;
  ChildItem* end = nullptr;
  if (ChildItem* top = TopEnd(); top && top->Position().y < topBoundY_) {
    goal = topBoundY_;
    sign = 1;
    end = top;
  } else if (ChildItem* bottom = BottomEnd(); bottom && bottom->Position().y > downBoundY_) {
    goal = downBoundY_;
    sign = -1;
    end = bottom;
  }
  if (!end) return false;
  isStartBoundBack_ = false;
  isMoving_ = false;
  Measure();
  isMoving_ = true;
  isStartBoundBack_ = true;
  targetPosY_ = goal;
  moveSign_ = sign;
  moveDis_ = std::fabs(goal - end->Position().y) * sign;
  Move(true);
  return true;
}

void UScrollRect::AutoGotoStep() {
  isStartBoundBack_ = false;
  isMoving_ = false;
  Measure();
  float reach = engine::Time::DeltaTime() * autoMoveSpParam;
  float speedStep = std::fabs(step()) <= reach ? step() : (step() < 0 ? -reach : reach);
  for (size_t k = 0; k < childItems_.size(); ++k) {
    ChildItem& c = childItems_[k];
    if (!c.RectTrans() || c.ShowIndex() != curTarShowIndex_) continue;
    float y = c.Position().y;
    moveDis_ = y > gotoTargetPosY_ ? -std::fabs(speedStep) : std::fabs(speedStep);
    if (std::fabs(y - gotoTargetPosY_) <= std::fabs(moveDis_)) {
      isAutoGoto_ = false;
      moveDis_ = gotoTargetPosY_ - basePositions_[k].y;
      Move(false);
      if (onGotoOver_) onGotoOver_();
      return;
    }
    Move(false);
    return;
  }
  float dir = moveDis_ < 0 ? -1.0f : 1.0f;  // between the shown ends: keep going the same way
  if (curTarShowIndex_ > maxShowIndex_) dir = -Sign();
  else if (curTarShowIndex_ < minShowIndex_) dir = Sign();
  moveDis_ = speedStep * dir;
  if (std::fabs(moveDis_) < 0.1f) moveDis_ = 0;
  Move(false);
}

// --- pointer ---

void UScrollRect::OnBeginDrag(engine::PointerEventData& e) {
  if (!vertical) return;
  lastPointerY_ = e.position.y;
  if (!isDragging_ && CanScroll()) {
    Hold();
    isDragging_ = true;
    Measure();
  }
}

void UScrollRect::OnDrag(engine::PointerEventData& e) {
  if (!vertical || !CanScroll()) return;
  isDragging_ = true;
  if (std::fabs(e.position.y - lastPointerY_) < DragDeadZone()) return;
  moveDis_ = (e.position.y - lastPointerY_) * moveDisRatio;
  lastPointerY_ = e.position.y;
  moveSign_ = moveDis_ >= 0 ? 1.0f : -1.0f;
  Move(false);
  isHold_ = false;
}

void UScrollRect::OnEndDrag(engine::PointerEventData&) {
  if (!vertical || !isDragging_ || !CanScroll()) return;
  isDragging_ = false;
  Release();
}

void UScrollRect::OnPointerExit(engine::PointerEventData& e) { OnEndDrag(e); }

void UScrollRect::Update() {
  if (!isStartRun_ || isHold_) return;
  if (isAutoGoto_ && !isStartBoundBack_) AutoGotoStep();
  if (isMoving_) {
    float rate = isStartBoundBack_ ? boundSliderSensitivity : inertiaSliderSensitivity;
    for (auto& c : childItems_) isArrived_ = c.UpdatePos(rate);
    if (isArrived_) {
      isMoving_ = false;
      if (isStartBoundBack_)
        isStartBoundBack_ = false;
      else
        TrySpringBack();
    }
  }
  ReportEdges();
}

// --- grid ---

int UScrollRectGrid::Column(int index) const {
  int len = static_cast<int>(itemPosXs.size());
  if (len == 0) return 1;
  int c = ((index % len) + len) % len;  // indices below 1 wrap instead of indexing before the columns
  return c == 0 ? len : c;
}

int UScrollRectGrid::Row(int index) const {
  int len = static_cast<int>(itemPosXs.size());
  if (len == 0) return index;
  return static_cast<int>(std::ceil(static_cast<double>(index) / len));
}

engine::Vector2 UScrollRectGrid::GetItemInitPos(int index) const {
  float x = itemPosXs.empty() ? 0 : itemPosXs[static_cast<size_t>(Column(index) - 1)];
  return {x, gotoTargetPosY_ + static_cast<float>(Row(index) - Row(curTarShowIndex_)) * step() * Sign()};
}

engine::Vector2 UScrollRectGrid::PlaceRecycledChild(bool down, engine::RectTransform*, int newIndex, int boundaryIndex) {
  float y = down ? downPos_.y : topPos_.y;
  if (Row(newIndex) != Row(boundaryIndex)) y += down ? -step() : step();
  float x = itemPosXs.empty() ? 0 : itemPosXs[static_cast<size_t>(Column(newIndex) - 1)];
  return {x, y};
}

}  // namespace GameFramework
