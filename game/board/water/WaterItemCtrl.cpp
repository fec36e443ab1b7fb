/*
 * Builds a tube's column of WaterItem views from pooled objects, slot 0 at the bottom, and moves
 * colours and fills between them. StartLoadWaters asks for one object per frame; each arrival
 * takes the next slot, and the last one creates the accessor and reports the column loaded.
 * RefreshData reuses the views on hand, spawns the rest and swaps the columns in
 * OnRefreshWatersOver. Both paths count with loadIndex_, so they must not overlap. WaterOpAccessor
 * works on the same views and takes its answers from the board record or, during a guide, from
 * GuideBoard.
 */
#include "game/board/water/WaterItemCtrl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "engine/core/RectTransform.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/GuideBoard.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/water/WaterItem.h"

namespace Tolvane {
namespace {

constexpr const char* kWaterItem = "ui/MainMenu/items/wateritem";
LevelDataRecoder& Record() { return *CupCtrl::Instance().levelDataRecoder; }

}  // namespace

WaterItemCtrl::WaterItemCtrl(CupItemCtrl* owner) : ownerCtrl(owner) {}

// Stopping the routine ends further requests. Requests already made find alive_ expired and send
// their object back to the pool.
WaterItemCtrl::~WaterItemCtrl() {
  *alive_ = false;
  StopLoadWaters();
}

bool WaterItemCtrl::Guide() const {
  auto& s = BoardScreenServices().Get();
  return s.GuideLoadLving() || s.GuideIsAniming();
}

// Null both for a slot outside the column and for one whose view has not arrived, so callers need
// one test.
WaterItem* WaterItemCtrl::At(int slot) const {
  if (slot < 0 || slot >= Count()) return nullptr;
  return m_waterItems[static_cast<std::size_t>(slot)].get();
}

void WaterItemCtrl::StopLoadWaters() {
  if (loadRoutine_.IsRunning()) GameFramework::UpdateManager::StopRoutine(loadRoutine_);
  loadRoutine_ = {};
}

// Pads or cuts the lists to capacity: {3, 3} with capacity 4 becomes {3, 3, 0, 0}. onLoaded is
// called by the arrival that fills the last slot, so a capacity of 0 never calls it.
void WaterItemCtrl::StartLoadWaters(const std::vector<int>& colours, const std::vector<int>* masks, int capacity,
                                    engine::RectTransform* parent, std::function<void()> onLoaded) {
  waterColors = colours;
  waterColors.resize(static_cast<std::size_t>(std::max(capacity, 0)), 0);
  hasMaskInfos = masks != nullptr;
  maskInfos = masks ? *masks : std::vector<int>{};
  maskInfos.resize(waterColors.size(), 0);
  watersParent_ = parent;
  onWatersLoaded_ = std::move(onLoaded);
  m_waterItems.clear();
  m_waterItems.resize(waterColors.size());
  StopLoadWaters();
  loadRoutine_ = GameFramework::UpdateManager::StartRoutine(CreateWater());
}

engine::Routine WaterItemCtrl::CreateWater() {
  loadIndex_ = 0;
  std::weak_ptr<bool> alive = alive_;
  const std::size_t n = m_waterItems.size();
  for (std::size_t k = 0; k < n; ++k) {
    // The callback carries no slot number: whichever object arrives next takes slot loadIndex_.
    BoardLevelServices()->Spawn(kWaterItem, [this, alive](engine::GameObject* go) {
      if (!alive.lock()) {
        if (go) BoardLevelServices()->UnSpawn(go);
        return;
      }
      OnWaterItemSpawned(go);
    });
    co_await engine::EndOfFrame();
  }
}

// A pooled object may still have the transform of its last use, so position, turn and scale are
// set anew. The slot has to be known before SetData, which places the layer by it.
void WaterItemCtrl::Place(WaterItem& item, int slot) {
  if (auto* go = item.gameObject()) {
    go->transform().SetParent(watersParent_.Get(), false);
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalRotation(engine::Quaternion::identity());
    go->transform().SetLocalScale({1, 1, 1});
    go->SetActive(true);
  }
  item.index = slot;
}

void WaterItemCtrl::OnWaterItemSpawned(engine::GameObject* go) {
  if (!go) return;
  const int n = Count();
  // Without a parent (the column was recycled) or with all slots taken, a late object goes
  // straight back to the pool.
  if (!watersParent_ || loadIndex_ >= n) {
    BoardLevelServices()->UnSpawn(go);
    return;
  }
  auto item = std::make_unique<WaterItem>(go);
  Place(*item, loadIndex_);
  // Linked before SetData, which stands the layer on the one below.
  item->below = loadIndex_ > 0 ? At(loadIndex_ - 1) : nullptr;
  WaterItem& w = *item;
  m_waterItems[static_cast<std::size_t>(loadIndex_)] = std::move(item);
  const int c = waterColors[static_cast<std::size_t>(loadIndex_)];
  // With mask data each slot decides for itself; without it the level's mask setting decides for
  // all full layers.
  if (hasMaskInfos) {
    w.SetData(c, c != 0 ? 1 : 0, maskInfos[static_cast<std::size_t>(loadIndex_)] == 1, waterH());
  } else {
    w.SetData(c, c != 0 ? 1 : 0, waterH(), true);
  }
  if (loadIndex_ != n - 1) {
    ++loadIndex_;
    return;
  }
  loadIndex_ = n;
  // Made before the callback, so Loaded() is already true inside it and the column can be worked
  // on.
  waterOpAccessor = std::make_unique<WaterOpAccessor>(this, ownerCtrl->index());
  if (onWatersLoaded_) onWatersLoaded_();
  SetTexColorIDCanvas(ownerCtrl->cavasOrderSort() + 1, ownerCtrl->cavasOrderLayer());
  hasMaskInfos = false;
  maskInfos.clear();
}

// Colours wait in a queue and leave it from the front. With {2, 2, 5} and two views on hand, slots
// 0 and 1 take the 2s at once and one object is spawned for the 5.
void WaterItemCtrl::RefreshData(const std::vector<int>& colours, std::function<void()> onRefreshed) {
  waterColors.assign(colours.size(), 0);
  onWatersRefreshed_ = std::move(onRefreshed);
  pendingColors_ = colours;
  newWaterItems_.clear();
  newWaterItems_.resize(colours.size());
  loadIndex_ = 0;
  requested_ = 0;
  // A refreshed column belongs to the next endless board: it hides its layers as that board does.
  const bool hidden = BoardLevelServices()->EndlessNextIsMaskModel();
  std::weak_ptr<bool> alive = alive_;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    waterColors[i] = pendingColors_.empty() ? 0 : pendingColors_.front();
    if (static_cast<int>(i) < Count() && m_waterItems[i]) {
      auto& view = m_waterItems[i];
      if (pendingColors_.empty()) {
        view->SetData(0, 0, hidden, waterH());
      } else {
        // A colour of 0 still ends up empty, as SetData drops the fill for it.
        view->SetData(pendingColors_.front(), 1, hidden, waterH());
        pendingColors_.erase(pendingColors_.begin());
      }
      // Leaves a null in the old column until the swap, so code that walks it in the meantime has
      // to skip nulls.
      newWaterItems_[i] = std::move(view);
      ++loadIndex_;
    } else {
      ++requested_;
      BoardLevelServices()->Spawn(kWaterItem, [this, alive](engine::GameObject* go) {
        if (!alive.lock()) {
          if (go) BoardLevelServices()->UnSpawn(go);
          return;
        }
        OnRefreshItemSpawned(go);
      });
    }
  }
  // Nothing was spawned, so no callback will finish the refresh; otherwise the last arrival does.
  if (requested_ == 0) OnRefreshWatersOver();
}

