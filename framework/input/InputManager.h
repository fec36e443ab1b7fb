#pragma once
// Turns raw pointer and keyboard input into listener calls: single touch (or
// left mouse) begin, move, hold, end and click; multi-touch move, hold and
// end; pinch or wheel scale; key down, up and hold. A component on the
// persistent engine object "InputManager"; touches on phones, the mouse
// elsewhere. Listeners are called in registration order; Add returns an id
// for Remove.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

namespace GameFramework {

struct MulTouchData {
  int id = 0;
  float x = 0, y = 0;
};

using OnTouchHandle = std::function<void(float x, float y)>;
using OnTouchDebugHandle = std::function<void(const std::string& text)>;
using OnMulTouchHandle = std::function<void(int count, const std::vector<MulTouchData>& touches)>;
using OnMulTouchEndHandle = std::function<void()>;
using OnScaleHandle = std::function<void(float delta)>;
using OnKeyHandle = std::function<void(engine::KeyCode key)>;
using OnKeyHoldHandle = std::function<void(const std::vector<engine::KeyCode>& held)>;

class InputManager : public engine::Behaviour {
 public:
  static inline int MoveStep = 50;

  static InputManager* Instance();
  // Empties every listener slot.
  static void Shutdown();

#define GF_INPUT_SLOT(Name, Handle)                                             \
  static int Add##Name##Listener(Handle h) { return Instance()->Add(Instance()->Name##_, std::move(h)); } \
  static void Remove##Name##Listener(int id) { Instance()->Remove(Instance()->Name##_, id); }
  GF_INPUT_SLOT(TouchBegin, OnTouchHandle)
  GF_INPUT_SLOT(TouchMove, OnTouchHandle)
  GF_INPUT_SLOT(TouchHold, OnTouchHandle)
  GF_INPUT_SLOT(TouchEnd, OnTouchHandle)
  GF_INPUT_SLOT(Click, OnTouchHandle)
  GF_INPUT_SLOT(TouchDebug, OnTouchDebugHandle)
  GF_INPUT_SLOT(MulTouchBegin, OnMulTouchHandle)
  GF_INPUT_SLOT(MulTouchMove, OnMulTouchHandle)
  GF_INPUT_SLOT(MulTouchHold, OnMulTouchHandle)
  GF_INPUT_SLOT(MulTouchEnd, OnMulTouchEndHandle)
  GF_INPUT_SLOT(Scale, OnScaleHandle)
  GF_INPUT_SLOT(KeyDown, OnKeyHandle)
  GF_INPUT_SLOT(KeyUp, OnKeyHandle)
  GF_INPUT_SLOT(KeyHold, OnKeyHoldHandle)
#undef GF_INPUT_SLOT

  float MouseX() const { return pos_.x; }
  float MouseY() const { return pos_.y; }
  int MulTouchLen() const { return mulTouchLen_; }

  void CheckTouch();
  void GetTouchInput();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  template <class H>
  struct Slot {
    std::vector<std::pair<int, H>> listeners;
  };
  template <class H>
  int Add(Slot<H>& slot, H h) {
    slot.listeners.emplace_back(++nextId_, std::move(h));
    return nextId_;
  }
  template <class H>
  void Remove(Slot<H>& slot, int id) {
    std::erase_if(slot.listeners, [id](auto& p) { return p.first == id; });
  }
  template <class H, class... A>
  static void Raise(const Slot<H>& slot, const A&... args) {
    auto copy = slot.listeners;  // listeners may change while called
    for (auto& [id, h] : copy) h(args...);
  }
  void MouseInput();
  void ReadKeyEvent(bool down, engine::KeyCode key);
  void ClearAll();
  void Subscribe();

  Slot<OnTouchHandle> TouchBegin_, TouchMove_, TouchHold_, TouchEnd_, Click_;
  Slot<OnTouchDebugHandle> TouchDebug_;
  Slot<OnMulTouchHandle> MulTouchBegin_, MulTouchMove_, MulTouchHold_;
  Slot<OnMulTouchEndHandle> MulTouchEnd_;
  Slot<OnScaleHandle> Scale_;
  Slot<OnKeyHandle> KeyDown_, KeyUp_;
  Slot<OnKeyHoldHandle> KeyHold_;
  int nextId_ = 0;

  engine::Vector2 pos_, pressPos_, lastPos_;
  int mulTouchLen_ = 0;
  std::vector<MulTouchData> mulTouches_;
  float scaleDelta_ = 0;
  engine::KeyCode lastKey_ = engine::KeyCode::None;
  std::vector<engine::KeyCode> heldKeys_;
  int keySubscription_ = -1;
};

}  // namespace GameFramework
