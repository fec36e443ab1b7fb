#pragma once
// A raw input event. The window backend and the synthetic API queue these;
// the input phase of the next frame applies them in order. Positions are in
// screen pixels, origin at the lower-left corner.

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputEvent {
  enum class Type {
    MouseDown,   // button, position
    MouseUp,     // button, position
    MouseMove,   // position
    TouchDown,   // finger, position
    TouchMove,   // finger, position
    TouchUp,     // finger, position
    TouchCancel, // finger
    KeyDown,     // key
    KeyUp,       // key
    Wheel,       // position holds the scroll delta
    Quit,        // asks the application to quit
  };
  Type type = Type::MouseMove;
  Vector2 position;
  int button = 0;  // mouse button, or finger id for touches
  KeyCode key = KeyCode::None;
};

}  // namespace engine