void WaterItemCtrl::OnRefreshItemSpawned(engine::GameObject* go) {
  if (!go) return;
  const int n = static_cast<int>(newWaterItems_.size());
  if (!watersParent_ || loadIndex_ >= n) {
    BoardLevelServices()->UnSpawn(go);
    return;
  }
  int c = 0;
  if (!pendingColors_.empty()) {
    c = pendingColors_.front();
    pendingColors_.erase(pendingColors_.begin());
  }
  auto item = std::make_unique<WaterItem>(go);
  Place(*item, loadIndex_);
  // There is no link to the layer below yet, so the layer is placed by its slot alone.
  item->SetData(c, c != 0 ? 1 : 0, BoardLevelServices()->EndlessNextIsMaskModel(), waterH());
  newWaterItems_[static_cast<std::size_t>(loadIndex_)] = std::move(item);
  if (loadIndex_ == n - 1) {
    OnRefreshWatersOver();
  } else {
    ++loadIndex_;
  }
}

void WaterItemCtrl::OnRefreshWatersOver() {
  // Views past the new length go back to the pool: from four layers to three, slot 3 is recycled.
  // This has to come before the move, which drops the old column.
  for (std::size_t i = newWaterItems_.size(); i < m_waterItems.size(); ++i)
    if (m_waterItems[i]) m_waterItems[i]->Recycle();
  m_waterItems = std::move(newWaterItems_);
  newWaterItems_.clear();
  for (int i = 1; i < Count(); ++i)
    if (auto* w = At(i)) w->below = At(i - 1);
  // The accessor follows the new column.
  waterOpAccessor = std::make_unique<WaterOpAccessor>(this, ownerCtrl->index());
  // The load callback runs for a refresh too; then the covers named by the record come off, and
  // only then is the caller of the refresh told.
  if (onWatersLoaded_) onWatersLoaded_();
  waterOpAccessor->GetPareOperateColorID(true);
  if (onWatersRefreshed_) onWatersRefreshed_();
}

