/*
 * Each frame, Update picks touch or mouse reading by platform and turns the state it finds into
 * calls on the listener slots. Keys take another path: a subscription to the engine's applied
 * input events feeds ReadKeyEvent, so they don't depend on Update. Both paths end in Raise. The
 * shared press position decides what counts as a click, and the stored touch count tells when
 * contact has ended. Instance and Awake both set the global reference and subscribe, while
 * OnDestroy undoes both.
 */
#include "framework/input/InputManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace GameFramework {
namespace {
engine::Ref<InputManager> g_instance;
float Distance(float ax, float ay, float bx, float by) { return std::hypot(ax - bx, ay - by); }
}  // namespace

InputManager* InputManager::Instance() {
  if (g_instance) return g_instance.Get();
  engine::GameObject* go = engine::GameObject::Find("InputManager");
  if (!go) go = engine::GameObject::Create("InputManager");
  InputManager* m = go->GetComponent<InputManager>();
  if (!m) m = go->AddComponent<InputManager>();
  engine::Object::DontDestroyOnLoad(go);
  g_instance = m;
  // Subscribe does nothing when a subscription already exists, so it doesn't matter whether Awake
  // has run by now.
  m->Subscribe();
  return m;
}

void InputManager::Shutdown() {
  if (g_instance) g_instance->ClearAll();
}

void InputManager::ClearAll() {
  // Only the listeners go. The key subscription, the held keys and nextId_ stay, so an id handed
  // out earlier can't match a listener added later.
  TouchBegin_ = {}; TouchMove_ = {}; TouchHold_ = {}; TouchEnd_ = {}; Click_ = {};
  TouchDebug_ = {}; MulTouchBegin_ = {}; MulTouchMove_ = {}; MulTouchHold_ = {};
  MulTouchEnd_ = {}; Scale_ = {}; KeyDown_ = {}; KeyUp_ = {}; KeyHold_ = {};
}

void InputManager::Awake() {
  g_instance = this;
  Subscribe();
}

void InputManager::Subscribe() {
  if (keySubscription_ >= 0) return;
  // The callback captures this, so OnDestroy has to remove it before the component goes away.
  keySubscription_ = engine::Input::applied().Add([this](int, const engine::InputEvent& e) {
    if (e.type == engine::InputEvent::Type::KeyDown) ReadKeyEvent(true, e.key);
    else if (e.type == engine::InputEvent::Type::KeyUp) ReadKeyEvent(false, e.key);
  });
}

void InputManager::OnDestroy() {
  if (keySubscription_ >= 0) engine::Input::applied().Remove(keySubscription_);
  keySubscription_ = -1;
  // Another component may have taken over the reference in its own Awake; only the current holder
  // clears it.
  if (g_instance.Get() == this) g_instance.Reset();
}

void InputManager::Update() { CheckTouch(); }

void InputManager::CheckTouch() {
  auto p = engine::Application::platform();
  if (p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer) GetTouchInput();
  else MouseInput();
}

