/*
 * Shows long data through a small set of reusable slots, each pairing a spawned copy of prefabItem
 * with a BaseItem. InitRendererList must come first, because it finds the content and sizes the
 * slot array; SetDataProvider then builds one rectangle per element and sizes the content.
 * Scrolling and programmed moves set isDirty_, and the next Update runs Refresh, which frees slots
 * that left the view before it binds newly visible rectangles. Slots point into itemRects_, so a
 * rebuild of that array has to be followed by unbinding before the next Refresh. Selection flags
 * live in the data and so outlast a slot's binding.
 */
#include "ui/widgets/DynamicList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "ui/widgets/DynamicItemPool.h"

namespace GameFramework {

namespace {
const char* kNoData = "dataProviders 为空！请先使用SetDataProvider ";

std::string Num(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// duration must be above zero because it is a divisor; MoveTo handles the other case without a
// routine. At clock 0.1 of duration 0.4 the content stands a quarter of the way to target.
engine::Routine MoveContent(engine::Ref<DynamicList> list, engine::Ref<engine::RectTransform> content,
                            engine::Vector2 start, engine::Vector2 target, float duration) {
  float clock = 0;
  while (list && content) {
    co_await engine::EndOfFrame();
    // Either object may be destroyed while the routine is suspended, so both are tested again
    // before use.
    if (!list || !content) co_return;
    clock += engine::Time::DeltaTime();
    content->SetAnchoredPosition(start + (target - start) * std::min(1.0f, clock / duration));
    // The scroll listener ignores changes that come without velocity, so the move asks for the
    // refresh itself.
    list->SetDirty();
    if (clock >= duration) {
      // start + (target - start) can miss target by a rounding error, so the last step sets the
      // exact value.
      content->SetAnchoredPosition(target);
      co_return;
    }
  }
}
}  // namespace

std::string DynamicItemRect::ToString() const {
  return "index:" + std::to_string(Index) + ",x:" + Num(rect.x) + ",y:" + Num(rect.y) + ",w:" + Num(rect.width) +
         ",h:" + Num(rect.height);
}

// The casts are done once here and kept. An item that does not implement one of the interfaces
// leaves a null pointer, and the matching callback is then skipped.
void DynamicRenderItem::SetBaseItem(BaseItem* item) {
  baseItem_ = item;
  render_ = dynamic_cast<IDynamicRender*>(item);
  select_ = dynamic_cast<IDynamicRenderSelect*>(item);
  hidden_ = dynamic_cast<IDynamicHidden*>(item);
}

// An empty element is ignored and the stored one stays. For data already flagged as selected, the
// view is told through OnSelect, not OnBeginSelect, which would return early because the flag is
// set.
void DynamicRenderItem::SetData(const DynamicElement& data) {
  if (!data) return;
  data_ = data;
  if (render_) render_->OnRenderer(data.value);
  if (data.select && data.select->isSelected) OnSelect();
}

void DynamicRenderItem::OnHidden() {
  if (hidden_) hidden_->OnHidden();
}
// The flag is the guard: a second call finds it set and sends no second OnSelect. Elements without
// select data cannot be selected.
void DynamicRenderItem::OnBeginSelect() {
  if (!data_.select || data_.select->isSelected) return;
  data_.select->isSelected = true;
  OnSelect();
}
void DynamicRenderItem::OnBeginDeSelect() {
  if (!data_.select || !data_.select->isSelected) return;
  data_.select->isSelected = false;
  OnDeSelect();
}
void DynamicRenderItem::OnSelect() {
  if (select_) select_->OnSelect();
}
void DynamicRenderItem::OnDeSelect() {
  if (select_) select_->OnDeSelect();
}
// A null rect marks the slot as free, which is how Refresh finds slots to reuse, and it also hides
// the object. The pointer is borrowed from itemRects_ and is not owned.
void DynamicRenderItem::SetItemRect(const DynamicItemRect* rect) {
  itemRect_ = rect;
  if (auto* go = gameObject.Get()) go->SetActive(rect != nullptr);
}

// --- the list ---

void DynamicList::EnsureCreated() {
  if (created_) return;
  created_ = true;
  if (auto* tpl = prefabItem.Get()) {
    // Children named like the template are switched off, so a template left under the content does
    // not show among the spawned copies.
    for (int i = 0; i < transform().childCount(); ++i) {
      auto& child = transform().GetChild(i)->gameObject();
      if (child.Name() == tpl->Name()) child.SetActive(false);
    }
  } else {
    CLog::Error("DynamicList组件prefabItem为空");
  }
  if (auto* scroll = mScrollRect.Get()) {
    engine::Ref<DynamicList> self(this);
    scrollListener_ = scroll->onValueChanged.AddListener([self](engine::Vector2) {
      if (!self || !self->mScrollRect) return;
      // The handler just marks the list dirty, so several scroll events in one frame cost a single
      // Refresh.
      if (self->mScrollRect->velocity().sqrMagnitude() > 0) self->isDirty_ = true;
    });
  }
}

float DynamicList::SpaceBefore(int line) const {
  if (spaceList_.empty() || line < 0) return 0;
  int last = std::min(line, static_cast<int>(spaceList_.size()) - 1);
  float s = 0;
  for (int i = 0; i <= last; ++i) s += spaceList_[static_cast<size_t>(i)];
  return s;
}

engine::Vector2 DynamicList::ItemPosition(int i) const {
  int n = std::max(1, RowOrColumnCount);
  int L = i / n, C = i % n;
  float w = itemSize.x, h = itemSize.y;
  if (m_direction == Direction::Vertical)
    return {(w + SpacingSize.x) * C, -h - (h + SpacingSize.y) * L - SpaceBefore(L)};
  return {w + (w + SpacingSize.x) * L + SpaceBefore(L), -(h + SpacingSize.y) * C};
}

engine::Rect DynamicList::ItemRect(int i) const {
  engine::Vector2 p = ItemPosition(i);
  if (m_direction == Direction::Vertical) return {p.x, p.y, itemSize.x, itemSize.y};
  // x is the item's right edge, one item width too far along; Refresh shifts the view rectangle by
  // the same itemSize.x, so the overlap test still agrees. Change both together.
  return {p.x, -p.y, itemSize.x, itemSize.y};
}

float DynamicList::ViewAxis() const { return m_direction == Direction::Vertical ? viewSize_.y : viewSize_.x; }
float DynamicList::LineSize() const {
  return m_direction == Direction::Vertical ? itemSize.y + SpacingSize.y : itemSize.x + SpacingSize.x;
}
float DynamicList::ContentAxis() const {
  if (!content_) return 0;
  return m_direction == Direction::Vertical ? content_->rect().height : content_->rect().width;
}

// Returns true when set-up was done before; InitRendererList then stops, so the item type of the
// first call stays in use. Bound slots get OnHidden on such a repeat call.
bool DynamicList::PrepareInit() {
  EnsureCreated();
  for (auto& r : renderItems_)
    if (r.itemRect()) r.OnHidden();
  if (isInited_) return true;
  content_ = dynamic_cast<engine::RectTransform*>(&transform());
  auto* parent = content_ ? dynamic_cast<engine::RectTransform*>(content_->parent()) : nullptr;
  viewSize_ = parent ? parent->rect().size() : engine::Vector2{};
  // A size left at zero on both axes is taken from the template, and this must precede LineSize,
  // which is computed from it.
  if (itemSize.x == 0 && itemSize.y == 0) {
    if (auto* tpl = prefabItem.Get())
      if (auto* rt = dynamic_cast<engine::RectTransform*>(&tpl->transform())) itemSize = rt->rect().size();
  }
  int n = std::max(1, RowOrColumnCount);
  float line = LineSize();
  int lines = line > 0 ? static_cast<int>(std::ceil(ViewAxis() / line)) : 0;
  renderCount_ = n * (lines + 2);
  DynamicItemPool::I()->CreatePool(prefabItem.Get(), 0);
  BuildRects(renderCount_);
  return false;
}

// Slots start free and without objects: Resize(0) sets the content length and scroll flags but
// spawns nothing, since copies are made once data calls for them.
void DynamicList::FinishInit() {
  renderItems_.assign(static_cast<size_t>(renderCount_), DynamicRenderItem());
  spawnedItems_.assign(static_cast<size_t>(renderCount_), nullptr);
  for (int k = 0; k < renderCount_; ++k) renderItems_[static_cast<size_t>(k)].SetItemRect(nullptr);
  Resize(0);
  isInited_ = true;
  isDirty_ = true;
}

// The rectangles are a snapshot of item size, spacing and spaceList_, so a later change to those
// reaches them at the next rebuild. visibleRects_ is cleared because its pointers refer to the
// replaced array.
void DynamicList::BuildRects(int count) {
  itemRects_.assign(static_cast<size_t>(std::max(0, count)), DynamicItemRect());
  for (int i = 0; i < count; ++i) itemRects_[static_cast<size_t>(i)] = {i, ItemRect(i)};
  visibleRects_.clear();
}

void DynamicList::Resize(int count) {
  if (!content_) return;
  auto* parent = dynamic_cast<engine::RectTransform*>(content_->parent());
  if (parent) viewSize_ = parent->rect().size();
  int n = std::max(1, RowOrColumnCount);
  // A part-filled line counts in full: 7 elements at 3 per line make 3 lines.
  int lines = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(n)));
  float length = SpaceBefore(lines) + LineSize() * static_cast<float>(lines);
  bool vertical = m_direction == Direction::Vertical;
  content_->SetSizeWithCurrentAnchors(vertical ? engine::RectTransform::Axis::Vertical
                                               : engine::RectTransform::Axis::Horizontal,
                                      length);
  viewRect_ = vertical ? engine::Rect{0, -viewSize_.y, viewSize_.x, viewSize_.y}
                       : engine::Rect{0, 0, viewSize_.x, viewSize_.y};
  if (auto* scroll = mScrollRect.Get()) {
    // Content that fits the viewport does not scroll unless keepScroll asks for it; the cross axis
    // stays locked either way.
    bool along = keepScroll || length > ViewAxis();
    scroll->vertical = vertical && along;
    scroll->horizontal = !vertical && along;
  }
  // A viewport that grew needs more slots than were prepared.
  int lineCount = LineSize() > 0 ? static_cast<int>(std::ceil(ViewAxis() / LineSize())) : 0;
  int wanted = n * (lineCount + 2);
  // baseItems_, renderItems_ and spawnedItems_ grow together because slot k uses entry k of each.
  // Growth may reallocate renderItems_, so a pointer from GetItem must not be kept across a
  // Resize.
  while (isInited_ && renderCount_ < wanted && makeItem_) {
    baseItems_.push_back(makeItem_());
    renderItems_.emplace_back();
    spawnedItems_.push_back(nullptr);
    ++renderCount_;
  }
  // Dispose empties this array, so its length is restored before the loop writes to it by index.
  spawnedItems_.resize(static_cast<size_t>(renderCount_));
  // A short list spawns just what it needs: 3 elements with 14 slots make 3 copies, and a longer
  // list later fills in the rest.
  int make = std::min(count, renderCount_);
  for (int k = 0; k < make; ++k) {
    auto& slot = renderItems_[static_cast<size_t>(k)];
    if (slot.gameObject) continue;
    engine::GameObject* copy = DynamicItemPool::I()->Spawn(prefabItem.Get(), &transform());
    if (!copy) continue;
    spawnedItems_[static_cast<size_t>(k)] = copy;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&copy->transform())) {
      // Anchoring to the top left makes ItemPosition's coordinates count from that corner, with y
      // falling downwards.
      rt->SetAnchors({0, 1}, {0, 1});
      rt->SetPivot(m_direction == Direction::Vertical ? engine::Vector2{0, 0} : engine::Vector2{1, 1});
    }
    if (!slot.baseItem()) {
      slot.SetBaseItem(baseItems_[static_cast<size_t>(k)].get());
      slot.baseItem()->InstantiateNoNewItem(copy);
    }
    copy->SetActive(false);
    slot.gameObject = copy;
  }
}

