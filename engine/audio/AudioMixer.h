#pragma once
// The headless mixer: once per frame (EarlyUpdate, registered on first use)
// it advances every sounding source by the real frame time, then hands the
// voices to the output, if one is set (SDL_mixer in a window).

#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

class AudioMixer {
 public:
  static AudioMixer& Instance();

  // Called by a source when it starts to sound.
  void Track(AudioSource& source);
  // Advances every tracked source by seconds and syncs the output.
  void Step(float seconds);
  // Every voice now playing or paused, in tracking order.
  std::vector<AudioVoice> Voices() const;
  std::size_t TrackedCount() const { return sources_.size(); }

  void SetOutput(std::unique_ptr<AudioOutput> output);
  AudioOutput* Output() const { return output_.get(); }
  void Reset();

 private:
  AudioMixer() = default;
  std::vector<Ref<AudioSource>> sources_;
  std::unique_ptr<AudioOutput> output_;
};

}  // namespace engine
