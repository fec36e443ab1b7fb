/*
 * Builds input events from code and holds them until their frame comes. The named calls go through
 * Schedule, which stores each event with a delay in pending_; TakeDue then hands over what is due
 * and counts the rest down. Calls return the object so they can be chained, and events due
 * together come out in the order they were made.
 */
#include "engine/input/SyntheticInput.h"

#include "engine/input/Input.h"

namespace engine {

namespace {
// Touch calls pass the finger id as button, and Wheel passes its scroll delta as x and y, since
// InputEvent has no fields of their own for these.
InputEvent Make(InputEvent::Type t, float x, float y, int button = 0, KeyCode key = KeyCode::None) {
  InputEvent e;
  e.type = t;
  e.position = {x, y};
  e.button = button;
  e.key = key;
  return e;
}
}  // namespace

SyntheticInput& SyntheticInput::Schedule(const InputEvent& e, int framesLater) {
  Input::EnsureRegistered();
  // A negative delay counts as 0, due at the next TakeDue.
  pending_.push_back({framesLater < 0 ? 0 : framesLater, e});
  return *this;
}

SyntheticInput& SyntheticInput::Press(float x, float y, int button) {
  return Schedule(Make(InputEvent::Type::MouseDown, x, y, button));
}
SyntheticInput& SyntheticInput::Move(float x, float y) { return Schedule(Make(InputEvent::Type::MouseMove, x, y)); }
SyntheticInput& SyntheticInput::Release(float x, float y, int button) {
  return Schedule(Make(InputEvent::Type::MouseUp, x, y, button));
}
SyntheticInput& SyntheticInput::Tap(float x, float y) {
  Schedule(Make(InputEvent::Type::MouseDown, x, y, 0));
  return Schedule(Make(InputEvent::Type::MouseUp, x, y, 0), 1);
}
SyntheticInput& SyntheticInput::TouchDown(int finger, float x, float y) {
  return Schedule(Make(InputEvent::Type::TouchDown, x, y, finger));
}
SyntheticInput& SyntheticInput::TouchMove(int finger, float x, float y) {
  return Schedule(Make(InputEvent::Type::TouchMove, x, y, finger));
}
SyntheticInput& SyntheticInput::TouchUp(int finger, float x, float y) {
  return Schedule(Make(InputEvent::Type::TouchUp, x, y, finger));
}
SyntheticInput& SyntheticInput::KeyDown(KeyCode key) { return Schedule(Make(InputEvent::Type::KeyDown, 0, 0, 0, key)); }
SyntheticInput& SyntheticInput::KeyUp(KeyCode key) { return Schedule(Make(InputEvent::Type::KeyUp, 0, 0, 0, key)); }
SyntheticInput& SyntheticInput::KeyPress(KeyCode key) {
  KeyDown(key);
  return Schedule(Make(InputEvent::Type::KeyUp, 0, 0, 0, key), 1);
}
SyntheticInput& SyntheticInput::Wheel(float dx, float dy) { return Schedule(Make(InputEvent::Type::Wheel, dx, dy)); }

// Also drops the second half of a Tap or KeyPress whose first half has already been taken.
void SyntheticInput::Clear() { pending_.clear(); }

// Each call counts as one frame. For a Tap, the first call appends the press and keeps the release
// with its delay cut from 1 to 0; the second call appends the release. Events already in out are
// left in place.
void SyntheticInput::TakeDue(std::vector<InputEvent>& out) {
  std::vector<Scheduled> later;
  for (auto& s : pending_) {
    if (s.delay <= 0)
      out.push_back(s.event);
    else
      later.push_back({s.delay - 1, s.event});
  }
  pending_ = std::move(later);
}

}  // namespace engine
