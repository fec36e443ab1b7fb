#pragma once
// What the mixer hands to a sound output each frame: every voice that is
// playing or paused. An output (SDL_mixer in a window; none headless) starts,
// updates and stops its own channels to match.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioSource;

struct AudioVoice {
  std::uint64_t id = 0;  // new for every Play and every one-shot
  Ref<AudioClip> clip;
  const AudioSource* source = nullptr;
  float position = 0.0f;  // seconds into the clip
  float volume = 1.0f;    // effective: source, mute, one-shot scale and listener
  float pitch = 1.0f;
  bool loop = false;
  bool paused = false;
  bool oneShot = false;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void Sync(const std::vector<AudioVoice>& voices) = 0;
};

}  // namespace engine
