/*
 * Carries one sound from request to release. Create calls Setup, then Play copies the table row
 * and loads the clip; Loaded lets the subclass make the source and reports the start, and OnUpdate
 * or Stop leads to OnStop, which reports the end. A play that cannot start goes through Abandon,
 * which reports neither. The frame and load callbacks hold weak references, and once disposed_ is
 * set a late clip is handed back and further disposals do nothing.
 */
#include "game/foundation/audio/AudioActionBase.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/GlobalEventType.h"
#include "framework/UpdateManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/services/SdkToolServices.h"
#include "game/foundation/audio/AudioHelper.h"

namespace Tolvane {

using GameFramework::MsgDispatcher;
using GameFramework::UpdateManager;

namespace {
int NextGuid() {
  static int next = 100000;
  return ++next;
}
}  // namespace

AudioActionBase::~AudioActionBase() {
  // Covers an action dropped without Dispose: the volume handler is bound to the raw pointer and
  // must leave the bus.
  if (!disposed_) {
    if (s_UpdateId) UpdateManager::RemoveHandleById(s_UpdateId);
    MsgDispatcher::RemoveEventListener(GameFramework::GlobalEventType::GlobalVolumeChange, volumeHandler_);
  }
}

// Called by Create once a shared_ptr owns the action; in the constructor weak_from_this would be
// empty.
void AudioActionBase::Setup(engine::GameObject* root, int audioId, Callback start, Callback end) {
  s_AudioRoot = engine::Ref<engine::GameObject>(root);
  s_AudioId = audioId;
  s_StartCall = std::move(start);
  s_EndCall = std::move(end);
  s_AudioGuid = NextGuid();
  OnAwake();
  // The frame and the bus reach the action only while it lives.
  std::weak_ptr<AudioActionBase> weak = weak_from_this();
  // The locked pointer also keeps the action alive while OnUpdate ends it and its node lets go.
  s_UpdateId = UpdateManager::AddHandle([weak] {
    if (auto a = weak.lock()) a->OnUpdate();
  });
  volumeHandler_ = MsgDispatcher::EventHandler::Bind(this, &AudioActionBase::OnVolumeChange);
  MsgDispatcher::RemoveEventListener(GameFramework::GlobalEventType::GlobalVolumeChange, volumeHandler_);
  MsgDispatcher::AddEventListener(GameFramework::GlobalEventType::GlobalVolumeChange, volumeHandler_);
}

void AudioActionBase::Play() {
  const AudioData* row = AudioManager::Instance().GetAudioData(s_AudioId);
  // Nothing will ever play: release the frame handle and the listener now.
  if (!row || !s_AudioRoot) {
    Abandon();
    return;
  }
  // A copy of the row, so that its path is still at hand when Dispose gives the clip back.
  audioConfig = std::make_unique<AudioData>(*row);
  s_Vol = row->Volume();
  s_VoiceType = row->VoiceType;
  std::weak_ptr<AudioActionBase> weak = weak_from_this();
  // The clip comes with a reference of this play's own, given back once.
  AudioHelper::LoadHeldAudioClip(row->ResPath, [weak, path = row->ResPath](engine::AudioClip* clip) {
    auto a = weak.lock();
    // The flag records that Dispose owes one unload. A disposed action has already run its
    // release, so its late clip is unloaded here.
    if (a && !a->disposed_ && clip && !a->clipHeld_) a->clipHeld_ = true;
    // Stopped or gone while the clip loaded: it never plays.
    else if (clip) AudioHelper::UnLoadAudioClip(path);
    if (a) a->Loaded(clip);
  });
}

void AudioActionBase::Loaded(engine::AudioClip* clip) {
  if (disposed_) return;
  if (!clip || !s_AudioRoot) {
    Abandon();
    return;
  }
  engine::AudioSource* source = OnPlay(*audioConfig, clip);
  // The source is stored before the start is reported, so a start callback can already reach it. A
  // null source reports no start.
  s_audioSource = engine::Ref<engine::AudioSource>(source);
  if (source) OnStartCall();
}

void AudioActionBase::Abandon() {
  // The callback may make the node drop its reference; keep holds the action until it returns.
  // Moving the callback out lets it run once at most.
  auto keep = shared_from_this();
  Dispose();
  if (auto cb = std::move(abandonCall_)) cb(s_AudioGuid);
}

void AudioActionBase::Pause(bool pause) {
  engine::AudioSource* s = s_audioSource.Get();
  if (!s) return;
  if (pause)
    s->Pause();
  else
    s->UnPause();
  OnPause(pause);
}

void AudioActionBase::Stop() {
  // The end callback may drop the last owner; stay alive through the stop.
  auto keep = shared_from_this();
  OnStop();
}

void AudioActionBase::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (s_UpdateId) {
    UpdateManager::RemoveHandleById(s_UpdateId);
    s_UpdateId = 0;
  }
  MsgDispatcher::RemoveEventListener(GameFramework::GlobalEventType::GlobalVolumeChange, volumeHandler_);
  // The source goes before the clip it plays, and the row goes last because it holds the path to
  // unload.
  OnDispose();
  if (audioConfig && clipHeld_) AudioHelper::UnLoadAudioClip(audioConfig->ResPath);
  clipHeld_ = false;
  audioConfig.reset();
}

