#pragma once
// One booster button of the in-level screen's booster row: five looks (use,
// grey use, video, grey video, forced guide), the count held and the count a
// video grants, the booster's icon, a click mask and the bouncing guide
// bubble. The booster's state machine picks the look every frame.

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/level/boosters/PropButtonFsm.h"
#include "ui/core/BaseItem.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tolvane {

class PropControlBase;

namespace UI::MainMenu {

class MainFunPropItem final : public GameFramework::BaseItem, public IPropButtonView {
 public:
  ~MainFunPropItem() override;
  void Awake() override;
  void InitializeComponent() override;
  void Dispose() override;

  // Links button and booster both ways and starts the booster's machine.
  void SetData(PropControlBase* control);
  void RefreshCurItemState(ItemState state) override;
  void RefreshItemNumShow();
  void SetMask(bool block) override;
  void RefreshTipGuideAima() override;
  void ForgetControl() override {
    tipGuideTween.Kill();
    propControl = nullptr;
  }
  // Unlinks the booster and hands the object back to the hub's pool.
  void Recycle();

  PropControlBase* propControl = nullptr;
  engine::Tween tipGuideTween;

 private:
  void SetButtonBackgrounds();
  void RefreshShow();
  void SetGrayLook(bool gray);
  void BindClicks();
  void RefreshTipGuideSkin();
  void Unlink();

  engine::Ref<engine::RectTransform> tipGuideRect_;
};

}  // namespace UI::MainMenu
}  // namespace Tolvane
