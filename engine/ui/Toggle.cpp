/*
 * Keeps a toggle's state, its group and its graphic in step. A click goes through SetIsOn to Set,
 * which asks the group before turning off, records the new state, lets the group turn the others
 * off, then shows the graphic and tells the listeners. Group membership begins in OnEnable, or in
 * SetGroup while active, and ends in OnDisable.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* g) {
  if (group_.Get() == g) return;
  if (auto* old = group_.Get()) old->UnregisterToggle(this);
  group_ = g;
  if (g && isActiveAndEnabled()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (auto* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  // A disabled toggle skips the group's say; OnEnable settles later who stays on.
  if (!on && group_ && isActiveAndEnabled() && !group_->AllowsOff(this)) return;
  isOn_ = on;
  Ref<Toggle> self(this);
  // The others' listeners run first and may destroy this toggle.
  if (on && group_ && isActiveAndEnabled()) group_->NotifyToggleOn(this, notify);
  if (!self) return;
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (auto* g = group_.Get()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this, false);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (auto* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
  if (auto* g = group_.Get()) g->UnregisterToggle(this);
}

}  // namespace engine
