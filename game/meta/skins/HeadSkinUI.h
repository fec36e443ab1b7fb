#pragma once
// The avatar pop-up: heads and head frames on two tabs, each in pages of
// eight cells with page dots, the coin display, the paid random unlock of the
// tab's kind and the coins-for-a-video button with its rest.

#include <memory>

#include "game/meta/skins/NewSkinConst.h"
#include "ui/core/UtilityPopUIBase.h"
#include "ui/widgets/FlyCoinAnima.h"

namespace Tolvane::UI::MainMenu {

class HeadSkinUI : public UtilityPopUIBase {
 public:
  HeadSkinUI();
  static void Register();
  void Awake() override;
  void Refresh() override;
  void OnShowAnimOver() override;
  void CloseBefore() override;

  // The price on the buy button: what the kind's random unlock takes.
  static int PriceShown(NewSkinConst::SkinType kind);
  void RefreshOperaBtns(NewSkinConst::SkinType kind);
  void RefreshTimeCountShow();
  void RefreshCoinShow();

 private:
  void ShowTab(NewSkinConst::SkinType kind);
  void LoadTab(NewSkinConst::SkinType kind);
  std::unique_ptr<GameFramework::FlyCoinAnima> flyCoins_;
};

}  // namespace Tolvane::UI::MainMenu
