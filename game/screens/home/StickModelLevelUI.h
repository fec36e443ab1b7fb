#pragma once
// The ball line's level selection: the levels ride on the circular track
// (the one in focus at the bottom of the bowl), a tap selects an unlocked
// level, the start button plays it, the go-to button brings the highest
// reached level back, and the back button returns to the home hub. While the
// ball line's guide runs, a hand bounces over the start button.

#include "engine/tween/Tween.h"
#include "ui/core/BaseUI.h"

namespace engine {
class RawImage;
class RectTransform;
}

namespace Tolvane::UI::MainMenu {

// The background's effect layer sits 300 texture rows up the background
// picture, however tall the picture is drawn.
void PlaceBgEffect(engine::RawImage* bg, engine::RectTransform* eff);

class StickModelLevelUI : public GameFramework::BaseUI {
 public:
  StickModelLevelUI();
  void Awake() override;  // the creation step
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;

  void RefreshBtnGotoShow(bool show, bool interactable);
  void SetObjGuiTipLay();
  void StartStickModelGuideAnim();
  void EndStickModelGuideAnim();
  engine::RectTransform* listRect() const;
  bool guideHandMoving() const { return handTween_.IsActive(); }

 private:
  void Bind(const std::string& outlet, void (StickModelLevelUI::*act)());
  void OnBack();
  void OnStart();
  void OnGoto();
  void StartGuide();
  engine::RectTransform* RectOf(const std::string& outlet) const;
  engine::Tween handTween_;
  bool leaving_ = false;
};

}  // namespace Tolvane::UI::MainMenu
