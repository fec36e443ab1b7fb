#pragma once
// The special gift's pop-up: the coin pack and the video pack side by side,
// the count-down, and each pack's buy or video button turning "sold out".

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "ui/core/BaseItem.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class SpecialGiftPropItem : public GameFramework::BaseItem {
 public:
  void Init(bool coinPack, int itemType, int count);
  // Flies to the target and shrinks away.
  void GetAni(engine::Transform& target);
  void Recycle();

 private:
  engine::Tween move_, shrink_;
};

class SpecialGiftUI : public GameFramework::BaseUI {
 public:
  SpecialGiftUI();
  ~SpecialGiftUI() override;
  static void Register();
  void Awake() override;
  void OpenLater() override;
  void Refresh() override;
  void CloseBefore() override;
  // The offer ended while open: the count-down hides.
  void ActivityEnd();
  void RefreshCountDown();
  // The open pop-up, if any.
  static std::shared_ptr<SpecialGiftUI> Current();

  void OnCoinGet();
  void OnVideoGift(bool watched);
  const std::vector<std::unique_ptr<SpecialGiftPropItem>>& items(bool coinPack) const {
    return coinPack ? coinItems_ : adItems_;
  }

 private:
  void LoadPack(bool coinPack);
  void TakePack(bool coinPack);
  void RefreshButtons();

  std::vector<std::unique_ptr<SpecialGiftPropItem>> coinItems_, adItems_;
  engine::Tween popIn_;
  bool bound_ = false;
};

}  // namespace Tolvane::UI::MainMenu
