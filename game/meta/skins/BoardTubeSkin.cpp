/*
 * Redraws the tubes of a board in three steps: the size system, then each tube present, then the
 * layout that places them.
 */
#include "game/meta/skins/BoardTubeSkin.h"

#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/control/TubeListOps.h"
#include "game/board/core/CupSizeAdpatSystem.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/views/CupItem.h"

namespace Tolvane {

void RefreshBoardTubeSkin() {
  // Without a board, or before its item control and loader exist, the call does nothing.
  if (!CupCtrl::HasInstance()) return;
  auto& cups = CupCtrl::Instance();
  if (!cups.itemControl || !cups.levelLoader) return;
  if (cups.cupSizeAdpatSystem) cups.cupSizeAdpatSystem->RefreshCupSkin();
  for (auto& c : cups.itemControl->cupItemCtrls)
    if (c && c->m_cupItem) c->m_cupItem->RefreshCupSkin();
  RefreshSkinLayout(*cups.itemControl, *cups.levelLoader);
}

}  // namespace Tolvane
