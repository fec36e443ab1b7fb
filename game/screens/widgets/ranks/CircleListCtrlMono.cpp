/*
 * Slides a column of items downward by letting each item move itself one row at a time. InitItems
 * sizes the list, puts the items on their slots and fills all but the last from the queue;
 * StartMove sets the pace, and each item's Update moves it from startY to targetY and arms the
 * next row. An item below the bottom edge asks the list for another row and goes back to the top,
 * or stops the whole list when the queue is empty. The queue stays the caller's and is held by
 * pointer, so it must outlive the slide.
 */
#include "game/screens/widgets/ranks/CircleListCtrlMono.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "framework/CLog.h"

namespace Tolvane {

using GameFramework::CLog;

// --- item ---

engine::RectTransform* CircleListItemMono::RectTrans() {
  if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
  return rectTransform.Get();
}

float CircleListItemMono::Y() { return RectTrans() ? RectTrans()->anchoredPosition().y : 0.0f; }

void CircleListItemMono::SetY(float y) {
  if (auto* r = RectTrans()) r->SetAnchoredPosition({r->anchoredPosition().x, y});
}

void CircleListItemMono::ArmFrom(float y) {
  startY = y;
  targetY = y - (ctrlMono ? ctrlMono->RankItemPosOff() : 0.0f);
  progress = 0;
}

// Clears a step left from a pooled item's earlier use. The list is stored first because ArmFrom
// reads its row pitch, and the item must already stand on its slot.
void CircleListItemMono::ObjBindItemMonoCtrl(CircleListCtrlMono* list) {
  ctrlMono = list;
  stepping = false;
  ArmFrom(Y());
}

void CircleListItemMono::ObjBindItemMonoCtrl(const HeDataType& row, CircleListCtrlMono* list) {
  ObjBindItemMonoCtrl(list);
  RefreshItemData(row);
}

// Bottom-centre anchors and pivot make y the height of the item's lower edge above the list's
// lower edge, so minus the item's height is just out of sight.
void CircleListItemMono::SetRectInspector() {
  auto* r = RectTrans();
  if (!r) return;
  r->SetAnchors({0.5f, 0}, {0.5f, 0});
  r->SetPivot({0.5f, 0});
  r->SetLocalScale({1, 1, 1});
  r->SetLocalEulerAngles({0, 0, 0});
}

void CircleListItemMono::MoveToNext(float duration) {
  stepping = true;
  stepDuration = duration > 0 ? duration : 0.1f;
  ArmFrom(Y());
}

void CircleListItemMono::Update() {
  CircleListCtrlMono* list = ctrlMono.Get();
  if (!list || !(list->IsStartSlider() || stepping)) return;
  if (list->IsStartSlider()) {
    const float top = list->TopHideItemPosY();
    const float h = RectTrans() ? RectTrans()->rect().height : 0.0f;
    // The spare item's slot is exactly -h, so it is the first to be recycled when a slide starts.
    if (Y() < top && Y() <= -h) {
      HeDataType row;
      if (!list->GetNextInfo(row)) {
        list->StopMove();
        return;
      }
      RefreshItemData(row);
      SetY(top);
      ArmFrom(top);
      list->TopItem(this);
      transform().SetAsFirstSibling();
    }
  }
  const float duration = stepping ? stepDuration : list->PerT();
  // Time beyond the duration is dropped: a long frame moves an item one row at most.
  progress = std::min(progress + engine::Time::DeltaTime(), duration);
  const float t = duration > 0 ? std::clamp(progress / duration, 0.0f, 1.0f) : 1.0f;
  SetY(startY + (targetY - startY) * t);
  if (Y() <= targetY) {
    SetY(targetY);
    ArmFrom(targetY);
    stepping = false;
  }
}

// --- list ---

engine::RectTransform* CircleListCtrlMono::Own() {
  if (!own_) own_ = dynamic_cast<engine::RectTransform*>(&transform());
  return own_.Get();
}

float CircleListCtrlMono::TopHideItemPosY() { return Own() ? Own()->rect().height : 0.0f; }

void CircleListCtrlMono::SetInitData(float maxT, float perT_, float gapY) {
  sliderMaxT = maxT;
  perSliderT = perT_;
  itemGapY = gapY;
}

void CircleListCtrlMono::InitItems(const std::vector<CircleListItemMono*>& items, std::queue<HeDataType>* rows,
                                   bool startNow) {
  if (!Own()) return;
  if (!rows || rows->empty()) {
    CLog::Error("Error[CircleListCtrlMono-InitItems]:展示的数据队列为空!!!");
    return;
  }
  if (items.size() < 2) {
    CLog::Error("Error[CircleListCtrlMono-InitItems]:用于展示的item列表为空!!!");
    return;
  }
  if (rows->size() < items.size() - 1) {
    CLog::Error("Error[CircleListCtrlMono-InitItems]:数据队列的个数必须大于或者等于展示item的个数!!!：" +
                std::to_string(rows->size()) + ":" + std::to_string(items.size()));
    return;
  }
  auto* first = items.front() ? items.front()->RectTrans() : nullptr;
  if (!first) return;
  const float width = first->rect().width;
  itemH = first->rect().height;
  rows_ = rows;
  items_.assign(items.begin(), items.end());
  listCanShowNum = static_cast<int>(items.size()) - 1;
  // With item height 100, gap 10 and 4 items, 3 rows show and the list is 10 + 110 * 3 = 340 high,
  // which gives slots at 230, 120, 10 and -100. The size must be set before the top is read.
  Own()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  Own()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                   itemGapY + (itemGapY + itemH) * static_cast<float>(listCanShowNum));
  const float top = TopHideItemPosY();
  // Goes from the last item to the first so that the front of the queue lands on the lowest
  // visible slot; the last item waits hidden without a row.
  for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
    CircleListItemMono* item = items[static_cast<size_t>(i)];
    item->transform().SetParent(&transform(), false);
    item->SetRectInspector();
    item->SetY(top - RankItemPosOff() * static_cast<float>(i + 1));
    item->transform().SetAsFirstSibling();
    if (i == static_cast<int>(items.size()) - 1) {
      item->ObjBindItemMonoCtrl(this);
      continue;
    }
    if (rows_->empty()) break;
    HeDataType row = std::move(rows_->front());
    rows_->pop();
    item->ObjBindItemMonoCtrl(row, this);
  }
  if (startNow) StartMove();
}

