#pragma once
// The UI event system: each frame it reads the pointers (touches, and the
// mouse as touch 0) from engine/input, ray-casts the canvases and sends
// enter / exit / down / up / click / drag / drop / scroll to the handlers.
// Turning the component (or its object) off stops all UI input.

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Behaviour {
 public:
  // The most recently enabled event system; null when none is on.
  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* go);
  GameObject* firstSelectedGameObject = nullptr;
  bool alreadySelecting() const { return selecting_; }

  // Pixels a pointer must move from its press before a drag begins.
  int pixelDragThreshold = 10;
  // Seconds between two presses that count as a double click.
  float doubleClickTime = 0.3f;

  // Every graphic under the event's position, top-most first.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
  // A pointer (any, or by id) is over a UI object that takes ray-casts.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  // --- driving it ---
  // One pointer sample; the input module below calls these from Input each frame.
  enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };
  void ProcessPointer(int pointerId, Vector2 position, PointerPhase phase,
                      PointerEventData::InputButton button = PointerEventData::InputButton::Left);
  void ProcessScroll(Vector2 position, Vector2 delta);
  // Reads engine/input and processes every pointer and the wheel.
  void Process();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  PointerEventData& Data(int pointerId);
  // Press reads the system's state and stops once `self` tests false (a
  // handler destroyed the system); the other steps need only the pointer's
  // data, so they finish their events whatever the handlers did.
  void Press(const Ref<EventSystem>& self, PointerEventData& d, GameObject* over);
  static void Drag(PointerEventData& d, int threshold);
  static void Release(PointerEventData& d, GameObject* over);
  static void ExitAndEnter(PointerEventData& d, GameObject* newEnter);
  GameObject* RaycastTop(Vector2 p, RaycastResult& hit) const;

  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
};

}  // namespace engine
