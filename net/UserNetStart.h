#pragma once
// The logic control that starts the login once the game's controls start
// (online runs only), tries again while the flow stands idle after a failed
// login or a rejected token, and stops the server clock when disposed.

#include "framework/ControlBase.h"
#include "framework/IControl.h"

namespace Tolvane {

class UserNetStart : public GameFramework::ControlBase<UserNetStart>, public GameFramework::IControl {
 public:
  bool ActiveUpdate() const override { return active_; }
  void SetActiveUpdate(bool on) override { active_ = on; }
  void OnInit() override;
  // Real seconds between two tries.
  static constexpr float kRetrySeconds = 30;
  void Updata(float elapseSeconds, float realElapseSeconds) override;
  void OnDispose() override;

 private:
  bool active_ = true;
  float sinceTry_ = 0;
};

}  // namespace Tolvane
