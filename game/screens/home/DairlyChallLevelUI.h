#pragma once
// The daily challenge's entry screen: phase, countdown, the progress along
// the cycle's levels with a marker per reward stage, and the start button.
// The markers are made and recycled by DarilyChallLevelUICtrl, which the
// other challenge screens share.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/core/BaseItem.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "ui/core/BaseUI.h"

namespace Tolvane {

// One reward stage on the progress bar: its level number, reached or not.
// The every-day challenge's screens take the activities' own cell, which
// shows the stage's box and pays it (ActivityViews).
class DairlyLevelItem : public GameFramework::BaseItem {
 public:
  virtual void SetData(int stage, bool isGameSettle, int position);
  virtual void RefreshProShow();
  virtual void ShowRewardInfo(bool on);
  virtual void Recycle();
  int levelIndex = 0;
};

class DarilyChallLevelUICtrl {
 public:
  static DarilyChallLevelUICtrl& Instance();

  using ItemLoaded = std::function<void(engine::GameObject*, int stage)>;
  void LoadLevelItem(ItemLoaded onLoaded);
  void RefreshProShow();
  void RefreshOtherPreShow(int levelIndex);
  void RecycleItems();
  // Where a stage's marker sits on a bar of width w, and how full the bar is.
  static float MarkerX(float w, int stage, int levelNum);
  static float ProgressFill(int cur, int levelNum, float w, float x, float fillWidth);

  bool isGameSettle = false;
  // The cells stand for the every-day challenge's stages (its screen and settle), not the daily's.
  bool isEveryChall = false;
  std::vector<std::unique_ptr<DairlyLevelItem>> levelItems;
  ItemLoaded onItemLoaded;
  int loadedCount = 0;

 private:
  void OnLevelItemSpawned(engine::GameObject* go);
};

}  // namespace Tolvane

namespace Tolvane::UI::MainMenu {

class DairlyChallLevelUI : public GameFramework::BaseUI {
 public:
  DairlyChallLevelUI();
  void InitializeComponent() override;
  void OpenLater() override;
  void Refresh() override;
  void CloseBefore() override;
  void Dispose() override;

  void RefreshDairlyTimeDown();
  bool startClicked = false;

 private:
  void RefreshStateShow();
  void RefreshProgressShow();
  void OnLevelItemLoaded(engine::GameObject* go, int stage);
  void OnShowAnimOver();
  void OnStartClick();
  void OnCloseClick();
  bool bound_ = false;
  // The count-down reads the daily activity once a second while the screen is up.
  NormalTimeHelper tick_{TimeType::EverySec_Engine, false};
};

}  // namespace Tolvane::UI::MainMenu