// The callers have just rebuilt itemRects_, so the slots' old pointers must be dropped before
// Refresh reads an Index through them.
void DynamicList::UnbindAll(bool hide) {
  for (auto& r : renderItems_) {
    if (hide && r.itemRect()) r.OnHidden();
    r.SetItemRect(nullptr);
  }
}

// A null data list counts as empty: the content shrinks and the slots are freed.
void DynamicList::SetDataProvider(std::shared_ptr<IDynamicDataList> data) {
  int count = data ? data->Count() : 0;
  BuildRects(count);
  data_ = std::move(data);
  Resize(count);
  UnbindAll(false);
  isDirty_ = true;
}

// Used when elements were added, removed or reordered in the same list: rectangles, content length
// and bindings are made anew, while the scroll position is not set here.
void DynamicList::ForceRefreshDataProvider() {
  if (!data_) throw DynamicListError(kNoData);
  for (auto& r : renderItems_)
    if (r.itemRect()) r.OnHidden();
  BuildRects(Count());
  Resize(Count());
  UnbindAll(false);
  isDirty_ = true;
}

// Hands a slot its own stored element again without asking the data list, so an element replaced
// in the list is not picked up; UpdateItemData reads that one.
void DynamicList::RefreshDataProviderSoft() {
  for (auto& r : renderItems_)
    if (r.mData()) r.SetData(r.mData());
}