// Colours change now, the fill only at the next ResetWater: with 4 slots and 3 colours, slot 3
// gets a recorded fill of 0 and looks the same until then.
void WaterItemCtrl::SetColumn(const std::vector<int>& colours) {
  for (int i = 0; i < Count(); ++i) {
    WaterItem* w = At(i);
    if (!w) break;
    const bool held = i < static_cast<int>(colours.size());
    w->orginFillValue = held ? 1.0f : 0.0f;
    if (held && w->IsFill()) w->ResetInitColor(colours[static_cast<std::size_t>(i)]);
  }
}

// Clearing the parent turns away objects still on their way, and dropping the accessor makes
// Loaded() false. The views are recycled before the lists are cleared, because clearing destroys
// them.
void WaterItemCtrl::Recycle() {
  StopLoadWaters();
  for (auto& w : m_waterItems)
    if (w) w->Recycle();
  for (auto& w : newWaterItems_)
    if (w) w->Recycle();
  m_waterItems.clear();
  newWaterItems_.clear();
  waterOpAccessor.reset();
  watersParent_ = nullptr;
}

void WaterItemCtrl::ResetWater(const std::vector<int>& colours) {
  const bool guide = Guide();
  for (int i = 0; i < Count(); ++i)
    if (auto* w = At(i)) w->ResetWaterInfo(i < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(i)] : -1, guide);
}

void WaterItemCtrl::ResetWater() {
  const bool guide = Guide();
  for (auto& w : m_waterItems)
    if (w) w->ResetWaterInfo(guide);
}

// Leaves the recorded colours and fills alone, so a later ResetWater() still goes back to those.
// No slots, or more colours than slots, changes nothing.
void WaterItemCtrl::SyncData(const std::vector<int>& colours) {
  if (m_waterItems.empty() || static_cast<int>(colours.size()) > Count()) return;
  for (int i = 0; i < Count(); ++i) {
    WaterItem* w = At(i);
    if (!w) continue;
    if (i < static_cast<int>(colours.size())) {
      // Fill first: SetColorID shows or hides the number by the fill it finds.
      w->SetFillValue(1.0f);
      w->SetColorID(colours[static_cast<std::size_t>(i)]);
    } else {
      w->SetFillValue(0.0f);
      w->SetColorID(0);
    }
  }
  ownerCtrl->cupItemData.operateWaterNum = 0;
}

// Steps over layers that are not full, while GetCurDatas stops at the first one: fills 1, 0, 1
// give two colours here and one there. Both append without clearing the list.
void WaterItemCtrl::SyncDataToList(std::vector<int>& list) const {
  for (auto& w : m_waterItems)
    if (w && w->IsFill()) list.push_back(w->ColorId());
}

void WaterItemCtrl::GetWaterInfoList(std::vector<int>& list) const {
  if (!waterOpAccessor) {
    GameFramework::CLog::Error("获取当前试管水段数据异常!!!");
    return;
  }
  waterOpAccessor->GetCurDatas(list);
}

