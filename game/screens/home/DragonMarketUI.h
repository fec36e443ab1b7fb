#pragma once
// The dragon-year festival market: the gold coins owned, the activity's
// dates and one reward cell per reward in a row, each bought with coins.

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/RoutineHandle.h"
#include "engine/routine/Routine.h"
#include "ui/core/BaseItem.h"
#include "ui/core/BaseUI.h"

namespace Tolvane {

// One reward of the market: its picture and name, the gold coins owned over
// its price, and bought or not.
class DragonRewardItem : public GameFramework::BaseItem {
 public:
  void SetData(int rewardId);
  void RefreshState();
  void Recycle();
  // The language key of a reward's name by skin kind; the balance (red when
  // short, green when enough) over the price.
  static std::string NameKey(int skinType);
  static std::string CoinText(int balance, int price);
  int rewardId = 0;
  int skinType = -1;
  int price = 0;

 private:
  void OnBuyClick();
};

}  // namespace Tolvane

namespace Tolvane::UI::MainMenu {

class DragonMarketUI : public GameFramework::BaseUI {
 public:
  DragonMarketUI();
  void Awake() override;
  void OpenLater() override;
  void Refresh() override;
  void CloseBefore() override;

  void RefreshGoldNum();
  void RefreshItemState();

  // "Y.M.D-M.D" in plain numbers.
  static std::string DateLine(int sy, int sm, int sd, int em, int ed);
  static float RowWidth(int count, float itemWidth, float itemGap);
  // The panel's y that keeps it clear of a banner, or none when it fits.
  static bool BannerFits(float t, float panelH, float bannerH, float screenH);
  static float PanelY(float t, float panelH, float panelY, float bannerH, float screenH);

  float itemWidth = 180;
  float itemGap = 16;
  int rewardCount = 0;
  std::vector<std::unique_ptr<DragonRewardItem>> rewardItems;
  engine::RoutineHandle loadRoutine;

 private:
  engine::Routine LoadRewardItems();
  void OnRewardItemSpawned(engine::GameObject* go);
  void OnCloseClick();
  void FitBanner();
  bool loadStarted_ = false;
};

}  // namespace Tolvane::UI::MainMenu
