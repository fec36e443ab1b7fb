#pragma once
// The play screen's answers to the board: the way check after a settled move,
// the pour-hint range and the boosters' flags the tube machines read.

#include "game/board/services/BoardScreenServices.h"

namespace Tolvane {

class PlayScreenBoardServices : public IBoardScreenServices {
 public:
  void CheckCurLevelIsHaveWay() override;
  bool IsShowPutTip() override;
  void ItemUseOver() override;
  bool TapIsUsing() override;
  bool TapHaveOpera() override;
  void SetTapHaveOpera(bool on) override;
  void TapUseOver() override;
  bool TipIsStartUse() override;
  void TipUseOver() override;
  void RefreshQuickMask() override;
  // The booster guide's demo board loads or plays.
  bool GuideIsAniming() override;
  bool GuideLoadLving() override;
  bool RewardScreenOpen() override;
};

}  // namespace Tolvane
