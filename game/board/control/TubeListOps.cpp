/*
 * Recomputes rest positions from the current row containers and applies them to the tubes,
 * matching both by sibling index rather than by tube index. RefreshSkinLayout depends on
 * ReCalCupPos having refilled targetInitPos first. The other two functions stand alone and change
 * no board state.
 */
#include "game/board/control/TubeListOps.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/views/CupItem.h"
#include "game/board/water/WaterItemCtrl.h"

namespace Tolvane {

bool ReCalCupPos(LevelLoader& loader) {
  auto* area = loader.parentRect();
  if (loader.rows.empty() || !area) return false;
  const int rowCount = static_cast<int>(loader.rows.size());
  auto& size = *CupCtrl::Instance().cupSizeAdpatSystem;
  // Old places are dropped first, so a row without a usable container keeps an empty list and its
  // tubes are not moved.
  loader.targetInitPos.assign(loader.rows.size(), {});
  for (int r = 0; r < rowCount && r < area->childCount(); ++r) {
    auto* line = dynamic_cast<engine::RectTransform*>(area->GetChild(r));
    if (!line) continue;
    loader.targetInitPos[static_cast<std::size_t>(r)] =
        GetTargetPosMidDif(loader.rows[static_cast<std::size_t>(r)], line->rect().width, rowCount, size);
  }
  return true;
}

void RefreshSkinLayout(CupItemControl& items, LevelLoader& loader) {
  if (!ReCalCupPos(loader)) return;
  for (auto& c : items.cupItemCtrls) {
    if (!c) continue;
    // Water is resized even for a tube that has no view or no place below.
    if (c->waterItemCtrl) c->waterItemCtrl->ResetSize();
    auto* view = c->m_cupItem ? c->m_cupItem->gameObject() : nullptr;
    auto* line = view ? view->transform().parent() : nullptr;
    if (!line) continue;
    // The second child of the third row reads targetInitPos[2][1], so containers and views must
    // keep their child order.
    const int row = line->GetSiblingIndex();
    const int column = view->transform().GetSiblingIndex();
    if (row < 0 || row >= static_cast<int>(loader.targetInitPos.size())) continue;
    const auto& places = loader.targetInitPos[static_cast<std::size_t>(row)];
    if (column < 0 || column >= static_cast<int>(places.size())) continue;
    const auto& p = places[static_cast<std::size_t>(column)];
    c->SetInitPos({p.x, p.y}, true);
  }
}

CupItemData AddedTubeData(int index, int lineIndex, SizeVec2 at, int capacity) {
  CupItemData data;
  data.index = index;
  data.waterDates = "#";
  data.lineIndex = lineIndex;
  data.initPosX = at.x;
  data.initPosY = at.y;
  // This is the capacity, not a fill level: a new tube for 4 layers gets 4 here.
  data.waterNum = capacity;
  return data;
}

bool HaveCupInRev(const CupItemControl& items) {
  if (BoardLevelServices()->EndlessInModelState()) return false;
  for (const auto& c : items.cupItemCtrls)
    if (c && c->isRev) return true;
  return false;
}

}  // namespace Tolvane
