#pragma once
// The logic control that starts the login once the game's controls start
// (online runs only), and stops the server clock when they are disposed.

#include "framework/ControlBase.h"
#include "framework/IControl.h"

namespace Tolvane {

class UserNetStart : public GameFramework::ControlBase<UserNetStart>, public GameFramework::IControl {
 public:
  bool ActiveUpdate() const override { return active_; }
  void SetActiveUpdate(bool on) override { active_ = on; }
  void OnInit() override;
  void Updata(float, float) override {}
  void OnDispose() override;

 private:
  bool active_ = true;
};

}  // namespace Tolvane
