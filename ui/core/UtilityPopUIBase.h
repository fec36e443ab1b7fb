#pragma once
// The base of the game's pop-ups: the body `obj` stays hidden until the
// screen has opened, then pops in from half size over 0.2 s of real time.

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/core/BaseUI.h"

namespace Tolvane {

class UtilityPopUIBase : public GameFramework::BaseUI {
 public:
  engine::Ref<engine::GameObject> obj;

  void Awake() override;
  void OpenLater() override;
  virtual void OnShowAnimOver() {}

 private:
  engine::Tween popIn_;
};

}  // namespace Tolvane
