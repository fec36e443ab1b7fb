#pragma once
// The savings pot's screen (its coins, a video that empties it into the
// balance, a video that adds a fixed amount) and its unlock pop-up.

#include <memory>

#include "engine/tween/Tween.h"
#include "ui/core/BaseUI.h"
#include "ui/widgets/FlyCoinAnima.h"

namespace Tolvane::UI::MainMenu {

class SavePortUI : public GameFramework::BaseUI {
 public:
  SavePortUI();
  static void Register();
  void Awake() override;
  void OpenLater() override;
  void Refresh() override;
  void CloseBefore() override;

  void RefreshFillShow();
  // Empties the pot into the balance.
  void GetCurSavePortCoin();
  // The "add" video: the pot gains its amount, up to the capacity.
  void AddCoinByVideo();
  // Keeps the body clear of the banner.
  void CheckBanner();

  // The full-pot effect running on the pot, -1 when none.
  int fillEffectId = -1;

 private:
  engine::Tween popIn_;
  bool bound_ = false;
  std::unique_ptr<GameFramework::FlyCoinAnima> coinFly_;
};

class SavePortUnlockPopUI : public GameFramework::BaseUI {
 public:
  SavePortUnlockPopUI();
  void Awake() override;
  void OpenLater() override;
  void Refresh() override;
  void CloseBefore() override;

  // The glow over the pop-up, -1 when none.
  int effectId = -1;

 private:
  engine::Tween popIn_;
  bool bound_ = false;
};

}  // namespace Tolvane::UI::MainMenu
