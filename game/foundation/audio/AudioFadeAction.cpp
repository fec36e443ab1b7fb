/*
 * Plays a clip that fades in from silence and fades out near its end, driven by millisecond
 * countdowns from TimeModule. OnPlay makes the source at volume 0 and starts the rise; OnUpdate
 * then checks the playback position and either stops the action or, for the looping kind, fades
 * down and up again. Both fades scale against fadeVolume, and isFadingOut keeps EndReached from
 * starting a second fade-out while one runs.
 */
#include <algorithm>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/GameFrameEntry.h"
#include "framework/TimeModule.h"
#include "game/foundation/audio/AudioActionBase.h"

namespace Tolvane {

using GameFramework::GameFrameEntry;
using GameFramework::TimeModule;

void AudioFadeAction::RefreshAudioVolume(int type, float volume) {
  // A running fade reads fadeVolume on each step, so it heads for the new volume from here on.
  if (type == s_VoiceType) fadeVolume = s_Vol * volume;
  AudioActionBase::RefreshAudioVolume(type, volume);
}

engine::AudioSource* AudioFadeAction::OnPlay(const AudioData& row, engine::AudioClip* clip) {
  startTime = static_cast<float>(row.StartTime);
  endTime = static_cast<float>(row.EndTime);
  fadeVolume = row.Volume() * GetSettingVolume();
  engine::AudioSource* source = MakeSource(Prefix(), row, clip, 0.0f, Looping());
  if (!source) return nullptr;
  s_audioSource = engine::Ref<engine::AudioSource>(source);
  clipLength = source->clip() ? source->clip()->length() : 0.0f;
  StartFade(true, nullptr);
  isFadingOut = false;
  return source;
}

bool AudioFadeAction::EndReached() const {
  engine::AudioSource* s = s_audioSource.Get();
  if (!s || isFadingOut) return false;
  // fadeTime is in milliseconds, source times in seconds: with 500 and a 10 s clip without an end
  // time, the end counts as reached at 9.5 s.
  const float fade = fadeTime / 1000.0f;
  if (endTime <= 0) return s->isPlaying() && s->time() >= clipLength - fade;
  return s->time() >= endTime - fade;
}

void AudioFadeAction::OnUpdate() {
  if (EndReached()) Stop();
}

void AudioLoopFadeAction::OnUpdate() {
  if (!EndReached()) return;
  isFadingOut = true;
  std::weak_ptr<AudioActionBase> weak = weak_from_this();
  StartFade(false, [this, weak] {
    if (weak.expired()) return;
    isFadingOut = false;
    StartFade(true, nullptr);
  });
}

void AudioFadeAction::OnStop() {
  if (isFadingOut) {
    Dispose();
    return;
  }
  isFadingOut = true;
  if (engine::AudioSource* s = s_audioSource.Get()) fadeVolume = s->volume() * GetSettingVolume();
  std::weak_ptr<AudioActionBase> weak = weak_from_this();
  StartFade(false, [this, weak] {
    // The lock keeps the action alive to the end of the callback, as isFadingOut is still written
    // after Dispose.
    auto keep = weak.lock();
    if (!keep) return;
    if (engine::AudioSource* s = s_audioSource.Get()) s->Stop();
    OnEndCall();
    Dispose();
    isFadingOut = false;
  });
}

void AudioFadeAction::StartFade(bool up, std::function<void()> endAction) {
  if (!s_audioSource) return;
  TimeModule* time = GameFrameEntry::GetModule<TimeModule>();
  // A new fade replaces the running one, so two countdowns never set the volume against each
  // other.
  if (fadeTimerId != 0) time->RemoveTime(fadeTimerId);
  std::weak_ptr<AudioActionBase> weak = weak_from_this();
  const int total = fadeTime;
  fadeTimerId = time->SetCountDownByMillisecond(
      total,
      [this, weak, up, endAction](int id) {
        auto keep = weak.lock();
        if (!keep) return;
        if (GameFrameEntry::HaveModule<TimeModule>()) GameFrameEntry::HaveModule<TimeModule>()->RemoveTime(id);
        // Cleared before endAction runs, because the looping kind starts its next fade there and
        // stores a new id.
        if (fadeTimerId == id) fadeTimerId = 0;
        engine::AudioSource* s = s_audioSource.Get();
        if (!s) return;
        s->SetVolume(up ? fadeVolume : 0.0f);
        if (!up && endAction) endAction();
      },
      [this, weak, up, total](int, int remaining) {
        auto keep = weak.lock();
        if (!keep) return;
        engine::AudioSource* s = s_audioSource.Get();
        if (!s) return;
        float r = static_cast<float>(std::max(0, remaining));
        // With a total of 400 ms and 100 ms left, a rise stands at 3/4 of fadeVolume and a fall at
        // 1/4.
        s->SetVolume(up ? fadeVolume * (total - r) / total : fadeVolume * r / total);
      });
}

void AudioFadeAction::OnDispose() {
  if (fadeTimerId != 0) {
    if (auto* time = GameFrameEntry::HaveModule<TimeModule>()) time->RemoveTime(fadeTimerId);
    fadeTimerId = 0;
  }
  DestroySource();
}

}  // namespace Tolvane
