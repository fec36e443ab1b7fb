#pragma once
// Toggles that exclude each other: at most one is on (exactly one unless the
// group allows switching all off).

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;
  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // A toggle of the group switched on: the others go off.
  void NotifyToggleOn(Toggle* t, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool notify = true);
  // Called when a toggle would go off: false when it must stay on.
  bool AllowsOff(const Toggle* t) const;

 private:
  friend struct UITypeRegistration;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
