#include "ui/widgets/SoundMixing.h"

#include "engine/core/Time.h"
#include "game/foundation/data/GlobalData.h"

namespace SoundComponent {

void SoundMixing::Start() {
  busy_.assign(audioSources.size(), false);
  time_.assign(audioSources.size(), 0.0f);
}

void SoundMixing::PlaySound() {
  for (size_t i = 0; i < busy_.size(); ++i) {
    if (busy_[i]) continue;
    busy_[i] = true;
    time_[i] = 0.0f;
    // Muted sound still takes its slot, so unmuting mid-burst does not pile up.
    if (GameFramework::GlobalData::SoundGameVolume() == 1.0f && audioSources[i]) audioSources[i]->Play();
    return;
  }
}

void SoundMixing::Update() {
  float dt = engine::Time::DeltaTime();
  for (size_t i = 0; i < busy_.size(); ++i) {
    if (!busy_[i]) continue;
    time_[i] += dt;
    if (time_[i] >= mixTime) busy_[i] = false;
  }
}

}  // namespace SoundComponent