void CircleListCtrlMono::StartMove() {
  const size_t r = RowsLeft();
  if (r == 0) return;
  // The total time caps the pace: with 0.3 s per row and a maximum of 3 s, 20 rows take 0.15 s
  // each, while 5 rows keep 0.3 s.
  perT = std::min(perSliderT, sliderMaxT / static_cast<float>(r));
  isStartSlider = perT > 0;
}

void CircleListCtrlMono::PlaceOnSlots() {
  const float top = TopHideItemPosY();
  for (size_t i = 0; i < items_.size(); ++i)
    if (auto* item = items_[i].Get()) {
      item->SetY(top - RankItemPosOff() * static_cast<float>(i + 1));
      item->ArmFrom(item->Y());
    }
}

// The early return makes the stop action run once per slide. The flag is cleared before the
// action, so the action may start a new slide.
void CircleListCtrlMono::StopMove() {
  if (!isStartSlider) return;
  isStartSlider = false;
  PlaceOnSlots();
  if (onMoveStop_) onMoveStop_();
}

bool CircleListCtrlMono::GetNextInfo(HeDataType& row) {
  if (!rows_ || rows_->empty()) return false;
  row = std::move(rows_->front());
  rows_->pop();
  if (onNewRow_) onNewRow_();
  return true;
}

// Keeps items_ in order from the top slot down, which PlaceOnSlots relies on. The reference is
// copied first because erase invalidates the iterator.
void CircleListCtrlMono::TopItem(CircleListItemMono* item) {
  auto it = std::find_if(items_.begin(), items_.end(), [item](const auto& r) { return r.Get() == item; });
  if (it == items_.end()) return;
  engine::Ref<CircleListItemMono> keep = *it;
  items_.erase(it);
  items_.insert(items_.begin(), keep);
}

}  // namespace Tolvane
