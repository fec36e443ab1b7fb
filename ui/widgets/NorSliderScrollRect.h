#pragma once
// The engine's scroll view as a horizontal pager over the content's
// children: a drag that moves far enough turns one page, the content eases
// to the page each frame, and only the current page (and, while dragging,
// its neighbours) stays active. Pointer events also go to a next receiver.

#include <functional>
#include <vector>

#include "engine/ui/ScrollRect.h"

namespace GameFramework {

class NorSliderScrollRect : public engine::ScrollRect, public engine::IPointerDownHandler {
 public:
  float perPageW = 720, pageGapW = 0;
  float autoGotoSpParam = 0;
  float autoGotoSensivity = 0.1f;
  engine::Ref<engine::GameObject> nextEventReceiver;

  void InitData(int startPage, int pageCount);
  void ShowPage(int page, bool tween);
  void RefreshGetChildPages();
  void AddStartSlideCallBack(std::function<void()> fn) { onStartSlide_ = std::move(fn); }
  void AddAfterSlideComCallBack(std::function<void(int)> fn) { onAfterSlide_ = std::move(fn); }
  void SetNextEventReceiver(engine::GameObject* go) { nextEventReceiver = go; }

  int curPage() const { return curPage_; }
  int pageCount() const { return pageCount_; }
  bool isAutoMoving() const { return isAutoMoving_; }
  const std::vector<engine::Ref<engine::GameObject>>& pages() const { return pages_; }

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void Update() override;

 private:
  void Finish();
  void ActivateRange(int from, int to);
  std::vector<engine::Ref<engine::GameObject>> pages_;
  int pageCount_ = 0;
  int curPage_ = 1;
  engine::Vector2 targetPos_;
  bool isAutoMoving_ = false, isDragging_ = false, isInited_ = false;
  float beginPointerX_ = 0, dragDeltaX_ = 0, beginNormalizedX_ = 0;
  std::function<void()> onStartSlide_;
  std::function<void(int)> onAfterSlide_;
};

}  // namespace GameFramework