// Colours come from the board record, the hidden flag from the view. A record of {3, 5} and three
// slots with slot 1 hidden give 3_0/5_1/0_0, or 3/5/0 without the flag.
std::string WaterItemCtrl::GetWaterInfoStr(bool withMask) const {
  auto* list = Record().GetCupData(ownerCtrl->index());
  if (!list || list->empty()) return {};
  std::string text;
  auto slot = [&](int i) {
    const int colour = i < static_cast<int>(list->size()) ? (*list)[static_cast<std::size_t>(i)] : 0;
    text += std::to_string(colour);
    if (withMask) {
      WaterItem* w = At(i);
      text += (w && w->HasMaskFsm()) ? "_1" : "_0";
    }
  };
  slot(0);
  for (int i = 1; i < Count() && At(i); ++i) {
    text += "/";
    slot(i);
  }
  return text;
}

// Counts full layers of the bottom layer's colour wherever they stand, not just an unbroken run:
// 2, 5, 2 gives 2.
int WaterItemCtrl::GetCurOperaWaterNum() const {
  WaterItem* bottom = At(0);
  if (!bottom) return 0;
  int n = 0;
  for (auto& w : m_waterItems)
    if (w && w->IsFill() && w->ColorId() == bottom->ColorId()) ++n;
  return n;
}

// Each layer weighs 1/n: fills 1, 1, 0.5 and 0 give 0.625.
float WaterItemCtrl::GetWaterLenRatio() const {
  const int n = Count();
  if (n == 0) return 0.0f;
  float sum = 0.0f;
  for (int i = 0; i < n && At(i); ++i) sum += At(i)->FillValue() * (1.0f / static_cast<float>(n));
  return sum;
}

// Depends on the number of slots, so the column is given its full size before the first layer is
// laid.
float WaterItemCtrl::waterH() const {
  if (m_waterItems.empty()) return 0.0f;
  return CupCtrl::Instance().cupSizeAdpatSystem->GetPerWaterH(Count());
}

// The offset is added to the position at hand, so a second call without ResetPivot in between
// shifts the layers twice.
void WaterItemCtrl::SetPivotByPushDir(PushDir dir) {
  const bool guide = Guide();
  auto& size = *CupCtrl::Instance().cupSizeAdpatSystem;
  for (int i = 0; i < Count() && At(i); ++i) {
    WaterItem* w = At(i);
    w->SetPushWidth(guide);
    SizeVec2 offset;
    const SizeVec2 pivot = size.GetCurPushWaterItemPivot(dir, offset);
    if (auto* r = w->rect()) {
      r->SetPivot({pivot.x, pivot.y});
      r->SetAnchoredPosition(r->anchoredPosition() + engine::Vector2{offset.x, offset.y});
    }
  }
}

// Puts x back in the middle; y is left to ResetSize and SetLocalEulerAng.
void WaterItemCtrl::ResetPivot() {
  for (auto& w : m_waterItems) {
    if (!w) continue;
    w->ResetPushWidth(false);
    if (auto* r = w->rect()) {
      r->SetPivot({0.5f, 0.0f});
      r->SetAnchoredPosition({0.0f, r->anchoredPosition().y});
    }
  }
}

void WaterItemCtrl::SetLocalEulerAng(engine::Vector3 angles) {
  const bool guide = Guide();
  // Has to go from the bottom up, since each layer reads the new height and position of the one
  // below.
  for (auto& w : m_waterItems)
    if (w) w->SetLocalEulerAng(angles, guide);
}

void WaterItemCtrl::ResetSize() {
  const bool guide = Guide();
  for (auto& w : m_waterItems)
    if (w) w->ResetSize(-1.0f, guide);
}

void WaterItemCtrl::SetTexColorIDShow(bool show, bool fade) {
  for (auto& w : m_waterItems)
    if (w) w->SetTexColorIDShow(show, fade);
}

void WaterItemCtrl::SetTexColorIDCanvas(int order, const std::string& layer) {
  for (auto& w : m_waterItems)
    if (w) w->SetTexColorIDCanvas(order, layer);
}

void WaterItemCtrl::RefreshBlindlessModel() {
  for (auto& w : m_waterItems)
    if (w) w->RefreshBlindlessModel();
}

