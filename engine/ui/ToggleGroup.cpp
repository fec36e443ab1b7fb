/*
 * Holds weak references to its toggles and settles which may be on. Toggle calls in when it is
 * enabled, switched on or about to go off. The group then writes the others' state directly,
 * without Toggle::Set.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* t) {
  for (auto& r : toggles_)
    if (r.Get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Loops over a copy, since a listener may register or unregister toggles and so change toggles_
  // meanwhile.
  auto copy = toggles_;
  for (auto& r : copy) {
    Toggle* t = r.Get();
    if (!t || t == on || !t->isOn_) continue;
    t->isOn_ = false;
    t->ShowGraphic();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (r && r->isOn()) out.push_back(r.Get());
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (auto& r : toggles_)
    if (r && r->isOn()) return r.Get();
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool old = allowSwitchOff;
  // Lifted for the loop; otherwise AllowsOff would keep the last toggle on.
  allowSwitchOff = true;
  auto copy = toggles_;
  for (auto& r : copy)
    if (r) notify ? r->SetIsOn(false) : r->SetIsOnWithoutNotify(false);
  allowSwitchOff = old;
}

bool ToggleGroup::AllowsOff(const Toggle* t) const {
  if (allowSwitchOff) return true;
  for (auto& r : toggles_)
    if (r && r.Get() != t && r->isOn()) return true;
  return false;
}

}  // namespace engine
