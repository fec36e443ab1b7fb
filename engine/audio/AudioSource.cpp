/*
 * Runs the playback clock of a sound source without touching a device. Play and PlayOneShot take a
 * new voice id and register with the AudioMixer, which then calls Advance to move time and
 * CollectVoices to describe what should be heard. The main clip's position is time_, while each
 * one-shot carries its own. Once nothing runs, Audible is false and the mixer drops the source, so
 * each start must call Track again.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
// Starts at 1, so the initial voiceId_ of 0 never names a real voice. A fresh id makes the output
// treat a restart as a new sound.
std::uint64_t NextVoiceId() {
  static std::uint64_t next = 0;
  return ++next;
}

float ClipLength(const Ref<AudioClip>& clip) { return clip ? clip->length() : 0.0f; }
}  // namespace

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(Ref<AudioClip> clip) {
  if (clip == clip_ && clip.Identity() == clip_.Identity()) return;
  if (playing_) Stop();
  clip_ = std::move(clip);
  time_ = 0.0f;
}

// Clamping does not remove NaN, so non-finite input is caught first.
void AudioSource::SetVolume(float v) { volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
void AudioSource::SetPitch(float p) { pitch_ = std::isfinite(p) ? std::clamp(p, -3.0f, 3.0f) : 1.0f; }

void AudioSource::SetTime(float seconds) {
  if (!std::isfinite(seconds)) seconds = 0.0f;
  // Without a clip the length is 0 and the time stays 0, so set the clip first.
  time_ = std::clamp(seconds, 0.0f, ClipLength(clip_));
}

int AudioSource::timeSamples() const {
  // Uses double because float holds whole numbers exactly only up to 2^24, about 380 seconds at
  // 44100 Hz.
  return clip_ ? static_cast<int>(std::floor(double(time_) * clip_->frequency())) : 0;
}

std::vector<float> AudioSource::OneShotPositions() const {
  std::vector<float> out;
  for (auto& s : oneShots_) out.push_back(s.position);
  return out;
}

bool AudioSource::CanPlay(const char* what) const {
  if (!IsAttached() || !isActiveAndEnabled()) {
    Debug::LogWarning(std::string("Can not ") + what + " a disabled audio source");
    return false;
  }
  return true;
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float seconds) {
  if (!CanPlay("play")) return;
  if (!clip_) return;  // nothing to play; not an error
  if (playing_) time_ = 0.0f;  // a second Play restarts
  // Backward play from 0 must begin at the clip's end, or the first step would fall below 0 and
  // finish it. The restart above has to come first so that a second Play gets here with time 0.
  if (pitch_ < 0.0f && time_ <= 0.0f) time_ = ClipLength(clip_);
  delay_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  playing_ = true;
  paused_ = false;
  voiceId_ = NextVoiceId();
  AudioMixer::Instance().Track(*this);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
  if (!clip || !CanPlay("play")) return;
  oneShots_.push_back(OneShot{NextVoiceId(), std::move(clip), 0.0f, std::max(0.0f, volumeScale)});
  AudioMixer::Instance().Track(*this);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  delay_ = 0.0f;
  time_ = 0.0f;
  oneShots_.clear();
}

void AudioSource::Pause() {
  // Takes effect only while the main clip plays; one-shots running alone go on.
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Advance(float seconds) {
  if (seconds <= 0.0f || paused_) return;
  if (playing_) {
    float dt = seconds;
    if (delay_ > 0.0f) {
      delay_ -= dt;
      // Time left over after the delay goes into the clip: a delay of 0.25 and a step of 0.4 leave
      // 0.15 seconds to play.
      dt = delay_ < 0.0f ? -delay_ : 0.0f;
      delay_ = std::max(0.0f, delay_);
    }
    const float length = ClipLength(clip_);
    if (length <= 0.0f) {
      Stop();
      return;
    }
    time_ += dt * pitch_;
    if (loop_) {
      // fmod keeps the sign, hence the correction below. With length 2, a time of 2.5 becomes 0.5,
      // and -0.3 becomes 1.7.
      time_ = std::fmod(time_, length);
      if (time_ < 0.0f) time_ += length;
    } else if (time_ >= length || time_ < 0.0f) {
      playing_ = false;
      time_ = 0.0f;
    }
  }
  // One-shots run forwards even at negative pitch. They use seconds rather than dt, so a delayed
  // start of the main clip does not hold them back.
  const float step = seconds * std::fabs(pitch_);
  for (auto& s : oneShots_) s.position += step;
  std::erase_if(oneShots_, [](const OneShot& s) { return !s.clip || s.position >= s.clip->length(); });
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& out, float listenerVolume, bool listenerPaused) const {
  const bool held = listenerPaused && !ignoreListenerPause_;
  const float base = mute_ ? 0.0f : volume_ * listenerVolume;
  // A clip still waiting out its delay is not reported, so the output does not start it early.
  if (playing_ && delay_ <= 0.0f && clip_) {
    out.push_back(AudioVoice{voiceId_, clip_, this, time_, base, pitch_, loop_, paused_ || held, false});
  }
  for (auto& s : oneShots_) {
    out.push_back(AudioVoice{s.id, s.clip, this, s.position, base * s.volumeScale, pitch_, false, held || paused_, true});
  }
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::RegisterType() {
  using J = nlohmann::json;
  // Volume and pitch load through their setters so that stored values are clamped too.
  TypeRegistry::Instance()
      .Register<AudioSource, Behaviour>("AudioSource")
      .Field("clip", &AudioSource::clip_)
      .Property("volume", [](const AudioSource& s) { return J(s.volume_); },
                [](AudioSource& s, const J& j) { s.SetVolume(j.get<float>()); })
      .Property("pitch", [](const AudioSource& s) { return J(s.pitch_); },
                [](AudioSource& s, const J& j) { s.SetPitch(j.get<float>()); })
      .Field("loop", &AudioSource::loop_)
      .Field("mute", &AudioSource::mute_)
      .Field("playOnAwake", &AudioSource::playOnAwake_)
      .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause_);
  TypeRegistry::Instance().Register<AudioListener, Behaviour>("AudioListener");
}

}  // namespace engine
