#pragma once
// The tube of the loading screen: it slides across, fills up, shows its
// finished look and fades in and out, looping on real time until the screen
// goes away. Its object holds the tube image (child 0) and the water fill
// image (child 1) with the level marker (its child 0) and the top marker
// (its child 1); an animation on the object plays the finished look.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace Tolvane {

class LoadCupAnim : public engine::Behaviour {
 public:
  static constexpr float kSpeed = 100.0f;  // units per second of real time
  static constexpr float kLoop = 512.0f;

  void Awake() override;
  void Update() override;

  // The loading screen calls it when its progress bar starts.
  void StartMove();
  void MoveTo(float x);
  bool moving() const { return moving_; }
  float alpha() const;

 private:
  engine::Ref<engine::RectTransform> rect_;
  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::Animation> anim_;
  engine::Ref<engine::Image> tube_;
  engine::Ref<engine::Image> water_;
  engine::Ref<engine::RectTransform> levelMark_;
  engine::Ref<engine::RectTransform> topMark_;
  bool moving_ = false;
};

}  // namespace Tolvane