void InputManager::GetTouchInput() {
  const auto& touches = engine::Input::touches();
  if (touches.size() == 1) {
    const engine::Touch& t = touches[0];
    mulTouchLen_ = 1;
    pos_ = t.position;
    switch (t.phase) {
      case engine::TouchPhase::Began:
        pressPos_ = pos_;
        Raise(TouchBegin_, pos_.x, pos_.y);
        break;
      case engine::TouchPhase::Ended:
        Raise(TouchEnd_, pos_.x, pos_.y);
        // The test is strict and measured from the press point, not along the path: with MoveStep
        // 50, a release 30 across and 40 up is exactly 50 away and is no click.
        if (Distance(pressPos_.x, pressPos_.y, pos_.x, pos_.y) < MoveStep) Raise(Click_, pos_.x, pos_.y);
        break;
      case engine::TouchPhase::Moved: Raise(TouchMove_, pos_.x, pos_.y); break;
      case engine::TouchPhase::Stationary: Raise(TouchHold_, pos_.x, pos_.y); break;
      case engine::TouchPhase::Canceled: break;
    }
  } else if (touches.size() > 1) {
    // The last frame's points are kept aside because the pinch below compares them with the new
    // ones.
    std::vector<MulTouchData> previous = std::move(mulTouches_);
    mulTouches_.clear();
    bool moving = false;
    for (size_t i = 0; i < touches.size(); ++i) {
      const engine::Touch& t = touches[i];
      // Lifted fingers are left out, so the count can fall below two here, and then neither move
      // nor hold is raised.
      if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) continue;
      mulTouches_.push_back(MulTouchData{static_cast<int>(i), t.position.x, t.position.y});
      if (t.phase == engine::TouchPhase::Moved) moving = true;
    }
    mulTouchLen_ = static_cast<int>(mulTouches_.size());
    if (mulTouchLen_ > 1) {
      if (moving) {
        Raise(MulTouchMove_, mulTouchLen_, mulTouches_);
        if (!Scale_.listeners.empty() && previous.size() >= 2) {
          float now = Distance(mulTouches_[0].x, mulTouches_[0].y, mulTouches_[1].x, mulTouches_[1].y);
          float before = Distance(previous[0].x, previous[0].y, previous[1].x, previous[1].y);
          // A spread growing from 100 to 150 gives a delta of 1; a shrinking one gives a negative
          // delta.
          float delta = (now - before) / 50.0f;
          if (delta != 0) {
            scaleDelta_ = delta;
            Raise(Scale_, delta);
          }
        }
      } else {
        Raise(MulTouchHold_, mulTouchLen_, mulTouches_);
      }
    }
  } else if (mulTouchLen_ >= 1) {
    // Zeroing the count first makes the end call happen once, on the first frame without touches.
    mulTouchLen_ = 0;
    Raise(MulTouchEnd_);
  }
}

void InputManager::MouseInput() {
  engine::Vector3 m = engine::Input::mousePosition();
  engine::Vector2 mouse(m.x, m.y);
  if (engine::Input::GetMouseButtonDown(0)) {
    pos_ = lastPos_ = pressPos_ = mouse;
    Raise(TouchBegin_, pos_.x, pos_.y);
  } else if (engine::Input::GetMouseButtonUp(0)) {
    pos_ = mouse;
    // With the mouse, Click comes before TouchEnd; touch input raises them the other way round.
    if (Distance(pressPos_.x, pressPos_.y, pos_.x, pos_.y) < MoveStep) Raise(Click_, pos_.x, pos_.y);
    lastPos_ = pos_;
    Raise(TouchEnd_, pos_.x, pos_.y);
  } else if (engine::Input::GetMouseButton(0)) {
    lastPos_ = pos_;
    pos_ = mouse;
    if (pos_.x != lastPos_.x || pos_.y != lastPos_.y) Raise(TouchMove_, pos_.x, pos_.y);
    else Raise(TouchHold_, pos_.x, pos_.y);
  }
  float wheel = engine::Input::mouseScrollDelta().y;
  if (wheel != 0) {
    scaleDelta_ = wheel;
    Raise(Scale_, wheel);
  }
}

void InputManager::ReadKeyEvent(bool down, engine::KeyCode key) {
  if (key == engine::KeyCode::None) return;
  lastKey_ = key;
  if (down) {
    // A repeated down event for a held key raises no second KeyDown, but still reaches the KeyHold
    // call below.
    if (std::find(heldKeys_.begin(), heldKeys_.end(), key) == heldKeys_.end()) {
      heldKeys_.push_back(key);
      Raise(KeyDown_, key);
    }
  } else {
    Raise(KeyUp_, key);
    std::erase(heldKeys_, key);
  }
  // Hold follows key events, not frames: pressing A, pressing B, then releasing A reports A, then
  // A and B, then B.
  if (!heldKeys_.empty()) Raise(KeyHold_, heldKeys_);
}

}  // namespace GameFramework