void DynamicList::UpdateItemData(int index) {
  if (!data_) throw DynamicListError(kNoData);
  if (index < 0) return;
  // An index that is not bound needs no work, because Refresh reads the element when it comes into
  // view.
  if (auto* r = GetItem(index)) {
    r->OnHidden();
    r->SetData(data_->At(index));
  }
}

DynamicRenderItem* DynamicList::GetItem(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  for (auto& r : renderItems_)
    if (r.itemRect() && r.itemRect()->Index == index) return &r;
  return nullptr;
}

int DynamicList::spawnedCount() const {
  return static_cast<int>(std::count_if(spawnedItems_.begin(), spawnedItems_.end(), [](auto& r) { return bool(r); }));
}

void DynamicList::RefreshIfDirty() {
  if (!isInited_ || !isDirty_) return;
  // Cleared before Refresh runs, so a SetDirty call made by an item callback during it survives
  // for the next frame.
  isDirty_ = false;
  Refresh();
}

void DynamicList::Refresh() {
  if (!data_ || data_->Count() == 0 || !content_) return;
  if (auto* parent = dynamic_cast<engine::RectTransform*>(content_->parent()))
    if (parent->rect().size() != viewSize_) Resize(Count());
  engine::Vector2 pos = content_->anchoredPosition();
  if (m_direction == Direction::Vertical)
    viewRect_.y = -viewSize_.y - pos.y;
  else
    viewRect_.x = itemSize.x - pos.x;
  visibleRects_.clear();
  for (auto& r : itemRects_)
    if (r.Overlaps(viewRect_)) visibleRects_.push_back(&r);
  auto visible = [&](int index) {
    return std::any_of(visibleRects_.begin(), visibleRects_.end(), [&](auto* r) { return r->Index == index; });
  };
  // Releasing comes before binding, so slots that scrolled out are free for the lines that
  // scrolled in.
  for (auto& r : renderItems_) {
    if (r.itemRect() && !visible(r.itemRect()->Index)) {
      r.OnHidden();
      r.SetItemRect(nullptr);
    }
  }
  for (auto* rect : visibleRects_) {
    bool shown = std::any_of(renderItems_.begin(), renderItems_.end(),
                             [&](auto& r) { return r.itemRect() && r.itemRect()->Index == rect->Index; });
    // An element that stays in view keeps its slot, which avoids a new OnRenderer call and keeps
    // one slot per index for GetItem.
    if (shown) continue;
    auto free = std::find_if(renderItems_.begin(), renderItems_.end(), [](auto& r) { return !r.itemRect(); });
    if (free == renderItems_.end()) throw DynamicListError("Error");
    free->SetItemRect(rect);
    if (auto* go = free->gameObject.Get())
      if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) {
        rt->SetAnchoredPosition3D({});
        rt->SetAnchoredPosition(ItemPosition(rect->Index));
      }
    if (rect->Index < data_->Count()) free->SetData(data_->At(rect->Index));
  }
}

