#pragma once
// Per-frame input state: keys, mouse buttons, pointer position, wheel and
// touches (the left mouse button counts as touch 0 while no real touch is
// down). Queued events are applied in the input phase of each frame.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/SyntheticInput.h"
#include "engine/input/Touch.h"

namespace engine {

// The pointer as it came, whatever a layer over the game has taken.
struct PointerState {
  Vector2 position;
  bool held[3] = {}, down[3] = {}, up[3] = {};
  Vector2 wheel;
  std::vector<Touch> touches;
};

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // By name ("escape", "space", "a"); unknown names are never pressed.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool anyKey();
  static bool anyKeyDown();

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();

  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool touchSupported() { return true; }
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool on);

  static SyntheticInput& Synthetic();
  // Raw events from the window backend, applied next input phase.
  static void QueueEvent(const InputEvent& e);
  // Text typed on the keyboard (UTF-8), read by inputString() from the next
  // input phase on, whichever field takes it.
  static void QueueText(const std::string& utf8);
  // The characters typed in this frame.
  static const std::string& inputString();
  // Called with every event as it is applied, with the frame number
  // (recording a session).
  static Multicast<int, const InputEvent&>& applied();

  // A layer drawn over the game (the tester's overlay) takes the pointer: a
  // press where `covers` answers true is the layer's, with its moves, until
  // its release; a wheel turned over it too. The game then sees no mouse
  // button, touch or wheel. Empty: nothing is taken.
  static void SetPointerCapture(std::function<bool(Vector2 position)> covers);
  // The layer's own view: the pointer before anything was taken.
  static const PointerState& Uncaptured();
  // The current press belongs to the layer.
  static bool pointerCaptured();

  // Applies the queued events; the frame loop's input phase calls it.
  static void ApplyFrame();
  static void Reset();
  static void EnsureRegistered();
};

}  // namespace engine
