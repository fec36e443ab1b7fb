#pragma once
// Pages through any number of full-width pages with three page views (left,
// middle, right). With more than three pages the middle view always shows
// the current page: after a turn the view that came into sight is swapped
// into the middle and the side views renumbered. Drags it cannot use go to a
// parent scroll object.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

namespace GameFramework {

class PageShow : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> texIndex;
  int curPageIndex = 0;
  int curRealIndex = 0;
  engine::RectTransform* rectTransform() const { return dynamic_cast<engine::RectTransform*>(&transform()); }
  void SetActive(bool on) {
    if (gameObject().activeSelf() != on) gameObject().SetActive(on);
  }
  void RefreshInfoShow(int page, int slot);
};

class NorSliderHorMono : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IPointerDownHandler {
 public:
  engine::Ref<engine::RectTransform> contentRect;
  std::vector<engine::Ref<PageShow>> objPageShows;
  float pageGapX = 0;
  float sensitivity = 0.1f;

  void InitContent();
  void InitData(int page, int slot, int minPage, int pageCount, std::function<void(int)> onPageChanged,
                std::function<void()> onStartSlide, std::function<void()> onPointerDown, engine::GameObject* parentScroll);
  void InitPages();
  void ShowPageTw(int page, bool notify, bool tween, bool wrap);
  void AddAfterInitCallBack(std::function<void()> fn) { onAfterInit_ = std::move(fn); }

  int CurrentPage() const { return pageCount_ >= 4 ? centerPage_ : curSlot_; }
  int curSlot() const { return curSlot_; }
  int centerPage() const { return centerPage_; }
  bool isSliding() const { return isSliding_; }
  engine::RectTransform* content() const { return content_.Get(); }

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;

 private:
  PageShow* Slot(int slot) const;
  float Width() const { return content_ ? content_->rect().width : 0; }
  void Finish();
  template <class H>
  void Pass(engine::PointerEventData& e);

  engine::Ref<engine::RectTransform> content_;
  float maxX_ = 0, minX_ = 0;
  int pageCount_ = 0, minPage_ = 1, curSlot_ = 1, centerPage_ = 0;
  bool isStartRun_ = false, isSliding_ = false, isNotifyPage_ = false;
  engine::Vector2 beginPointer_, beginContentPos_;
  float dragDeltaX_ = 0;
  engine::Tween snapTween_;
  engine::Ref<engine::GameObject> parentScroll_;
  std::function<void(int)> onPageChanged_;
  std::function<void()> onStartSlide_, onPointerDown_, onAfterInit_;
};

}  // namespace GameFramework