// Moves along the scroll direction and keeps the other coordinate. A duration of zero or less
// jumps at once and stops leftover scrolling from carrying the content on.
void DynamicList::MoveTo(float target, float duration) {
  if (!content_) return;
  engine::Vector2 start = content_->anchoredPosition();
  engine::Vector2 goal = start;
  if (m_direction == Direction::Vertical)
    goal.y = target;
  else
    goal.x = target;
  if (duration <= 0) {
    content_->SetAnchoredPosition(goal);
    if (auto* scroll = mScrollRect.Get()) scroll->StopMovement();
  } else {
    moveRoutine_ = engine::RoutineScheduler::Start(engine::Ref<engine::Object>(this),
                                                   MoveContent(engine::Ref<DynamicList>(this), content_, start, goal, duration));
  }
  isDirty_ = true;
}

// A bad index is logged and clamped; an empty list ends at index 0.
void DynamicList::CenteredWithIndex(int index, float duration) {
  int count = Count();
  if (index < 0 || index >= count) {
    engine::Debug::LogWarning("Locate Index Error " + std::to_string(index));
    index = std::clamp(index, 0, std::max(0, count - 1));
  }
  int n = std::max(1, RowOrColumnCount);
  int L = index / n;
  float view = ViewAxis();
  float centre = SpaceBefore(L) + (static_cast<float>(L) + 0.5f) * LineSize() - view / 2;
  float room = std::max(0.0f, ContentAxis() - view);
  if (m_direction == Direction::Vertical)
    MoveTo(std::clamp(centre, 0.0f, room), duration);
  else
    MoveTo(-std::clamp(centre, 0.0f, room), duration);
}

