#include "game/board/services/BoardScreenServices.h"

#include <memory>

namespace Tolvane {
namespace {

// No play screen: no booster runs, no guide, no undo control.
struct Unset final : IBoardScreenServices {
  void CheckCurLevelIsHaveWay() override {}
  bool IsShowPutTip() override { return false; }
  void ItemUseOver() override {}
  bool TapIsUsing() override { return false; }
  bool TapHaveOpera() override { return false; }
  void SetTapHaveOpera(bool) override {}
  void TapUseOver() override {}
  bool TipIsStartUse() override { return false; }
  void TipUseOver() override {}
  void RefreshQuickMask() override {}
  bool GuideIsAniming() override { return false; }
  bool GuideLoadLving() override { return false; }
  bool RewardScreenOpen() override { return false; }
};

}  // namespace

GameFramework::Seam<IBoardScreenServices>& BoardScreenServices() {
  static GameFramework::Seam<IBoardScreenServices> s("BoardScreenServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (BoardScreenServices(), true);
}  // namespace

}  // namespace Tolvane
