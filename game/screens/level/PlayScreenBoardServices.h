#pragma once
// The play screen's answers to the board: the way check after a settled move
// and the pour-hint range. The boosters are not on the board yet, so none of
// them is ever in use; the booster guide never animates.

#include "game/board/services/BoardScreenServices.h"

namespace Tolvane {

class PlayScreenBoardServices : public IBoardScreenServices {
 public:
  void CheckCurLevelIsHaveWay() override;
  bool IsShowPutTip() override { return false; }
  void ItemUseOver() override {}
  // The undo booster always keeps the level's moves.
  bool HasUndoControl() override { return true; }
  bool TapIsUsing() override { return false; }
  bool TapHaveOpera() override { return false; }
  void SetTapHaveOpera(bool) override {}
  void TapUseOver() override {}
  bool TipIsStartUse() override { return false; }
  void TipUseOver() override {}
  bool GuideIsAniming() override { return false; }
  bool GuideLoadLving() override { return false; }
  bool RewardScreenOpen() override { return false; }
};

}  // namespace Tolvane
