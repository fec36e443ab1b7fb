#pragma once
// A vertical list of equal-height items moved directly by the pointer: a
// child leaving the shown band at one edge is moved to the other end and
// given the next index; the list flings by a fixed number of items, springs
// back past its ends and can travel by itself to an index ("auto-goto").
// Items are placed by index from one anchor: the target index sits at a y.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/core/RectTransform.h"
#include "ui/core/BaseItem.h"

namespace GameFramework {

enum class IndexSortType { BigToSmall = 0, SmallToBig = 1 };

class IUScrollRectItem {
 public:
  virtual ~IUScrollRectItem() = default;
  virtual engine::RectTransform* RectTrans() const = 0;
  virtual int ShowIndex() const = 0;
  virtual void SetShowIndex(int index) = 0;
  virtual void RefreshShowIndex(int index) = 0;
  virtual float GetItemPosX() const = 0;
};

class UScrollRectBaseItem : public BaseItem {};

class ChildItem {
 public:
  IUScrollRectItem* item = nullptr;
  engine::Vector2 targetPos;
  bool isFixedX = false;

  int ShowIndex() const { return item ? item->ShowIndex() : 0; }
  engine::RectTransform* RectTrans() const { return item ? item->RectTrans() : nullptr; }
  void RefreshShowIndex(int index) {
    if (item) item->RefreshShowIndex(index);
  }
  void SetTargetPos(engine::Vector2 pos, bool smooth);
  void ForceToTarget();
  // Eases towards the target; true once it stands there.
  bool UpdatePos(float rate);
  engine::Vector2 Position() const;
};

class UScrollRect : public engine::Behaviour,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IPointerExitHandler {
 public:
  using EdgeAction = std::function<void(std::pair<IUScrollRectItem*, IUScrollRectItem*>)>;

  float perItemH = 100, itemGapH = 0;
  IndexSortType indexSortType = IndexSortType::BigToSmall;
  int legMaxIndex = -1, legMinIndex = 1;
  float topHideItemPosY = 0, downHideItemPosY = 0;
  bool isOpenInertia = false;
  float inertiaSliderSensitivity = 1;
  float scrollSlideInMoveP = 2;
  bool isOpenBound = false;
  float boundSliderSensitivity = 50;
  float scrollSlideOverD = 1;
  float moveDisRatio = 1;
  bool vertical = true;
  float autoMoveSpParam = 500;

  void SetShowContent(float topHideY, float downHideY) {
    topHideItemPosY = topHideY;
    downHideItemPosY = downHideY;
  }
  void InitData(int childCount, int targetIndex, float targetPosY, int firstIndex, int lastIndex,
                EdgeAction onEdgeChanged);
  template <class T>
  void InitData(const std::vector<T*>& items, int targetIndex, float targetPosY, int firstIndex, int lastIndex,
                EdgeAction onEdgeChanged) {
    InitData(static_cast<int>(items.size()), targetIndex, targetPosY, firstIndex, lastIndex, std::move(onEdgeChanged));
    for (size_t k = 0; k < items.size(); ++k) InitChildRect(items[k], static_cast<int>(k));
  }
  void SetBoundComPos(float top, float bottom) {
    topBoundY_ = top;
    downBoundY_ = bottom;
  }
  void InitChildRect(IUScrollRectItem* item, int slot);
  void StartRun();
  bool SetStartGoto(int index, float targetY, float speed, std::function<void()> onOver);
  void ForceStopAutoGoto();
  void DisableScroll();

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void Update() override;

  // --- state the owners and tests read ---
  bool isStartRun() const { return isStartRun_; }
  bool isAutoGoto() const { return isAutoGoto_; }
  bool isMoving() const { return isMoving_; }
  bool isStartBoundBack() const { return isStartBoundBack_; }
  bool isDragging() const { return isDragging_; }
  float topBoundY() const { return topBoundY_; }
  float downBoundY() const { return downBoundY_; }
  int maxShowIndex() const { return maxShowIndex_; }
  int minShowIndex() const { return minShowIndex_; }
  const std::vector<ChildItem>& childItems() const { return childItems_; }
  float step() const { return perItemH + itemGapH; }
  // Pixels a drag step must reach before it moves the list, on this screen.
  static float DragDeadZone();

  virtual engine::Vector2 GetItemInitPos(int index) const;

 protected:
  virtual engine::Vector2 PlaceRecycledChild(bool down, engine::RectTransform* rt, int newIndex, int boundaryIndex);
  virtual bool IsFixedItemX() const { return false; }
  float Sign() const { return indexSortType == IndexSortType::BigToSmall ? 1.0f : -1.0f; }
  engine::Vector2 topPos_, downPos_;
  float gotoTargetPosY_ = 0;
  int curTarShowIndex_ = 0;

 private:
  bool CanScroll();
  void Measure();
  ChildItem* TopEnd();
  ChildItem* BottomEnd();
  void Hold();
  void Move(bool smooth);
  void RecycleChildren(bool down);
  void Release();
  bool TrySpringBack();
  void AutoGotoStep();
  void ReportEdges();

  bool isStartRun_ = false;
  std::vector<ChildItem> childItems_;
  std::vector<engine::Vector2> basePositions_;
  float topBoundY_ = 0, downBoundY_ = 0;
  int firstIndex_ = 0, lastIndex_ = 0;
  int maxShowIndex_ = 0, minShowIndex_ = 0;
  float moveDis_ = 0;
  float moveSign_ = 1;
  float lastPointerY_ = 0;
  float targetPosY_ = 0;
  bool isMoving_ = false, isStartBoundBack_ = false, isAutoGoto_ = false, isDragging_ = false, isHold_ = false;
  bool isArrived_ = false;
  float overDamp_ = 0;
  std::function<void()> onGotoOver_;
  EdgeAction onEdgeChanged_;
  std::pair<IUScrollRectItem*, IUScrollRectItem*> edges_{nullptr, nullptr};
};

// Several items per row at fixed x positions; indices count from 1.
class UScrollRectGrid : public UScrollRect {
 public:
  std::vector<float> itemPosXs;
  void SetItemPosXs(std::vector<float> xs) { itemPosXs = std::move(xs); }
  int Column(int index) const;
  int Row(int index) const;
  engine::Vector2 GetItemInitPos(int index) const override;

 protected:
  engine::Vector2 PlaceRecycledChild(bool down, engine::RectTransform* rt, int newIndex, int boundaryIndex) override;
  bool IsFixedItemX() const override { return true; }
};

}  // namespace GameFramework