// Moves the water down by shift slots: with 4 slots and a shift of 1, slot 0 takes slot 1 and slot
// 3 is emptied. Going upwards reads each source before it is overwritten, which holds for a
// positive shift.
void WaterItemCtrl::ResetWatersPos(int shift) {
  if (auto* p = watersParent_.Get()) p->SetAnchoredPosition({0.0f, 0.0f});
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    WaterItem* w = At(i);
    if (!w) continue;
    WaterItem* src = At(i + shift);
    if (src) {
      w->SetFillValue(src->FillValue());
      w->SetColorID(src->ColorId());
    } else {
      w->SetFillValue(0.0f);
    }
  }
}

// ---- the accessor ----

int WaterOpAccessor::GetPareOperateColorID(bool fromTop) {
  if (column_->ownerCtrl->GuideAnswers()) return GuideBoard::Instance().PourColour(*column_->ownerCtrl, fromTop);
  const int tube = column_->ownerCtrl->index();
  // Asking also uncovers: the record names slots in maskHideList, and a hidden layer among them
  // loses its cover.
  const int colour = Record().GetPareOperateColorID(tube, fromTop, &maskHideList);
  for (int i = 0; i < column_->Count() && column_->At(i); ++i) {
    WaterItem* w = column_->At(i);
    if (w->HasMaskFsm() && std::find(maskHideList.begin(), maskHideList.end(), i) != maskHideList.end()) w->DestoryFsm();
  }
  return colour;
}

int WaterOpAccessor::CurCanPushNum(bool fromTop) {
  if (column_->ownerCtrl->GuideAnswers()) return GuideBoard::Instance().layers();
  return Record().CurCanPushNum(column_->ownerCtrl->index(), fromTop, nullptr);
}

// With onTop the lowest empty slots are filled, at most count of them; what finds no slot is
// dropped.
void WaterOpAccessor::AddWater(int count, int colour, bool onTop) {
  const int n = column_->Count();
  if (onTop) {
    int filled = 0;
    for (int i = 0; i < n && filled < count; ++i) {
      WaterItem* w = column_->At(i);
      if (!w || !w->IsEmpty()) continue;
      w->SetFillValue(1.0f);
      w->SetColorID(colour);
      ++filled;
    }
    return;
  }
  // Going downwards reads each source before it is overwritten. With count 1, {2, 5, empty, empty}
  // becomes {new, 2, 5, empty}. What stood in the top count slots is lost, so they have to be
  // empty beforehand.
  for (int k = n - 1; k >= 0; --k) {
    WaterItem* w = column_->At(k);
    if (!w) continue;
    if (k - count >= 0 && column_->At(k - count)) {
      WaterItem* src = column_->At(k - count);
      w->SetFillValue(src->FillValue());
      w->SetColorID(src->ColorId());
    } else {
      w->SetFillValue(1.0f);
      w->SetColorID(colour);
    }
  }
}

// Passes over layers that are not full. The colour id stays, so the fill, not the colour, tells
// that a layer is empty.
void WaterOpAccessor::SubWater(int count) {
  int done = 0;
  for (int i = column_->Count() - 1; i >= 0 && done < count; --i) {
    WaterItem* w = column_->At(i);
    if (!w) return;
    if (!w->IsFill()) continue;
    w->SetFillValue(0.0f);
    ++done;
  }
}

// The lowest empty slot, where the next water on top lands; null when there is none.
WaterItem* WaterOpAccessor::GetTopEmptyWaterItem() const {
  for (int i = 0; i < column_->Count(); ++i) {
    WaterItem* w = column_->At(i);
    if (w && w->IsEmpty()) return w;
  }
  return nullptr;
}

// Only the topmost full layer counts: if its colour differs, the answer is null even when a match
// lies deeper.
WaterItem* WaterOpAccessor::GetCanPushWaterItem(int colour) const {
  for (int i = column_->Count() - 1; i >= 0; --i) {
    WaterItem* w = column_->At(i);
    if (!w || !w->IsFill()) continue;
    return w->ColorId() == colour ? w : nullptr;
  }
  return nullptr;
}

void WaterOpAccessor::GetCurDatas(std::vector<int>& list) const {
  for (int i = 0; i < column_->Count(); ++i) {
    WaterItem* w = column_->At(i);
    if (!w || !w->IsFill()) return;
    list.push_back(w->ColorId());
  }
}

}  // namespace Tolvane
