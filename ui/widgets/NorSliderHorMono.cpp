/*
 * Places three page views side by side on a content strip and moves the strip to turn pages.
 * InitData numbers the views through InitPages and shows the first page, after which a drag moves
 * the strip, OnEndDrag picks a slot, ShowPageTw moves to it and Finish settles the state. With up
 * to three pages a slot number is the page number and curSlot_ is the current page. With more,
 * Finish brings the strip back to slot 2 after each turn and centerPage_ holds the current page.
 */
#include "ui/widgets/NorSliderHorMono.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/GraphicTweens.h"
#include "ui/core/GenericMembers.h"
#include "ui/widgets/DragPass.h"

namespace GameFramework {

void PageShow::RefreshInfoShow(int page, int slot) {
  curPageIndex = page;
  curRealIndex = slot;
  if (auto* t = texIndex.Get()) t->SetText(std::to_string(page));
}

// Centre pivot and anchors make x = 0 the position where slot 2 fills the parent. For a parent 720
// wide and no gap the strip is 2160 wide and may travel from -720 to 720, one view to either side.
void NorSliderHorMono::InitContent() {
  content_ = contentRect ? contentRect.Get() : dynamic_cast<engine::RectTransform*>(&transform());
  auto* c = content_.Get();
  if (!c) return;
  c->SetPivot({0.5f, 0.5f});
  c->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  c->SetAnchoredPosition({0, 0});
  auto* parent = dynamic_cast<engine::RectTransform*>(c->parent());
  float w = parent ? parent->rect().width : 0, h = parent ? parent->rect().height : 0;
  maxX_ = w + pageGapX;
  minX_ = -(w + pageGapX);
  c->SetSizeDelta({3 * w + 2 * pageGapX, h});
}

void NorSliderHorMono::InitPages() {
  if (!content_) InitContent();
  auto* c = content_.Get();
  if (!c) return;
  // The assigned views count only if there are exactly three and all are alive; otherwise the
  // children are collected, inactive ones too, because Finish switches off the views that are out
  // of sight.
  bool three = objPageShows.size() == 3 && std::all_of(objPageShows.begin(), objPageShows.end(), [](auto& p) { return bool(p); });
  if (!three) {
    objPageShows.clear();
    for (auto* p : c->gameObject().GetComponentsInChildren<PageShow>(true)) objPageShows.emplace_back(p);
  }
  float third = Width() / 3;
  for (size_t i = 0; i < objPageShows.size(); ++i) {
    PageShow* p = objPageShows[i].Get();
    if (!p || !p->rectTransform()) continue;
    auto* rt = p->rectTransform();
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, third);
    // Slots 1, 2 and 3 sit at -third, 0 and +third, so with a third of 720 they lie at -720, 0 and
    // 720.
    rt->SetAnchoredPosition({(static_cast<float>(i) - 1) * third, rt->anchoredPosition().y});
    p->curPageIndex = p->curRealIndex = static_cast<int>(i) + 1;
  }
}

void NorSliderHorMono::InitData(int page, int slot, int minPage, int pageCount, std::function<void(int)> onPageChanged,
                                std::function<void()> onStartSlide, std::function<void()> onPointerDown,
                                engine::GameObject* parentScroll) {
  isSliding_ = false;
  pageCount_ = pageCount;
  minPage_ = minPage;
  parentScroll_ = parentScroll;
  curSlot_ = slot;
  InitPages();
  onPageChanged_ = std::move(onPageChanged);
  onStartSlide_ = std::move(onStartSlide);
  onPointerDown_ = std::move(onPointerDown);
  sensitivity *= std::min(static_cast<float>(engine::Screen::height()) / 1920.0f,
                          static_cast<float>(engine::Screen::width()) / 1080.0f);
  ShowPageTw(page, true, false, false);
  // A single page leaves this false, and OnDrag and OnEndDrag then move nothing.
  isStartRun_ = pageCount > 1;
  // The callback is taken out and cleared before it runs, so it fires once and may itself register
  // another for the next InitData.
  if (auto fn = std::move(onAfterInit_)) {
    onAfterInit_ = nullptr;
    fn();
  }
}

PageShow* NorSliderHorMono::Slot(int slot) const {
  if (slot < 1 || slot > static_cast<int>(objPageShows.size())) return nullptr;
  return objPageShows[static_cast<size_t>(slot - 1)].Get();
}

// The page argument has two meanings. With more than three pages and no wrap, 1 to 3 name a slot,
// which is how OnEndDrag calls it; a higher number, or wrap, is a jump to that page. A number
// outside 1 to pageCount_ moves nothing, though the notify flag is stored already.
void NorSliderHorMono::ShowPageTw(int page, bool notify, bool tween, bool wrap) {
  isNotifyPage_ = notify;
  if (page < 1 || page > pageCount_) return;
  KillTween(snapTween_, false);
  // With more than three pages a page that is no slot number can only be
  // reached as a jump.
  if (pageCount_ > 3 && !wrap && page > 3) wrap = true;
  curSlot_ = page;
  float third = Width() / 3, x;
  if (pageCount_ > 3 && wrap) {
    // A jump writes its page number into a side view, which Finish then moves to the middle. From
    // page 5, a jump to 9 uses slot 1 and Finish renumbers the views 8, 9, 10.
    PageShow* view = page < centerPage_ ? Slot(3) : Slot(1);
    if (view) view->curPageIndex = page;
    curSlot_ = page < centerPage_ ? 3 : 1;
    x = page < centerPage_ ? third : -third;
  } else {
    x = third * static_cast<float>(2 - curSlot_);
  }
  auto* c = content_.Get();
  if (!c) return;
  if (tween) {
    // The tween may end after this component is gone, so its callback holds a Ref and tests it.
    engine::Ref<NorSliderHorMono> self(this);
    snapTween_ = engine::TweenAnchorPos(c, {x, c->anchoredPosition().y}, 0.2f)
                     .SetUpdate(true)
                     .SetAutoKill(true)
                     .OnComplete([self] {
                       if (self) self->Finish();
                     });
  } else {
    c->SetAnchoredPosition({x, c->anchoredPosition().y});
    Finish();
  }
}

