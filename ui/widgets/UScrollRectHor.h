#pragma once
// The engine's scroll view paging through a horizontal row of equal-width
// items: after a drag it snaps to an item boundary and reports the index.
// With horizontal scrolling off it hands its drags to a parent receiver.

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

namespace GameFramework {

class UScrollRectHor : public engine::ScrollRect {
 public:
  float itemW = 826;
  float gap = 20;
  engine::Ref<engine::GameObject> parentReceiver;
  std::function<void(int)> onIndexChanged;

  void SetData(std::function<void(int)> onIndex, engine::GameObject* receiver, float width, float space);
  void ShowIndex(int index);
  // The item a release at content x snaps to (after a leftward drag when movedLeft).
  int SnapIndex(float x, bool movedLeft, int count) const;
  float IndexX(int index) const { return index >= 1 ? -(itemW * index + gap * index) : 0; }

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnDisable() override;

 private:
  template <class H>
  void Pass(engine::PointerEventData& e);
  engine::Tween snapTween_;
  float beginDragX_ = 0;
};

}  // namespace GameFramework
