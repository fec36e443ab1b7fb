/*
 * Collects input events as they are queued and turns them, once per frame, into the state that
 * game code polls. ApplyFrame clears last frame's edges, applies carried events before new ones,
 * builds the touch view and finally decides whether a layer over the game captures the pointer. A
 * release that arrives in the same frame as its press is carried to the next frame, so a quick tap
 * is still seen as down and then up. The getters read one shared state, and the pointer getters
 * for buttons, touches and wheel report nothing while captured.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr int kKeys = static_cast<int>(KeyCode::Last);
constexpr int kButtons = 3;

struct State {
  std::bitset<kKeys> held, down, up;
  bool mouseHeld[kButtons] = {}, mouseDown[kButtons] = {}, mouseUp[kButtons] = {};
  Vector2 mouse;
  Vector2 wheel;
  std::vector<Touch> real;  // real touches
  bool mouseTouchActive = false;
  Touch mouseTouch;
  std::vector<Touch> view;  // what touches() reports
  std::vector<InputEvent> queue;
  std::vector<InputEvent> carried;  // ups that waited a frame so their down was seen
  std::string typedQueue, typed;    // text typed since the last input phase; in this frame
  SyntheticInput synthetic;
  bool multiTouch = true;
  Multicast<int, const InputEvent&> applied;
  std::function<bool(Vector2)> covers;
  bool captured = false, wheelCaptured = false;
  PointerState raw;
  std::vector<Touch> none;
};
State& S() {
  static State s;
  return s;
}

// Value 0 and anything from KeyCode::Last up are rejected, which keeps the bitset indices in
// range.
bool ValidKey(KeyCode k) {
  int i = static_cast<int>(k);
  return i > 0 && i < kKeys;
}

// The pointer goes into a vector, so it must not be used after touches are added or erased.
Touch* FindReal(int finger) {
  for (auto& t : S().real)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

void MoveTouch(Touch& t, Vector2 p) {
  // Adds up the moves of one frame: going from 10 to 13 and then to 18 leaves a delta of 8.
  t.deltaPosition = t.deltaPosition + (p - t.position);
  t.position = p;
  // Began is kept even if the finger moves in the same frame; otherwise the start of the touch
  // would be lost.
  if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

// Applies one event; false when it must wait for the next frame.
bool Apply(const InputEvent& e) {
  auto& s = S();
  using T = InputEvent::Type;
  // Keeps the mouse arrays in range. Touch events use e.button unclamped, as the finger id.
  const int b = std::clamp(e.button, 0, kButtons - 1);
  switch (e.type) {
    case T::MouseDown:
      s.mouse = e.position;
      // A second down without an up moves the pointer but makes no new press.
      if (s.mouseHeld[b]) return true;
      s.mouseHeld[b] = s.mouseDown[b] = true;
      // The left button also acts as a touch with finger id 0, so touch code works with a mouse.
      if (b == 0) {
        s.mouseTouchActive = true;
        s.mouseTouch = Touch{0, e.position, e.position, {0, 0}, 0, 1, TouchPhase::Began};
      }
      return true;
    case T::MouseUp:
      // If down and up both arrive in frame 10, the up is refused here and applied in frame 11. It
      // is tested before the position changes, so the refused event leaves no trace.
      if (s.mouseDown[b]) return false;
      s.mouse = e.position;
      if (!s.mouseHeld[b]) return true;
      s.mouseHeld[b] = false;
      s.mouseUp[b] = true;
      if (b == 0 && s.mouseTouchActive) {
        // Moves first, because MoveTouch may set the phase to Moved, and Ended must be the final
        // one.
        MoveTouch(s.mouseTouch, e.position);
        s.mouseTouch.phase = TouchPhase::Ended;
      }
      return true;
    case T::MouseMove:
      s.mouse = e.position;
      if (s.mouseHeld[0] && s.mouseTouchActive) MoveTouch(s.mouseTouch, e.position);
      return true;
    case T::TouchDown:
      if (Touch* t = FindReal(e.button)) {
        if (t->phase == TouchPhase::Began) return false;
        t->phase = TouchPhase::Canceled;  // a finger id reused without an up
      }
      // Removing the old entry before adding the new one keeps at most one touch per finger id.
      std::erase_if(s.real, [&](const Touch& t) { return t.fingerId == e.button && t.phase == TouchPhase::Canceled; });
      s.real.push_back(Touch{e.button, e.position, e.position, {0, 0}, 0, 1, TouchPhase::Began});
      return true;
    case T::TouchMove:
      if (Touch* t = FindReal(e.button); t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled)
        MoveTouch(*t, e.position);
      return true;
    case T::TouchUp:
    case T::TouchCancel:
      if (Touch* t = FindReal(e.button)) {
        // A cancel waits just like an up, so each touch shows its Began for a frame before it
        // ends.
        if (t->phase == TouchPhase::Began) return false;
        // A cancel leaves the touch at its last known position.
        if (e.type == T::TouchUp) MoveTouch(*t, e.position);
        t->phase = e.type == T::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      }
      return true;
    case T::KeyDown:
      if (!ValidKey(e.key)) return true;
      if (!s.held[static_cast<int>(e.key)]) {
        s.held.set(static_cast<int>(e.key));
        s.down.set(static_cast<int>(e.key));
      }
      return true;
    case T::KeyUp:
      if (!ValidKey(e.key)) return true;
      if (s.down[static_cast<int>(e.key)]) return false;
      if (s.held[static_cast<int>(e.key)]) {
        s.held.reset(static_cast<int>(e.key));
        s.up.set(static_cast<int>(e.key));
      }
      return true;
    case T::Wheel:
      // Several wheel events in one frame add up.
      s.wheel = s.wheel + e.position;
      return true;
    case T::Quit:
      Application::Quit();
      return true;
  }
  return true;
}

// Gives events that must stay in order a common number: 0 for the whole mouse, 1 plus the code for
// a key, and 1 + kKeys plus the id for a finger. Valid keys end at kKeys and fingers start at
// kKeys + 1, so they never meet. Wheel and quit events get -1 and wait for nothing.
int Channel(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::MouseDown:
    case T::MouseUp:
    case T::MouseMove: return 0;
    case T::TouchDown:
    case T::TouchMove:
    case T::TouchUp:
    case T::TouchCancel: return 1 + kKeys + std::max(0, e.button);
    case T::KeyDown:
    case T::KeyUp: return 1 + static_cast<int>(e.key);
    default: return -1;
  }
}

// After the frame's events: the layer over the game takes a press that began
// over it, and keeps it until nothing is held or released any more.
void Capture(State& s) {
  // The raw copy is filled whatever the capture decides, so the layer on top can still read what
  // the game is denied.
  auto& r = s.raw;
  r.position = s.mouse;
  r.wheel = s.wheel;
  r.touches = s.view;
  bool pressed = false, busy = !s.view.empty();
  Vector2 at = s.mouse;
  for (int i = 0; i < kButtons; ++i) {
    r.held[i] = s.mouseHeld[i];
    r.down[i] = s.mouseDown[i];
    r.up[i] = s.mouseUp[i];
    pressed = pressed || s.mouseDown[i];
    // A release counts as busy, so the frame with the up is still hidden from the game and capture
    // ends on the next idle frame.
    busy = busy || s.mouseHeld[i] || s.mouseUp[i];
  }
  for (const Touch& t : s.view)
    if (t.phase == TouchPhase::Began) {
      pressed = true;
      // A touch that has just begun decides the tested point instead of the mouse.
      at = t.position;
      break;
    }
  // Dropped before the press test, and covers is asked only on a new press: a drag that began over
  // the game stays with the game even when it crosses the layer.
  if (s.captured && !busy) s.captured = false;
  if (!s.captured && pressed && s.covers) s.captured = s.covers(at);
  // The wheel needs no press, so the point under the mouse is tested whenever it turns.
  s.wheelCaptured = s.captured || (s.wheel.sqrMagnitude() > 0 && s.covers && s.covers(s.mouse));
}

// Maps Mouse0 and the two codes after it to buttons 0 to 2, and everything else to -1.
int MouseIndex(KeyCode k) {
  int i = static_cast<int>(k) - static_cast<int>(KeyCode::Mouse0);
  return i >= 0 && i < kButtons ? i : -1;
}
}  // namespace

void Input::ApplyFrame() {
  auto& s = S();
  // Down and up flags last one frame, while held stays until a key-up is applied.
  s.down.reset();
  s.up.reset();
  for (int i = 0; i < kButtons; ++i) s.mouseDown[i] = s.mouseUp[i] = false;
  s.wheel = {0, 0};
  // Takes the text typed since the last frame and leaves the queue empty for the next.
  s.typed = std::exchange(s.typedQueue, {});
  // Ended and canceled touches were visible for one frame and go now; the rest count as stationary
  // until a move arrives.
  std::erase_if(s.real, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.real) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  if (s.mouseTouchActive) {
    if (s.mouseTouch.phase == TouchPhase::Ended) {
      s.mouseTouchActive = false;
    } else {
      s.mouseTouch.phase = TouchPhase::Stationary;
      s.mouseTouch.deltaPosition = {0, 0};
    }
  }

  // Carried events are older than the queued ones and must go first. Working on a local list also
  // lets listeners queue events during the loop; those wait for the next frame.
  std::vector<InputEvent> events = std::move(s.carried);
  s.carried.clear();
  events.insert(events.end(), s.queue.begin(), s.queue.end());
  s.queue.clear();
  s.synthetic.TakeDue(events);
  const int frame = Time::FrameCount();
  std::vector<int> blocked;
  for (auto& e : events) {
    // Once an event waits, later events of the same key, button set or
    // finger wait behind it, so their order is kept.
    const int ch = Channel(e);
    if ((ch >= 0 && std::find(blocked.begin(), blocked.end(), ch) != blocked.end()) || !Apply(e)) {
      s.carried.push_back(e);
      // Blocking the channel keeps order: after a refused mouse up, a following move or down waits
      // too instead of overtaking it.
      if (ch >= 0) blocked.push_back(ch);
      continue;
    }
    const bool keyEvent = e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp;
    // Listeners hear of an event in the frame it takes effect, not when it was queued, and key
    // events with invalid codes are left out.
    if (!keyEvent || ValidKey(e.key)) s.applied.Invoke(frame, e);
  }

  const float dt = Time::UnscaledDeltaTime();
  s.view.clear();
  // Real touches hide the one made from the mouse, so the two never appear together.
  if (!s.real.empty()) {
    for (auto& t : s.real) {
      t.deltaTime = dt;
      s.view.push_back(t);
      // With multi-touch off only the first finger is reported; the others are still tracked.
      if (!s.multiTouch) break;
    }
  } else if (s.mouseTouchActive) {
    s.mouseTouch.deltaTime = dt;
    s.view.push_back(s.mouseTouch);
  }
  // Must come last, as it reads the finished view and the button edges.
  Capture(s);
}

bool Input::GetKey(KeyCode key) {
  // Mouse codes go through the button getters and so obey the pointer capture; keyboard keys
  // ignore it.
  if (int m = MouseIndex(key); m >= 0) return GetMouseButton(m);
  return ValidKey(key) && S().held[static_cast<int>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
  if (int m = MouseIndex(key); m >= 0) return GetMouseButtonDown(m);
  return ValidKey(key) && S().down[static_cast<int>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
  if (int m = MouseIndex(key); m >= 0) return GetMouseButtonUp(m);
  return ValidKey(key) && S().up[static_cast<int>(key)];
}
bool Input::GetKey(std::string_view name) {
  auto k = KeyFromName(name);
  // An unknown name counts as not pressed.
  return k && GetKey(*k);
}
bool Input::GetKeyDown(std::string_view name) {
  auto k = KeyFromName(name);
  return k && GetKeyDown(*k);
}
bool Input::GetKeyUp(std::string_view name) {
  auto k = KeyFromName(name);
  return k && GetKeyUp(*k);
}
bool Input::anyKey() {
  auto& s = S();
  return s.held.any() || GetMouseButton(0) || GetMouseButton(1) || GetMouseButton(2);
}
bool Input::anyKeyDown() {
  auto& s = S();
  return s.down.any() || GetMouseButtonDown(0) || GetMouseButtonDown(1) || GetMouseButtonDown(2);
}

bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && !S().captured && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && !S().captured && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && !S().captured && S().mouseUp[b]; }
// The position is reported even while the pointer is captured.
Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0}; }
Vector2 Input::mouseScrollDelta() { return S().wheelCaptured ? Vector2{} : S().wheel; }

int Input::touchCount() { return static_cast<int>(touches().size()); }
Touch Input::GetTouch(int index) {
  auto& v = touches();
  // An index out of range gives a default Touch.
  return index >= 0 && index < static_cast<int>(v.size()) ? v[index] : Touch{};
}
// While captured this refers to a list that stays empty. Either list is live state, so copy it if
// it must outlast the frame.
const std::vector<Touch>& Input::touches() { return S().captured ? S().none : S().view; }

void Input::SetPointerCapture(std::function<bool(Vector2)> covers) {
  auto& s = S();
  s.covers = std::move(covers);
  // Passing an empty function also ends a capture in progress, since nothing would be left to own
  // it.
  if (!s.covers) s.captured = s.wheelCaptured = false;
}
const PointerState& Input::Uncaptured() { return S().raw; }
bool Input::pointerCaptured() { return S().captured; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool on) { S().multiTouch = on; }

SyntheticInput& Input::Synthetic() {
  EnsureRegistered();
  return S().synthetic;
}

void Input::QueueEvent(const InputEvent& e) {
  EnsureRegistered();
  S().queue.push_back(e);
}

void Input::QueueText(const std::string& utf8) {
  EnsureRegistered();
  S().typedQueue += utf8;
}

const std::string& Input::inputString() { return S().typed; }

Multicast<int, const InputEvent&>& Input::applied() { return S().applied; }

void Input::Reset() {
  auto& s = S();
  auto applied = std::move(s.applied);
  // Replaces everything at once: held keys, touches, queued and carried events, the covers
  // function and the multi-touch switch. Held keys vanish without an up.
  s = State{};
  (void)applied;  // listeners are dropped with the rest
}

void Input::EnsureRegistered() {
  // Kept outside State so that Reset doesn't clear it and the system isn't added a second time.
  static bool registered = false;
  if (registered) return;
  registered = true;
  FrameLoop::Instance().AddSystem(FramePhase::Input, ApplyFrame, 0);
  FrameLoop::Instance().AddResetHandler(Reset);
}

}  // namespace engine
