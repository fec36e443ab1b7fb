/*
 * Runs the tap booster, whose use stays open after PropOperate until UseOver is called from
 * outside. A stored guide counter decides whether a button press spends a piece or opens the guide
 * screen first.
 */
#include "game/level/boosters/TapItemControl.h"

#include "game/foundation/util/LangSource.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"
#include "game/level/services/LevelUiServices.h"

namespace Tolvane {

void TapItemControl::InitProp() {
  PropControlBase::InitProp();
  haveTapOpera = false;
  grayTipStr = LangSource::Get("ItemAlreadyUse_Tip");
  FetchManager();
  CheckUnlockItem();
  // The older record overrides both the count and the guide counter, so it is read after the
  // unlock check.
  if (const auto* old = Legacy()) {
    SetCurHaveNum(old->curHaveTapItemNum);
    SetShowGuideTime(old->tapGuideShowT);
  }
  isNeedGray = true;
}

void TapItemControl::SetShowGuideTime(int n) {
  // An unchanged value skips the save.
  if (!manager || manager->data.showGuideTime == n) return;
  manager->data.showGuideTime = n;
  manager->OnSave();
}

// Leaves out the base test of the in-use flags, so the button can still be clicked while a tap use
// is running.
bool TapItemControl::IsCanClickItem() {
  auto* board = LevelControl::I()->board;
  return board && board->CheckWaterOperateIsOver();
}

void TapItemControl::Use(int num, bool fromButton) {
  // With the counter at 2, a button press opens the guide and spends nothing; the confirm arrives
  // with fromButton false, lowers it to 1 and goes on to spend. After a second round it is 0, and
  // the button spends directly.
  const int g = ShowGuideTime();
  if (fromButton && g > 0) {
    LevelUiServices()->Open(LevelProcessSwitches()->homeMenuUI_NameSpace(), "ItemUseGuideUI", {});
    return;
  }
  if (!fromButton && g > 0) SetShowGuideTime(g - 1);
  PropControlBase::Use(num, true);
}

void TapItemControl::PropOperate() {
  PropControlBase::PropOperate();
  SetTapState();
  isUsing = true;
  haveTapOpera = false;
  LevelScreenServices()->CheckCurLevelIsHaveWay();
}

void TapItemControl::UseOver() {
  PropControlBase::UseOver();
  haveTapOpera = false;
}

void TapItemControl::SetTapState() {
  if (auto* board = LevelControl::I()->board) board->SetTapState();
}

}  // namespace Tolvane
