#pragma once
// The guide pop-ups that teach a feature over a scripted demo board: the
// tap-pour booster's (ItemUseGuideUI, the base of the others) and the
// completion-effect preview of the skin screen (ComEffPreViewPopUI).

#include "engine/tween/Tween.h"
#include "game/screens/level/ItemUseGuideUICtrl.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class ItemUseGuideUI : public GameFramework::BaseUI {
 public:
  ItemUseGuideUI();
  void Awake() override;
  void OpenLater() override;
  void CloseBefore() override;
  virtual void OnCloseClick();
  virtual void OnGuideLoaded();
  void OnUseClick();

 protected:
  // The creation step the guide pop-ups share: fonts, and the guide row of
  // settingId when the table has it.
  void InitGuide(int settingRowId, GuideAnimType type);
  void CloseGuide();
  engine::Tween popIn_;
};

class ComEffPreViewPopUI : public ItemUseGuideUI {
 public:
  void Awake() override;
  void CloseBefore() override;
  void OnGuideLoaded() override;

  int previewSkinId = 0;
  int savedSkinId = 0;
  // A screen closed before its creation step changed nothing to put back.
  bool previewApplied = false;
};

}  // namespace Tolvane::UI::MainMenu
