#include "game/level/boosters/RearrItemControl.h"

#include "game/foundation/util/LangSource.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"

namespace Tolvane {

void RearrItemControl::InitProp() {
  PropControlBase::InitProp();
  iconName = LevelProcessSwitches()->isUseNewResReaIcon() ? "qyx_yx_zxpx02" : "qyx_yx_zxpx01";
  guideStr = LangSource::Get("EndlessRestartUI_T");
  FetchManager();
  CheckUnlockItem();
  isNeedGray = false;
}

void RearrItemControl::CheckUnlockItem() {
  auto& sw = LevelProcessSwitches().Get();
  if (sw.isAddRearrItem() || sw.isUseReTap()) {
    PropControlBase::CheckUnlockItem();
  } else {
    SetIsUnlock(false);
  }
}

bool RearrItemControl::IsCanClickItem() {
  // The ball board has no re-deal of its balls yet: nothing would be dealt for the spent count.
  if (LevelControl::I()->stickInModel) return false;
  return PropControlBase::IsCanClickItem() && !EndlessLevelFactory::Instance().isReRanking;
}

void RearrItemControl::PropOperate() {
  PropControlBase::PropOperate();
  // The shake starts before the effect, whose end may come at once.
  if (auto* board = LevelControl::I()->board) board->PlayRearrAnim();
  LevelScreenServices()->PlayReRankEff([this] { RearrangeOver(); });
}

void RearrItemControl::RearrangeOver() {
  if (auto* board = LevelControl::I()->board) {
    board->ResetAllCups_Endless();
    board->StopAnim();
  }
  UseOver();
}

}  // namespace Tolvane