bool AudioActionBase::IsPlaying() const {
  engine::AudioSource* s = s_audioSource.Get();
  return s && s->isPlaying();
}

void AudioActionBase::Mute(bool on) {
  if (engine::AudioSource* s = s_audioSource.Get()) s->SetMute(on);
}

engine::AudioSource* AudioActionBase::GetAudioSource() const { return s_audioSource.Get(); }

void AudioActionBase::OnVolumeChange(const GameFramework::ArgList& args) {
  if (args.size() < 2) return;
  int type = 0;
  float volume = 0;
  try {
    // The type may come as the enum or an int, the volume as a double or a float; anything else
    // throws and the event is ignored.
    if (args[0].type() == typeid(VoiceType))
      type = static_cast<int>(std::any_cast<VoiceType>(args[0]));
    else
      type = std::any_cast<int>(args[0]);
    if (args[1].type() == typeid(double))
      volume = static_cast<float>(std::any_cast<double>(args[1]));
    else
      volume = std::any_cast<float>(args[1]);
  } catch (const std::bad_any_cast&) {
    return;  // not a volume event of ours
  }
  RefreshAudioVolume(type, volume);
}

void AudioActionBase::RefreshAudioVolume(int type, float volume) {
  if (type != s_VoiceType) return;
  // s_Vol is the row's own level: 0.8 with a setting of 0.5 gives 0.4.
  if (engine::AudioSource* s = s_audioSource.Get()) s->SetVolume(s_Vol * volume);
}

float AudioActionBase::GetSettingVolume() const {
  if (s_VoiceType == static_cast<int>(VoiceType::Sound)) return GameFramework::GlobalData::SoundGameVolume();
  if (s_VoiceType == static_cast<int>(VoiceType::Music)) return GameFramework::GlobalData::MusicGameVolume();
  return 1.0f;
}

void AudioActionBase::OnStartCall() {
  if (s_StartCall) s_StartCall(s_AudioGuid);
}

void AudioActionBase::OnEndCall() {
  if (s_EndCall) s_EndCall(s_AudioGuid);
}

engine::AudioSource* AudioActionBase::MakeSource(const std::string& prefix, const AudioData& row,
                                                 engine::AudioClip* clip, float volume, bool loop) {
  engine::GameObject* root = s_AudioRoot.Get();
  if (!root) return nullptr;
  auto* go = engine::GameObject::Create(prefix + std::to_string(s_AudioGuid), &root->transform());
  auto* source = go->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(engine::Ref<engine::AudioClip>(clip));
  source->SetVolume(volume);
  source->SetTime(static_cast<float>(row.StartTime));
  source->SetLoop(loop);
  source->Play();
  return source;
}

void AudioActionBase::DestroySource() {
  if (engine::AudioSource* s = s_audioSource.Get()) engine::Object::Destroy(&s->gameObject());
  s_audioSource = {};
}

// --- Once ---

void AudioOnceAction::RefreshAudioVolume(int type, float volume) {
  if (platformSoundId != 0) {
    // The platform plays the audible sound, so the source's own volume must stay 0 and is left
    // alone.
    SdkToolServices()->SetEffectsVolume(s_Vol * volume);
    return;
  }
  AudioActionBase::RefreshAudioVolume(type, volume);
}

engine::AudioSource* AudioOnceAction::OnPlay(const AudioData& row, engine::AudioClip* clip) {
  startTime = static_cast<float>(row.StartTime);
  endTime = static_cast<float>(row.EndTime);
  float volume = row.Volume() * GetSettingVolume();
  std::string path = AudioManager::Instance().GetAndroidAudioID(row.id);
  if (!path.empty()) platformSoundId = SdkToolServices()->PlayEffect(path, volume);
  // With a platform sound the source still runs at volume 0: its time and state tell OnUpdate when
  // the play ends.
  return MakeSource("once_", row, clip, platformSoundId != 0 ? 0.0f : volume, false);
}

void AudioOnceAction::OnStop() {
  if (s_audioSource) {
    if (platformSoundId != 0) SdkToolServices()->StopEffect(platformSoundId);
    s_audioSource->Stop();
  }
  platformSoundId = 0;
  OnEndCall();
  Dispose();
}

void AudioOnceAction::OnUpdate() {
  engine::AudioSource* s = s_audioSource.Get();
  if (!s) return;
  // Without an end time, a source that has stopped by itself ends the play; isPaused keeps a
  // paused one from counting as ended. With StartTime 2 and EndTime 5, the sound is cut when its
  // time reaches 5.
  bool ended = endTime <= 0 ? (!s->isPlaying() && !isPaused) : s->time() >= endTime;
  if (ended) OnStop();
}

// --- Loop ---

engine::AudioSource* AudioLoopAction::OnPlay(const AudioData& row, engine::AudioClip* clip) {
  return MakeSource("loop_", row, clip, row.Volume() * GetSettingVolume(), true);
}

// OnUpdate is empty for a loop, so only a call to Stop leads here.
void AudioLoopAction::OnStop() {
  if (engine::AudioSource* s = s_audioSource.Get()) s->Stop();
  OnEndCall();
  Dispose();
}

}  // namespace Tolvane
