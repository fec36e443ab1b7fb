#pragma once
// One play of one sound id: looks up its row, loads the clip, makes a sound
// object with an audio source under its node's root, applies and follows the
// volume, reports start and end, and releases everything when it ends.
// Actions are shared: the node's table, the clip load in flight and the
// frame handle may each outlive the others.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/audio/AudioTypes.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace Tolvane {

class AudioActionBase : public std::enable_shared_from_this<AudioActionBase> {
 public:
  using Callback = std::function<void(int guid)>;

  virtual ~AudioActionBase();

  // Makes an action of kind T and hooks it to the frame and the volume event.
  template <class T>
  static std::shared_ptr<T> Create(engine::GameObject* root, int audioId, Callback start, Callback end) {
    std::shared_ptr<T> a(new T());
    a->Setup(root, audioId, std::move(start), std::move(end));
    return a;
  }

  void Play();
  void Pause(bool pause);
  void Stop();
  void Dispose();
  bool IsPlaying() const;
  void Mute(bool on);
  int GetAudioGuid() const { return s_AudioGuid; }
  engine::AudioSource* GetAudioSource() const;
  VoiceType S_VoiceType() const { return static_cast<VoiceType>(s_VoiceType); }
  bool IsDisposed() const { return disposed_; }
  // Called when the play is given up before it started (no row, no root, no
  // clip), so a node waiting on it can go on.
  void SetAbandonCall(Callback cb) { abandonCall_ = std::move(cb); }

 protected:
  AudioActionBase() = default;

  virtual void RefreshAudioVolume(int type, float volume);
  virtual void OnAwake() {}
  // Makes and starts the source for a loaded clip; the clip is never null here.
  virtual engine::AudioSource* OnPlay(const AudioData& row, engine::AudioClip* clip) = 0;
  virtual void OnPause(bool pause) = 0;
  virtual void OnStop() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnDispose() = 0;

  float GetSettingVolume() const;
  void OnStartCall();
  void OnEndCall();
  // A sound object "<prefix><guid>" under the root with an audio source set
  // up from the row; not yet playing.
  engine::AudioSource* MakeSource(const std::string& prefix, const AudioData& row, engine::AudioClip* clip,
                                  float volume, bool loop);
  void DestroySource();

  int s_UpdateId = 0;
  int s_AudioId = 0;
  int s_AudioGuid = 0;
  float s_Vol = 1.0f;
  int s_VoiceType = static_cast<int>(VoiceType::Sound);
  engine::Ref<engine::GameObject> s_AudioRoot;
  std::unique_ptr<AudioData> audioConfig;
  engine::Ref<engine::AudioSource> s_audioSource;
  Callback s_StartCall;
  Callback s_EndCall;

 private:
  void Setup(engine::GameObject* root, int audioId, Callback start, Callback end);
  void OnVolumeChange(const GameFramework::ArgList& args);
  void Loaded(engine::AudioClip* clip);
  void Abandon();

  GameFramework::MsgDispatcher::EventHandler volumeHandler_;
  bool disposed_ = false;
  bool clipHeld_ = false;  // the loaded clip's bundle reference, given back on dispose
  Callback abandonCall_;
};

class AudioOnceAction : public AudioActionBase {
 protected:
  void RefreshAudioVolume(int type, float volume) override;
  engine::AudioSource* OnPlay(const AudioData& row, engine::AudioClip* clip) override;
  void OnPause(bool pause) override { isPaused = pause; }
  void OnStop() override;
  void OnUpdate() override;
  void OnDispose() override { DestroySource(); }

  float startTime = 0, endTime = 0;
  bool isPaused = false;
  int platformSoundId = 0;
};

class AudioLoopAction : public AudioActionBase {
 protected:
  engine::AudioSource* OnPlay(const AudioData& row, engine::AudioClip* clip) override;
  void OnPause(bool) override {}
  void OnStop() override;
  void OnUpdate() override {}
  void OnDispose() override { DestroySource(); }
};

// Plays once with a one-second linear fade-in and fade-out.
class AudioFadeAction : public AudioActionBase {
 public:
  bool isFadingOutNow() const { return isFadingOut; }
  float fadeVolumeNow() const { return fadeVolume; }

  AudioFadeAction() { fadeTime = 1000; }

 protected:
  void RefreshAudioVolume(int type, float volume) override;
  engine::AudioSource* OnPlay(const AudioData& row, engine::AudioClip* clip) override;
  void OnPause(bool) override {}
  void OnStop() override;
  void OnUpdate() override;
  void OnDispose() override;
  virtual bool Looping() const { return false; }
  virtual const char* Prefix() const { return "fade_"; }
  bool EndReached() const;
  void StartFade(bool up, std::function<void()> endAction);

  float fadeVolume = 0;
  int fadeTime = 1000;
  float clipLength = 0;
  bool isFadingOut = false;
  float startTime = 0, endTime = 0;
  int fadeTimerId = 0;
};

// Loops with a fade-in, a dip at the loop seam and a fade-out.
class AudioLoopFadeAction : public AudioFadeAction {
 protected:
  void OnUpdate() override;
  bool Looping() const override { return true; }
  const char* Prefix() const override { return "loopFade_"; }
};

}  // namespace Tolvane
