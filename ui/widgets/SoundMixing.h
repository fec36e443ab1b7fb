#pragma once
// Lets one short sound be triggered in quick succession: each request plays
// the next source that has been quiet for mixTime; when all are busy it drops.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace SoundComponent {

class SoundMixing : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::AudioSource>> audioSources;
  float mixTime = 0.3f;

  void PlaySound();
  void Start() override;
  void Update() override;

  bool IsBusy(int i) const { return i >= 0 && i < static_cast<int>(busy_.size()) && busy_[i]; }

 private:
  std::vector<bool> busy_;
  std::vector<float> time_;
};

}  // namespace SoundComponent
