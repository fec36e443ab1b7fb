#pragma once
// A sound player on an object: one clip with volume, pitch, loop and mute,
// plus fire-and-forget one-shots. The mixer advances its play time each
// frame by the real frame time times the pitch; a clip that is not looping
// stops at its end, a looping one wraps.

#include <cstdint>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  Ref<AudioClip> clip() const { return clip_; }
  // A new clip stops the old one.
  void SetClip(Ref<AudioClip> clip);
  float volume() const { return volume_; }
  void SetVolume(float v);  // 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float p);  // -3..3; below 0 plays backwards
  bool loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }
  bool mute() const { return mute_; }
  void SetMute(bool on) { mute_ = on; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
  bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void SetIgnoreListenerPause(bool on) { ignoreListenerPause_ = on; }

  // Seconds into the clip; set it before Play to start later in the clip.
  float time() const { return time_; }
  void SetTime(float seconds);
  int timeSamples() const;

  // Playing (also while a delayed start waits); false while paused.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  int OneShotCount() const { return static_cast<int>(oneShots_.size()); }
  // Positions of the running one-shots, oldest first.
  std::vector<float> OneShotPositions() const;

  void Play();
  void PlayDelayed(float seconds);
  void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot; time goes back to 0.
  void Stop();
  void Pause();
  void UnPause();

  // --- the mixer ---
  void Advance(float seconds);
  bool Audible() const { return playing_ || !oneShots_.empty(); }
  void CollectVoices(std::vector<AudioVoice>& out, float listenerVolume, bool listenerPaused) const;

  void OnEnable() override;
  void OnDisable() override;

  static void RegisterType();

 private:
  struct OneShot {
    std::uint64_t id;
    Ref<AudioClip> clip;
    float position;
    float volumeScale;
  };
  bool CanPlay(const char* what) const;

  Ref<AudioClip> clip_;
  float volume_ = 1.0f, pitch_ = 1.0f;
  bool loop_ = false, mute_ = false, playOnAwake_ = true, ignoreListenerPause_ = false;
  float time_ = 0.0f;
  float delay_ = 0.0f;
  bool playing_ = false, paused_ = false;
  std::uint64_t voiceId_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
