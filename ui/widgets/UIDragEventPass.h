#pragma once
// Decides from the first movement of a drag whether it runs along the list's
// own axis; a cross drag goes to the outer receiver and suspends the list's
// vertical scrolling until it ends.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class RectTransform;
class ScrollRect;
}

namespace GameFramework {

class UScrollRect;

class UIDragEventPass : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  enum class Direction { Horizontal = 0, Vertical = 1 };
  engine::Ref<engine::GameObject> parentScroll;
  Direction m_direction = Direction::Vertical;

  // Makes `view` a clamped vertical scroller of `content` (the view is its own
  // viewport) that hands cross drags to `parentScroll`, set by the caller.
  // A view that scrolls already keeps its own setup.
  static UIDragEventPass* MakeVerticalList(engine::GameObject* view, engine::RectTransform* content);

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  bool isPassing() const { return isPassing_; }
  Direction dragDir() const { return dragDir_; }

 private:
  void Find();
  template <class H>
  void Pass(engine::PointerEventData& e);
  void SetVertical(bool on);
  Direction dragDir_ = Direction::Vertical;
  bool isPassing_ = false;
  bool looked_ = false;
  engine::Ref<UScrollRect> list_;
  engine::Ref<engine::ScrollRect> scroll_;
};

}  // namespace GameFramework
