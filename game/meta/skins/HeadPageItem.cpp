/*
 * Fills one page with avatar cells, asking the pool for one each frame. A spawned object may
 * arrive after the page was recycled or destroyed, so each arrival is checked and goes back to the
 * pool if unwanted. The number of cells accepted so far decides both the next skin and its grid
 * place, so the grid fills without gaps.
 */
#include "game/meta/skins/HeadPageItem.h"

#include "engine/core/RectTransform.h"
#include "engine/routine/Wait.h"
#include "framework/UpdateManager.h"
#include "game/meta/skins/HeadSkinUIControl.h"
#include "game/meta/skins/NewSkinItem.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/screens/home/HomeListPool.h"

namespace Tolvane {

using SkinType = NewSkinConst::SkinType;

namespace {
// The callbacks hold a weak pointer that expires with the page item, so a late cell does not touch
// a destroyed page.
engine::Routine SpawnPageCells(std::weak_ptr<HeadPageItem*> alive) {
  for (int c = 0; c < HeadSkinUIControl::onePageItemNum; ++c) {
    SpawnHomeListItem(NewSkinItem::kPath, [alive](engine::GameObject* go) {
      if (auto self = alive.lock())
        (*self)->OnCellSpawned(go);
      else if (go)
        UnSpawnHomeListItem(go);
    });
    co_await engine::EndOfFrame();
  }
}
}  // namespace

HeadPageItem::HeadPageItem(engine::GameObject* go) { InstantiateNoNewItem(go); }

HeadPageItem::~HeadPageItem() {
  if (loading_) GameFramework::UpdateManager::StopRoutine(loading_);
}

void HeadPageItem::SetData(int page, SkinType type) {
  isRecycled = false;
  cells.clear();
  pageIndex = page;
  kind = type;
  firstSkin = page * HeadSkinUIControl::onePageItemNum;
  loading_ = GameFramework::UpdateManager::StartRoutine(SpawnPageCells(alive_));
}

void HeadPageItem::OnCellSpawned(engine::GameObject* go) {
  if (!go) return;
  const bool avatar = kind == SkinType::headSkin || kind == SkinType::headFramSkin;
  auto* k = NewSkinUIControl::HasInstance() ? NewSkinUIControl::I()->Kind(kind) : nullptr;
  // With eight cells a page, page 2 starts at skin 16 and its third accepted cell looks up 18. An
  // id of -1 adds no cell.
  const int id = k ? k->GetRawSkinId(firstSkin + static_cast<int>(cells.size())) : -1;
  if (isRecycled || !avatar || id == -1 || !gameObject()) {
    UnSpawnHomeListItem(go);
    return;
  }
  go->transform().SetParent(&gameObject()->transform(), false);
  go->transform().SetLocalScale({1, 1, 1});
  cells.push_back(std::make_unique<SkinItemCtrl>(std::make_unique<NewSkinItem>(go), kind, id));
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) {
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition(HeadSkinUIControl::GridPos(static_cast<int>(cells.size()) - 1));
  }
}

void HeadPageItem::Recycle() {
  if (loading_) GameFramework::UpdateManager::StopRoutine(loading_);
  loading_ = {};
  isRecycled = true;
  // The list is moved out first, so cells is already empty while they recycle. They go back before
  // their parent object does.
  auto list = std::move(cells);
  cells.clear();
  for (auto& c : list)
    if (c) c->Recycle();
  if (auto* go = gameObject()) UnSpawnHomeListItem(go);
}

}  // namespace Tolvane
