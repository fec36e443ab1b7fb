/*
 * Reduces pointer, press and selection flags to one state and fades the target graphic to that
 * state's colour. The event handlers each change their flag and then call UpdateState, which works
 * the state out afresh. Update polls for interaction being switched by a canvas group, which
 * reaches this object through no handler here.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  // Forgets the press, so that switching interaction back on does not bring back the pressed
  // colour.
  if (!on) isPointerDown_ = false;
  UpdateState(true);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

Graphic* Selectable::targetGraphic() const {
  // The lookup is kept in a mutable reference and repeated only while that reference is empty.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
  return targetGraphic_.Get();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order sets the priority: a selected widget under the pointer shows Selected, not
  // Highlighted, and a press outranks both.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::UpdateState(bool instant) {
  if (transition != Transition::ColorTint) return;
  Graphic* g = targetGraphic();
  if (!g) return;
  Color c = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
}

void Selectable::Select() {
  if (auto* es = EventSystem::current(); es && !es->alreadySelecting()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  // Taken before Select so that the test after it can tell whether this object still exists; the
  // writes below would otherwise touch freed memory.
  Ref<Selectable> self(this);
  if (IsInteractable()) Select();
  if (!self) return;  // a select handler destroyed it
  isPointerDown_ = true;
  UpdateState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  isPointerDown_ = false;
  UpdateState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  UpdateState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside_ = false;
  UpdateState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  UpdateState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  UpdateState();
}

void Selectable::OnEnable() {
  // Gives Update its starting point, so the first poll does not mistake the present state for a
  // change.
  lastInteractable_ = IsInteractable();
  UpdateState(true);
}

void Selectable::Update() {
  bool now = IsInteractable();
  // Without this return the fade would be started again on every update.
  if (now == lastInteractable_) return;
  lastInteractable_ = now;
  if (!now) isPointerDown_ = false;
  UpdateState();
}

void Selectable::OnDisable() {
  // A disabled widget may miss the exit, release or deselect event, so stale flags would show when
  // it is enabled again.
  isPointerInside_ = isPointerDown_ = hasSelection_ = false;
  UpdateState(true);
}

}  // namespace engine
