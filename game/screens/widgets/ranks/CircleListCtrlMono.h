#pragma once
// A vertical list of a fixed number of rows that slides downward through a
// longer queue: an item leaving the bottom edge jumps above the top edge,
// takes the next row and slides in again. Positions are anchored y values;
// the items are pooled by the list's owner.

#include <functional>
#include <queue>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/screens/widgets/ranks/HeDataType.h"

namespace Tolvane {

class CircleListCtrlMono;

class CircleListItemMono : public engine::Behaviour {
 public:
  engine::RectTransform* RectTrans();
  void ObjBindItemMonoCtrl(CircleListCtrlMono* list);
  void ObjBindItemMonoCtrl(const HeDataType& row, CircleListCtrlMono* list);
  void SetRectInspector();
  // A single one-row move while the list stands still.
  virtual void MoveToNext(float duration);
  void Update() override;
  virtual void RefreshItemData(const HeDataType& row) = 0;

  float Y();
  void SetY(float y);
  // Starts the next one-row move from where the item stands.
  void ArmFrom(float y);
  CircleListCtrlMono* List() const { return ctrlMono.Get(); }

 protected:
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<CircleListCtrlMono> ctrlMono;
  float progress = 0, targetY = 0, startY = 0;
  bool stepping = false;
  float stepDuration = 0.1f;
};

class CircleListCtrlMono : public engine::Behaviour {
 public:
  void SetInitData(float sliderMaxT, float perSliderT, float itemGapY);
  // items: listCanShowNum + 1 items; the queue is consumed from its front.
  void InitItems(const std::vector<CircleListItemMono*>& items, std::queue<HeDataType>* rows, bool startNow);
  void StartMove();
  void StopMove();
  bool GetNextInfo(HeDataType& row);
  void TopItem(CircleListItemMono* item);
  void AddMoveStopEventListener(std::function<void()> action) { onMoveStop_ = std::move(action); }
  void AddShowNewDataEventListener(std::function<void()> action) { onNewRow_ = std::move(action); }
  // Ends a slide without the move-stop action (an item being recycled).
  void StopSliding() { isStartSlider = false; }

  float RankItemPosOff() const { return itemH + itemGapY; }
  float TopHideItemPosY();
  bool IsStartSlider() const { return isStartSlider; }
  float PerT() const { return perT; }
  int ListCanShowNum() const { return listCanShowNum; }
  size_t RowsLeft() const { return rows_ ? rows_->size() : 0; }
  const std::vector<engine::Ref<CircleListItemMono>>& Items() const { return items_; }

  float sliderMaxT = 0, perSliderT = 0, itemH = 0, itemGapY = 0;

 private:
  engine::RectTransform* Own();
  void PlaceOnSlots();

  engine::Ref<engine::RectTransform> own_;
  bool isStartSlider = false;
  int listCanShowNum = 0;
  float perT = 0;
  std::queue<HeDataType>* rows_ = nullptr;
  std::vector<engine::Ref<CircleListItemMono>> items_;
  std::function<void()> onMoveStop_, onNewRow_;
};

}  // namespace Tolvane
