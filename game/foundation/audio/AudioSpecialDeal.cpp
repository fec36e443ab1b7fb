/*
 * Adds up engine time and runs Tick for each full second; Tick first finds the audio root and only
 * on a later tick sweeps it. The sweep compares the GUID in each loop object's name with
 * AudioCtrl's list, so a loop must be on that list to survive.
 */
#include "game/foundation/audio/AudioSpecialDeal.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/foundation/audio/AudioCtrl.h"

namespace Tolvane {

AudioSpecialDeal::~AudioSpecialDeal() {
  // The check keeps an older instance from clearing the pointer that a newer one set in Awake.
  if (instance_ == this) instance_ = nullptr;
}

void AudioSpecialDeal::Awake() { instance_ = this; }

void AudioSpecialDeal::OnEnable() { elapsed_ = 0.0f; }

void AudioSpecialDeal::OnDisable() {
  audioRoot_ = {};
  elapsed_ = 0.0f;
}

void AudioSpecialDeal::Update() {
  // An every-second tick on engine time.
  elapsed_ += engine::Time::DeltaTime();
  // A long frame catches up: 2.5 s gives two ticks and leaves 0.5 s.
  while (elapsed_ >= 1.0f) {
    elapsed_ -= 1.0f;
    Tick();
  }
}

void AudioSpecialDeal::Tick() {
  if (!audioRoot_) {
    audioRoot_ = engine::Ref<engine::GameObject>(engine::GameObject::Find(kAudioRoot));
    return;
  }
  Sweep();
}

void AudioSpecialDeal::Sweep() {
  engine::GameObject* root = audioRoot_.Get();
  if (!root || root->transform().childCount() == 0) return;
  engine::Transform* node = root->transform().GetChild(0);
  const auto& loops = AudioCtrl::curPlayAudioID_Loop();
  // Runs backwards because destroying a child at once shifts the indices of those behind it.
  for (int i = node->childCount() - 1; i >= 0; --i) {
    engine::GameObject& child = node->GetChild(i)->gameObject();
    const std::string& name = child.Name();
    if (name.rfind(kLoopPrefix, 0) != 0) continue;
    const std::string rest = name.substr(std::string(kLoopPrefix).size());
    int guid = 0;
    auto r = std::from_chars(rest.data(), rest.data() + rest.size(), guid);
    // "loop_12" gives 12, while "loop_12a" stops at the "a" and is skipped.
    if (r.ec != std::errc() || r.ptr != rest.data() + rest.size()) continue;  // not a GUID: left alone
    if (std::find(loops.begin(), loops.end(), guid) == loops.end()) engine::Object::DestroyImmediate(&child);
  }
}

void AudioSpecialDeal::UpdatePushWater(float ratio) {
  for (auto& [key, source] : pushWaterSources)
    if (engine::AudioSource* s = source.Get()) s->SetPitch(ratio);
}

}  // namespace Tolvane
