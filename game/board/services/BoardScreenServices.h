#pragma once
// What the board needs of the level screens: the play screen's checks, its
// boosters (tap, hint) and the booster guide, and the settle screens.

#include <string>

#include "framework/services/Seam.h"

namespace Tolvane {

class IBoardScreenServices {
 public:
  virtual ~IBoardScreenServices() = default;
  // MainFunUICtrl.
  virtual void CheckCurLevelIsHaveWay() = 0;
  virtual bool IsShowPutTip() = 0;
  virtual void ItemUseOver() = 0;
  // The tap booster.
  virtual bool TapIsUsing() = 0;
  virtual bool TapHaveOpera() = 0;
  virtual void SetTapHaveOpera(bool on) = 0;
  virtual void TapUseOver() = 0;
  // The hint booster.
  virtual bool TipIsStartUse() = 0;
  virtual void TipUseOver() = 0;
  // Quick pass has started: the play screen raises its mask over the board (MainFunUI.RefreshQuickMask).
  virtual void RefreshQuickMask() = 0;
  // The booster guide's scripted board.
  virtual bool GuideIsAniming() = 0;
  virtual bool GuideLoadLving() = 0;
  // One of the reward screens the level-complete routine waits for is open.
  virtual bool RewardScreenOpen() = 0;
};

GameFramework::Seam<IBoardScreenServices>& BoardScreenServices();

}  // namespace Tolvane
