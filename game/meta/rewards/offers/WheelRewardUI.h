#pragma once
// The lucky wheel's screen: one sector item per prize around the turning
// rectangle, the start, video and close buttons by the spins left, and the
// spin that follows its plan frame by frame to rest on the drawn sector.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/foundation/util/SingleClass.h"
#include "game/meta/rewards/offers/WheelDraw.h"
#include "game/meta/rewards/offers/WheelSpin.h"
#include "ui/core/BaseItem.h"
#include "ui/core/BaseUI.h"

namespace Tolvane {

namespace UI::MainMenu {
class WheelRewardUI;
}

class WheelItem : public GameFramework::BaseItem {
 public:
  // Its prize's count and icon, and its wedge of the wheel.
  void SetData(const WheelComRewardData& data, float sectorAngle, int index);
  void Recycle();
};

class WheelRewardUICtrl : public SingleClass<WheelRewardUICtrl> {
 public:
  WheelRewardUICtrl();
  ~WheelRewardUICtrl();
  void StartLoadWheelItems(engine::RectTransform* content, std::function<void()> onDone);
  // Turns the wheel to the drawn prize; onOver runs after the prize is paid.
  void StartRot(engine::RectTransform* wheel, std::function<void()> onOver, bool isFreeSpin);
  void CloseUIBefore();
  bool isSpinning() const { return spinner_.Spinning(); }
  int wonIndex() const { return wonIndex_; }
  const std::vector<std::unique_ptr<WheelItem>>& wheelItems() const { return wheelItems_; }
  std::weak_ptr<UI::MainMenu::WheelRewardUI> wheelRewardUI;
  float sectorAngle = 0;

 private:
  void PlaceItem(engine::GameObject* go, const std::vector<WheelComRewardData>& prizes);
  void OnSpinFrame();
  void OnSpinOver();
  void StopSpinHandle();

  std::vector<std::unique_ptr<WheelItem>> wheelItems_;
  engine::Ref<engine::RectTransform> wheelContent_;
  std::function<void()> afterItemsLoaded_, onSpinOver_;
  std::vector<SpedData> speedSteps_;
  float cruiseSpeed_ = 0, cruiseTime_ = 0;
  WheelSpinner spinner_;
  WheelComRewardData wonReward_;
  int wonIndex_ = 0;
  bool isFreeSpin_ = false;
  int spinHandle_ = -1;
  int loadToken_ = 0;  // a newer load or a close makes late items go back to the pool
};

namespace UI::MainMenu {

class WheelRewardUI : public GameFramework::BaseUI {
 public:
  WheelRewardUI();
  ~WheelRewardUI() override;
  static void Register();
  void Awake() override;
  void CloseBefore() override;
  void RefreshBtnShow();

  void OnStart();
  void OnVideoClick();
  void OnVideoResult(bool watched);
  void OnClose();

 private:
  void OnWheelLoaded();
  void Spin(bool isFreeSpin);
  void Lock(bool locked);
  bool bound_ = false;
};

}  // namespace UI::MainMenu

}  // namespace Tolvane
