/*
 * Drives the sources that are sounding. They enter through Track; Step advances them, drops those
 * that ended or died, and passes the rest as voices to the output. The listener's volume and pause
 * are applied on the way.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace engine {

AudioMixer& AudioMixer::Instance() {
  // Never deleted, so the callbacks registered here can reach it until the process ends.
  static AudioMixer* mixer = [] {
    auto* m = new AudioMixer();
    // Early in the frame: sources advance by the time that passed since the
    // frame in which they were playing.
    FrameLoop::Instance().AddSystem(FramePhase::EarlyUpdate, [] { Instance().Step(Time::UnscaledDeltaTime()); }, 200);
    FrameLoop::Instance().AddResetHandler([] { Instance().Reset(); });
    return m;
  }();
  return *mixer;
}

void AudioMixer::Track(AudioSource& source) {
  Ref<AudioSource> ref(&source);
  // A source that plays again while tracked must not be listed twice, or it would advance twice
  // per step.
  if (std::find(sources_.begin(), sources_.end(), ref) == sources_.end()) sources_.push_back(ref);
}

void AudioMixer::Step(float seconds) {
  const bool listenerPaused = AudioListener::pause();
  for (auto& ref : sources_) {
    AudioSource* s = ref.Get();
    if (!s) continue;
    if (listenerPaused && !s->ignoreListenerPause()) continue;
    s->Advance(seconds);
  }
  // Erasing before Sync leaves ended sources out of the list, so the output stops their channels.
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r || !r->Audible(); });
  if (output_) output_->Sync(Voices());
}

std::vector<AudioVoice> AudioMixer::Voices() const {
  std::vector<AudioVoice> out;
  const float volume = AudioListener::volume();
  const bool paused = AudioListener::pause();
  for (auto& ref : sources_)
    if (AudioSource* s = ref.Get()) s->CollectVoices(out, volume, paused);
  return out;
}

void AudioMixer::SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }

void AudioMixer::Reset() {
  sources_.clear();
  if (output_) output_->Sync({});
  AudioListener::Reset();
}

}  // namespace engine
