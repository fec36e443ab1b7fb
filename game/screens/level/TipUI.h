#pragma once
// The short floating message of the whole game: slides in, holds, fades out
// drifting up, and closes itself, on real time. A second request while one
// shows gets the open tip unchanged.

#include <string>

#include "engine/tween/Sequence.h"
#include "ui/core/BaseUI.h"

namespace Tolvane::UI::MainMenu {

class TipUI : public GameFramework::BaseUI {
 public:
  TipUI();
  void Awake() override;
  void OpenLater() override;
  void CloseBefore() override;
  void UI_FadeOutShow();

  std::string tipText;
  bool levelComStyle = false;
  bool isStartShow = false;

 private:
  engine::Sequence fade_;
};

}  // namespace Tolvane::UI::MainMenu