// Ends a turn, with or without a tween. Say the views show 4, 5, 6 and slot 3 came into sight:
// view 6 trades place and list entry with view 5, the numbers become 5, 6, 7 and the strip returns
// to 0. Page 6 stays where the player sees it, and there is again a view on both sides.
void NorSliderHorMono::Finish() {
  if (pageCount_ > 3 && curSlot_ != 2 && objPageShows.size() == 3) {
    size_t k = static_cast<size_t>(curSlot_ - 1);
    PageShow* side = objPageShows[k].Get();
    PageShow* mid = objPageShows[1].Get();
    if (side && mid && side->rectTransform() && mid->rectTransform()) {
      engine::Vector2 sp = side->rectTransform()->anchoredPosition();
      side->rectTransform()->SetAnchoredPosition(mid->rectTransform()->anchoredPosition());
      mid->rectTransform()->SetAnchoredPosition(sp);
      std::swap(objPageShows[k], objPageShows[1]);
      // The old middle view now holds the side slot, so its place among the siblings follows:
      // first for slot 1, last for slot 3.
      if (curSlot_ == 1)
        mid->transform().SetAsFirstSibling();
      else
        mid->transform().SetAsLastSibling();
      int page = side->curPageIndex;
      if (auto* l = Slot(1)) l->RefreshInfoShow(page - 1, 1);
      side->RefreshInfoShow(page, 2);
      if (auto* r = Slot(3)) r->RefreshInfoShow(page + 1, 3);
    }
    curSlot_ = 2;
    if (auto* c = content_.Get()) c->SetAnchoredPosition({0, 0});
  }
  if (PageShow* mid = Slot(2)) centerPage_ = mid->curPageIndex;
  for (int s = 1; s <= static_cast<int>(objPageShows.size()); ++s)
    if (PageShow* p = Slot(s)) p->SetActive(s == curSlot_);
  // This also runs when a short drag springs back, so the listener can receive the page it already
  // has.
  if (isNotifyPage_ && onPageChanged_) onPageChanged_(CurrentPage());
}

template <class H>
void NorSliderHorMono::Pass(engine::PointerEventData& e) {
  // The object PassToParent returns replaces the stored one and receives the next event.
  if (parentScroll_) parentScroll_ = PassToParent<H>(parentScroll_.Get(), e);
}

void NorSliderHorMono::OnPointerDown(engine::PointerEventData&) {
  if (onPointerDown_) onPointerDown_();
}

void NorSliderHorMono::OnBeginDrag(engine::PointerEventData& e) {
  Pass<engine::IBeginDragHandler>(e);
  isSliding_ = false;
  dragDeltaX_ = 0;
  if (!isStartRun_ || !content_) return;
  beginPointer_ = e.position;
  beginContentPos_ = content_->anchoredPosition();
}

void NorSliderHorMono::OnDrag(engine::PointerEventData& e) {
  if (!isStartRun_ || !content_) return;
  dragDeltaX_ = e.position.x - beginPointer_.x;
  if (std::fabs(e.position.y - beginPointer_.y) > std::fabs(dragDeltaX_)) return;
  int page = CurrentPage();
  // At the first or last page an outward drag goes to the parent. Zeroing the distance makes
  // OnEndDrag skip its snap.
  if ((page == pageCount_ && dragDeltaX_ < 0) || (page == minPage_ && dragDeltaX_ > 0)) {
    dragDeltaX_ = 0;
    Pass<engine::IDragHandler>(e);
    return;
  }
  // Runs once per drag, at the first usable movement: the side views were inactive and must be
  // visible before the strip moves.
  if (!isSliding_ && dragDeltaX_ != 0) {
    isSliding_ = true;
    for (auto& p : objPageShows)
      if (p) p->SetActive(true);
    if (onStartSlide_) onStartSlide_();
  }
  content_->SetAnchoredPosition({std::clamp(beginContentPos_.x + dragDeltaX_, minX_, maxX_), 0});
}

void NorSliderHorMono::OnEndDrag(engine::PointerEventData& e) {
  Pass<engine::IEndDragHandler>(e);
  isSliding_ = false;
  if (!isStartRun_ || dragDeltaX_ == 0 || !content_ || Width() <= 0) return;
  float moved = content_->anchoredPosition().x - beginContentPos_.x;
  // The distance is measured against the whole strip, not one page. On a strip 2160 wide with a
  // sensitivity of 0.1, a turn needs more than 216 units; moving right goes to the lower slot.
  float r = std::fabs(moved) / Width();
  int slot = curSlot_;
  if (r > sensitivity) slot = moved > 0 ? curSlot_ - 1 : curSlot_ + 1;
  ShowPageTw(slot, true, true, false);
}

}  // namespace GameFramework