void DynamicList::CenteredWithTwoIndex(int a, int b, float duration) {
  int count = Count();
  if (a < 0 || a >= count) throw DynamicListError("Locate Index Error " + std::to_string(a));
  if (b < 0 || b >= count) throw DynamicListError("Locate Index Error " + std::to_string(b));
  int n = std::max(1, RowOrColumnCount);
  float line = LineSize(), view = ViewAxis();
  auto P = [&](int k) { return (static_cast<float>(k / n) + 0.5f) * line - view / 2; };
  float half = line > 0 ? std::ceil(view / line) / 2 : 0;
  float fa = static_cast<float>(a), fb = static_cast<float>(b), last = static_cast<float>(count) - half;
  float target;
  if (fa < half && half < fb)
    target = 0;
  else if (fa > last && fb > last)
    target = ContentAxis() - view;
  else
    target = (P(a) + P(b)) / 2;
  MoveTo(m_direction == Direction::Vertical ? target : -target, duration);
}

// Without a data list the index is -1, which warns and is clamped, whereas the two-key form below
// throws for it.
void DynamicList::CenteredWithData(const void* key, float duration) {
  CenteredWithIndex(data_ ? data_->IndexOf(key) : -1, duration);
}
void DynamicList::CenteredWithData(const void* first, const void* second, float duration) {
  CenteredWithTwoIndex(data_ ? data_->IndexOf(first) : -1, data_ ? data_->IndexOf(second) : -1, duration);
}
void DynamicList::Centered2Bottom(float duration) { CenteredWithIndex(Count() - 1, duration); }

// Bound elements go through their slot so the view hears of the change; for the others it is
// enough to clear the flag, since SetData reads it on binding.
void DynamicList::ClearSelection(const void* except) {
  for (int i = 0; i < Count(); ++i) {
    DynamicElement e = data_->At(i);
    if (!e.select || e.key == except || !e.select->isSelected) continue;
    if (auto* r = GetItem(i))
      r->OnBeginDeSelect();
    else
      e.select->isSelected = false;
  }
}

void DynamicList::SetSelect(SelectDataBase* d, bool center, float duration) {
  if (!d || !data_) return;
  int index = -1;
  // Matches by identity of the select object, not by content, and stops at the first hit.
  for (int i = 0; i < Count() && index < 0; ++i)
    if (data_->At(i).select == d) index = i;
  if (index < 0) return;
  DynamicElement e = data_->At(index);
  if (auto* r = GetItem(index))
    r->OnBeginSelect();
  else
    d->isSelected = true;
  ClearSelection(e.key);
  if (center) CenteredWithIndex(index, duration);
}

void DynamicList::KillSelect() {
  // The first element stands for the whole list: if it has no select data, the list is treated as
  // not selectable.
  if (!data_ || Count() == 0) return;
  if (!data_->At(0).select) return;
  ClearSelection(nullptr);
}

void DynamicList::Dispose() {
  for (auto& r : renderItems_)
    if (r.itemRect()) r.OnHidden();
  // With Recycle off the copies are left where they are. Clearing the array afterwards keeps a
  // second Dispose from returning the same copies twice.
  if (Recycle)
    for (auto it = spawnedItems_.rbegin(); it != spawnedItems_.rend(); ++it)
      if (auto* go = it->Get()) DynamicItemPool::I()->Recycle(go);
  spawnedItems_.clear();
}

void DynamicList::OnDestroy() {
  if (auto* scroll = mScrollRect.Get()) scroll->onValueChanged.RemoveListener(scrollListener_);
  Dispose();
}

}  // namespace GameFramework
