/*
 * Binds callbacks to screen elements in two ways. Pointer binders fetch the object's listener and
 * overwrite one field, while button and value-change binders append to the widget's own event
 * list. ButtonExtension instead clears a list before adding. Null elements are skipped throughout.
 */
#include "ui/input/UIExtension.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/MsgDispatcher.h"
#include "ui/input/DragEventListener.h"

namespace GameFramework {
namespace {
// Adapts an action without arguments to the pointer signature by dropping the event. The result is
// never an empty delegate, so binding an empty action still replaces the earlier callback, with
// one that does nothing.
EventListener::PointerDataDelegate Plain(std::function<void()> action) {
  return [action = std::move(action)](engine::PointerEventData&) {
    if (action) action();
  };
}
}  // namespace

void UIExtension::AddClick(engine::GameObject* go, std::function<void()> action) {
  if (auto* l = EventListener::Get(go)) l->onClick = Plain(std::move(action));
}

// The closure owns value, so each click passes the same stored std::any to the callback.
void UIExtension::AddClick(engine::GameObject* go, PointerDataArgDelegate callback, std::any value) {
  if (auto* l = EventListener::Get(go))
    l->onClick = [callback = std::move(callback), value = std::move(value)](engine::PointerEventData& e) {
      if (callback) callback(value, e);
    };
}

void UIExtension::AddEnter(engine::GameObject* go, std::function<void()> action) {
  if (auto* l = EventListener::Get(go)) l->onEnter = Plain(std::move(action));
}

void UIExtension::AddExit(engine::GameObject* go, std::function<void()> action) {
  if (auto* l = EventListener::Get(go)) l->onExit = Plain(std::move(action));
}

void UIExtension::AddDown(engine::GameObject* go, std::function<void()> action) {
  if (auto* l = EventListener::Get(go)) l->onDown = Plain(std::move(action));
}

void UIExtension::AddUp(engine::GameObject* go, std::function<void()> action) {
  if (auto* l = EventListener::Get(go)) l->onUp = Plain(std::move(action));
}

void UIExtension::AddDragEnd(engine::GameObject* go, std::function<void()> action) {
  // Get stores the empty value it is given, so this binding also clears any arg set on the
  // listener before.
  if (auto* l = DragEventListener::Get(go, std::any())) l->onEndDrag = Plain(std::move(action));
}

void UIExtension::AddClick(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  // The closure outlives this call, so it keeps a Ref and reads it only at click time, after the
  // action has run.
  engine::Ref<engine::Button> ref(button);
  button->onClick.AddListener([ref, action = std::move(action)]() {
    if (action) action();
    MsgDispatcher::SendMessage("GF_UIButtonClick", ArgList{ref.Get()});
  });
}

// Adds its listener even for an empty action, unlike the other value-change binders, which then
// add nothing.
void UIExtension::AddChange(engine::Toggle* toggle, std::function<void(bool, engine::Toggle*)> action) {
  if (!toggle) return;
  engine::Ref<engine::Toggle> ref(toggle);
  toggle->onValueChanged.AddListener([ref, action = std::move(action)](bool on) {
    if (action) action(on, ref.Get());
  });
}

void UIExtension::AddChange(engine::Dropdown* dropdown, std::function<void(int)> action) {
  if (dropdown && action) dropdown->onValueChanged.AddListener(std::move(action));
}

void UIExtension::AddChange(engine::ScrollRect* scroll, std::function<void(engine::Vector2)> action) {
  if (scroll && action) scroll->onValueChanged.AddListener(std::move(action));
}

void UIExtension::AddChange(engine::Slider* slider, std::function<void(float)> action) {
  if (slider && action) slider->onValueChanged.AddListener(std::move(action));
}

void UIExtension::AddChange(engine::InputField* input, std::function<void(const std::string&)> action) {
  if (input && action) input->onValueChanged.AddListener(std::move(action));
}

void ButtonExtension::AddRemoveListener(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  AddRemoveListener(button->onClick, std::move(action));
}

void ButtonExtension::AddRemoveListener(engine::UIEvent<>& list, std::function<void()> action) {
  // This also drops listeners added by UIExtension::AddClick for a Button, and with them their
  // "GF_UIButtonClick" message. An empty action leaves the list without a replacement.
  list.RemoveAllListeners();
  if (action) list.AddListener(std::move(action));
}

}  // namespace GameFramework
