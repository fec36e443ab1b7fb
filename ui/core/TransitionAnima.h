#pragma once
// The full-screen black fade between scenes: Hide covers the screen and keeps
// it covered (and blocks input); Show uncovers it. Created on first use.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class GraphicRaycaster;
}  // namespace engine

namespace GameFramework {

enum class TransitionAnimaType { None = 0, Show = 1, Hide = 2 };

class TransitionAnima : public engine::Behaviour {
 public:
  static TransitionAnima* I();
  static TransitionAnimaType curType;

  void Show(std::function<void()> onOver = {});
  void Hide(std::function<void()> onOver = {});
  engine::Image* image() const { return image_.Get(); }

 private:
  void Fade(bool isShow, std::function<void()> onOver);
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::GraphicRaycaster> raycaster_;
};

}  // namespace GameFramework
