#pragma once
// The pop-ups that switch level features: quick pass, a triple-speed run and
// the start of a lipstick run.

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/screens/level/ItemUseGuideUI.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

// Argument 0: true for the announcement when quick pass unlocks.
class QuickPassPopUI : public ItemUseGuideUI {
 public:
  void Awake() override;
  void OnGuideLoaded() override;
  void OnCloseClick() override;
  void SwitchOn();
  void CloseBefore() override;

  bool isFirstUnlock = false;
  float savedTimeScale = 1.0f;
  NormalTimeHelper btnShowTime{TimeType::SecTimeCount_Engine, 1.5f, false};
};

class ThreeRatioPopUI : public ItemUseGuideUI {
 public:
  void Awake() override;
  void Refresh() override;
  void OnGuideLoaded() override;
  void OnCloseClick() override;
  // The watched video's reward: the triple-speed run starts.
  void StartRun();
  void CloseBefore() override;

  NormalTimeHelper btnShowTime{TimeType::SecTimeCount_Engine, 1.5f, false};
};

class LipstickStartPopUI : public GameFramework::BaseUI {
 public:
  LipstickStartPopUI();
  void Awake() override;
  void OpenLater() override;
  void CloseBefore() override;
  void Enter();
  void NotNow();

  float tipAnimTime = 0;
  int tipHideDelay = 0;
  NormalTimeHelper tipTime{TimeType::SecTimeCount_Engine, 0.0f, true};

 private:
  void OnIntroOver();
  void OnTipHidden();
  engine::Sequence intro_;
  engine::Tween tipTex_;
};

}  // namespace Tolvane::UI::MainMenu
