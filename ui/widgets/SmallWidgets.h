#pragma once
// Small components designers put on screen objects: an animation played on
// real time, a background's choice of mask, objects hidden in the video
// ball-mode build, scrolling water, and the lucky wheel's tuning holder.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"

namespace GameFramework {

// Plays the object's default animation clip on real time, so it runs while
// the game's time scale is 0.
class RealTimeAnimation : public engine::Behaviour {
 public:
  engine::Animation* Animation() const { return anim_.Get(); }
  bool IsPlaying = false;
  void Play();

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::Animation> anim_;
  float played_ = 0, last_ = 0;
};

// Chooses between a background's effect mask and its normal mask; the start-up
// road sets the switch from the platform before any screen opens.
class BgMaskDeal : public engine::Behaviour {
 public:
  static bool isUseEffectMask;
  engine::Ref<engine::Image> effMask, normalMask;
  void Awake() override;
};

// Objects shown only outside the video ball-mode build; the start-up road sets
// the build flag from the feature switches.
class VideoVersionHide : public engine::Behaviour {
 public:
  static bool isVideoStickModel;
  std::vector<engine::Ref<engine::GameObject>> objs;
  void Awake() override;
};

// Scrolls a raw image's texture sideways, half its width a second.
class WaterWave : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::RawImage> raw_;
};

// Lucky-wheel spin tuning that overrides the table when its switch is on.
class WheelConfigTool : public engine::Behaviour {
 public:
  struct SpedData {
    float t = 0, rotValue = 0;
  };
  static WheelConfigTool* I;
  bool isUseConfig = false;
  int wheelTempSped = 0;
  int wheelTempSpedT = 0;
  std::vector<SpedData> wheelAddSpeValue;
  void Awake() override;
  void OnDestroy() override;
};

void RegisterSmallWidgetTypes();

}  // namespace GameFramework
