#pragma once
// What a pointer event carries to its handlers.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UISystem.h"

namespace engine {

class Camera;
class EventSystem;

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* system = nullptr) : eventSystem_(system) {}
  virtual ~BaseEventData() = default;
  // A handler that used the event (other handlers may check it).
  void Use() { used_ = true; }
  void Reset() { used_ = false; }
  bool used() const { return used_; }
  EventSystem* eventSystem() const { return eventSystem_; }
  GameObject* selectedObject() const;

 private:
  EventSystem* eventSystem_;
  bool used_ = false;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };
  using BaseEventData::BaseEventData;

  int pointerId = 0;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  int clickCount = 0;
  float clickTime = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  Ref<GameObject> pointerEnter;     // the object the pointer is over
  Ref<GameObject> pointerPress;     // the object that took the press
  Ref<GameObject> lastPress;        // the one before
  Ref<GameObject> rawPointerPress;  // the object under the press, handler or not
  Ref<GameObject> pointerClick;     // the object that will take the click
  Ref<GameObject> pointerDrag;      // the object being dragged
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;

  // The cameras the graphic under the pointer and the pressed one reach the
  // screen through (null on an overlay canvas), for converting the positions.
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
  // Sets pointerPress, remembering the previous one in lastPress.
  void SetPointerPress(GameObject* go) {
    if (pointerPress.Get() != go) lastPress = pointerPress;
    pointerPress = go;
  }
};

}  // namespace engine
