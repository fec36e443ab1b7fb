/*
 * Works on the live list in CupStickControl: the row that holds the last listed stick receives the
 * new one, and its other sticks move aside. The order matters: the row is found first, sizes are
 * refitted if needed, places are computed from the fitted sizes, and then the stick joins the list
 * and the places are handed out. A non-null view that cannot be laid goes back to the pool before
 * it enters the list.
 */
#include "game/board/control/StickAddLay.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "framework/CLog.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickItem.h"
#include "game/board/stick/StickItemControl.h"
#include "game/board/stick/StickItemCtrl.h"
#include "game/board/control/TubeListOps.h"

namespace Tolvane {

namespace {
// Null when the stick has no view or the view's parent is not a RectTransform; for the last stick
// this means there is no row to extend.
engine::RectTransform* RowOf(const StickItemCtrl& stick) {
  auto* view = stick.m_cupItem ? stick.m_cupItem->rect() : nullptr;
  return view ? dynamic_cast<engine::RectTransform*>(view->parent()) : nullptr;
}
}  // namespace

bool LayAddedStick(engine::GameObject* go, int capacity) {
  GameFramework::CLog::Log("加载试管完成：AfterAddOneCup！！！");
  if (!go) return false;
  auto& hub = BoardLevelServices().Get();
  if (auto* root = hub.UIRootRect()) go->transform().SetParent(root, false);
  auto* sticks = CupStickControl::HasInstance() ? CupStickControl::Instance().itemControl.get() : nullptr;
  auto* last = sticks && !sticks->stickItemCtrls.empty() ? sticks->stickItemCtrls.back().get() : nullptr;
  auto* row = last ? RowOf(*last) : nullptr;
  if (!row) {
    hub.UnSpawn(go);
    return false;
  }
  auto& board = CupCtrl::Instance();
  auto& size = *board.cupSizeAdpatSystem;
  auto& list = sticks->stickItemCtrls;
  // The new view is not in the row yet, so one is added for it; childCount itself reaches n after
  // SetParent below.
  const int n = row->childCount() + 1;
  auto* first = RowOf(*list.front());
  const engine::Rect area = row->rect();
  // If the last row is also the first, its count is n - 1 and the sizes are refitted. With 4
  // sticks in the first row, a last row growing from 3 to 4 keeps the size, while one growing from
  // 4 to 5 is fitted for 5.
  if (first && first->childCount() < n) {
    size.SetCurCupSizeV(area.height, area.width, n);
    // The pieces shrink with their sticks: resting ones are laid again in
    // their slots, moving ones keep their way (the stick is put back below).
    for (auto& s : list) {
      if (!s) continue;
      const bool resting = s->CurCupIsIdelState();
      s->SetCupSize(!resting);
      if (!resting) s->ResizePieces();
    }
  }
  const int lines = std::max(1, static_cast<int>(board.levelLoader->rows.size()));
  GameFramework::CLog::Log("计算位置：" + std::to_string(n) + "：" + std::to_string(area.width) + "：" +
                           std::to_string(lines));
  const auto positions = GetTargetPosMidDif(n, area.width, lines, size);
  if (positions.empty()) {
    hub.UnSpawn(go);
    return false;
  }
  go->transform().SetParent(row, false);
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalRotation(engine::Quaternion::identity());
  go->transform().SetLocalScale({1, 1, 1});
  auto* view = go->GetComponent<StickItem>();
  if (!view) view = go->AddComponent<StickItem>();
  const CupItemData data =
      AddedTubeData(static_cast<int>(list.size()), last->cupItemData.lineIndex, positions.back(), capacity);
  GameFramework::CLog::Log("新位置：" + std::to_string(data.initPosX));
  list.push_back(view->SetData(data, false));
  const int total = static_cast<int>(list.size());
  for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
    // Maps place i to the tail of the list, which relies on the last row's sticks being listed
    // last and in child order. With 9 sticks in total and 4 in the row, places 0 to 3 go to
    // entries 5 to 8, and 8 is the new stick.
    const int k = i - row->childCount() + total;
    if (k < 0 || k >= total || !list[static_cast<std::size_t>(k)]) continue;
    auto& stick = *list[static_cast<std::size_t>(k)];
    if (!stick.CurCupIsIdelState()) stick.isResetCup = true;
    const auto& p = positions[static_cast<std::size_t>(i)];
    stick.SetInitPos(p.x, p.y);
    GameFramework::CLog::Log("更新新位置" + std::to_string(k) + "：" + std::to_string(p.x));
  }
  return true;
}

}  // namespace Tolvane
