#pragma once
// The treasure screens: the box-found, key-found and key-lost tip, the start
// of a key-and-box cycle, and the three boxes with the keys held and needed.

#include <string>

#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "ui/core/BaseUI.h"
#include "ui/core/UtilityPopUIBase.h"

namespace Tolvane {

enum class BoxTip { FindKey = 0, LoseKey = 1, BoxFind = 2 };

namespace UI::MainMenu {

class TreasureTipUI : public GameFramework::BaseUI {
 public:
  TreasureTipUI();
  void Awake() override;
  void OpenLater() override;
  void CloseBefore() override;
  BoxTip face = BoxTip::BoxFind;

 private:
  void Fill();
  engine::RoutineHandle filling_;
  void OnAcceptBox();
  void OnOpenBox();
  void OnAcceptLoss();
};

class NTreasureBoxFindUI : public GameFramework::BaseUI {
 public:
  NTreasureBoxFindUI();
  void Awake() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
};

class OpenNTreasurePopUI : public UtilityPopUIBase {
 public:
  OpenNTreasurePopUI();
  void Awake() override;
  void OnShowAnimOver() override;
  void Refresh() override;
  void CloseBefore() override;
  void SelectBox(int index);
  void OnOpenClick();
  // A box's button plays its breathing animation.
  bool BoxAnimPlaying(int index) const;

 private:
  void PlayBox(int index);
  void StopBoxes();
  bool bound_ = false;
  engine::Tween boxAnims_[3];
};

void RegisterTreasureScreens();

}  // namespace UI::MainMenu
}  // namespace Tolvane
