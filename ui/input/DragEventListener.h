#pragma once
// Forwards drags, drops and clicks of one object, and swallows the click that
// ends a drag of it. It takes the drags that start on its object, so a scroll
// view around it does not scroll for them.

#include <any>

#include "ui/input/EventListener.h"

namespace GameFramework {

class DragEventListener : public engine::Behaviour,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IDropHandler,
                          public engine::IPointerClickHandler {
 public:
  using PointerDataDelegate = EventListener::PointerDataDelegate;
  // The object's listener (added when missing), after storing arg in it.
  static DragEventListener* Get(engine::GameObject* go, std::any arg);

  PointerDataDelegate onDrag, onBeginDrag, onEndDrag, onDrop, onClick;
  std::any arg;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnDrop(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  bool isDragging() const { return isDragging_; }

 private:
  bool isDragging_ = false;
};

}  // namespace GameFramework
