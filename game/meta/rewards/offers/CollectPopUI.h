#pragma once
// The collect pop-ups over a paused level: a diamond (for the picture puzzle)
// or a festival gold coin was picked up, and the player buys a fixed amount
// with coins, watches a video for a random amount, or declines. The level
// resumes when the pop-up closes, or, after a video, when its reward screen does.

#include <memory>

#include "game/foundation/services/ActivityRecords.h"
#include "ui/core/UtilityPopUIBase.h"

namespace GameFramework {
class FlyCoinAnima;
}

namespace Tolvane::UI::MainMenu {

class CollectPopUIBase : public UtilityPopUIBase {
 public:
  CollectPopUIBase();
  ~CollectPopUIBase() override;
  void Awake() override;
  void OpenLater() override;
  void Refresh() override;
  void OnShowAnimOver() override;
  void CloseBefore() override;

  void OnCoinGet();
  void OnVideoClick();
  void OnVideoResult(bool watched);
  void OnDecline();
  // Shows the first n icons under the fly root, hides the rest, and flies them.
  void FlyIcons(int n);
  bool resumeOnClose = true;

 protected:
  virtual CollectOffer Offer() = 0;
  // Spends the price and adds the amount; 0 when the coins were not spent.
  virtual int Buy() = 0;
  // Draws and adds a video's amount.
  virtual int VideoAmount() = 0;
  virtual const char* RewardScreen() const = 0;
  virtual void ResetLevelGap() = 0;
  // The gold-coin pop-up also locks for a video and a decline.
  virtual bool LocksForVideo() const = 0;
  virtual const char* VideoLabel() const = 0;

  void SetButtonsEnabled(bool on);

 private:
  std::unique_ptr<GameFramework::FlyCoinAnima> flyAnim_;
  bool bound_ = false;
};

class CollectDiamondUI : public CollectPopUIBase {
 public:
  static void Register();
  void Awake() override;
  void OpenLater() override;
  void CloseBefore() override;
  void Dispose() override;

 protected:
  CollectOffer Offer() override;
  int Buy() override;
  int VideoAmount() override;
  const char* RewardScreen() const override { return "DiamomdRewardGetUI"; }
  void ResetLevelGap() override;
  bool LocksForVideo() const override { return false; }
  const char* VideoLabel() const override { return "CollectDiamondUI"; }
};

class CollectGoldCoinUI : public CollectPopUIBase {
 public:
  static void Register();

 protected:
  CollectOffer Offer() override;
  int Buy() override;
  int VideoAmount() override;
  const char* RewardScreen() const override { return "DragonActRewardGetUI"; }
  void ResetLevelGap() override;
  bool LocksForVideo() const override { return true; }
  const char* VideoLabel() const override { return "CollectGoldCoinUI"; }
};

}  // namespace Tolvane::UI::MainMenu
