/*
 * Plays lists of sound ids under three policies, with actions made by NewAudio. AudioParallel
 * starts its ids together and moves an action from loading_ to actions_ when it starts;
 * AudioSequence keeps a queue and plays its front; AudioSingle holds one current and one pending
 * action. In the last two, the end callback of an action moves the node on, or the abandon
 * callback if the play never started. These callbacks can run inside Stop or Play, so the order of
 * updates around those calls matters.
 */
#include "game/foundation/audio/AudioCompositeBase.h"

#include <algorithm>
#include <mutex>

#include "engine/core/GameObject.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/audio/AudioManager.h"

namespace Tolvane {

using GameFramework::MsgDispatcher;

namespace {
void SendStart(int guid) { MsgDispatcher::SendMessage(GameFramework::GlobalEventType::AudioPlayStart, {guid}); }
void SendEnd(int guid) { MsgDispatcher::SendMessage(GameFramework::GlobalEventType::AudioPlayEnd, {guid}); }
}  // namespace

// The shared box holds the node's pointer and is owned by the node alone, so weak tokens expire
// with it.
AudioCompositeBase::AudioCompositeBase(engine::GameObject* parent, int nodeId, const std::string& name)
    : s_NodeId(nodeId), alive_(std::make_shared<AudioCompositeBase*>(this)) {
  auto* go = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
  s_AudioRoot = engine::Ref<engine::GameObject>(go);
}

AudioCompositeBase::~AudioCompositeBase() = default;

std::shared_ptr<AudioActionBase> AudioCompositeBase::NewAudio(AudioActionType type, int audioId,
                                                              AudioActionBase::Callback start,
                                                              AudioActionBase::Callback end) {
  engine::GameObject* r = s_AudioRoot.Get();
  switch (type) {
    case AudioActionType::Once: return AudioActionBase::Create<AudioOnceAction>(r, audioId, std::move(start), std::move(end));
    case AudioActionType::Loop: return AudioActionBase::Create<AudioLoopAction>(r, audioId, std::move(start), std::move(end));
    case AudioActionType::Fade: return AudioActionBase::Create<AudioFadeAction>(r, audioId, std::move(start), std::move(end));
    case AudioActionType::LoopFade:
      return AudioActionBase::Create<AudioLoopFadeAction>(r, audioId, std::move(start), std::move(end));
  }
  // Reached when the table's Ptype matches no case; the callers check for null.
  return nullptr;
}

AudioActionType AudioCompositeBase::getAudioType(int audioId) {
  const AudioData* row = AudioManager::Instance().GetAudioData(audioId);
  // An unknown id gets Once; its Play then finds no row and abandons.
  return row ? static_cast<AudioActionType>(row->Ptype) : AudioActionType::Once;
}

// --- parallel ---

std::optional<std::vector<int>> AudioParallel::Play(const std::vector<int>& ids) {
  if (ids.empty()) return std::nullopt;
  std::vector<int> guids;
  // One entry per id, 0 where no action could be made, so the results line up with the ids.
  for (int id : ids) guids.push_back(PlayOneAudio(id));
  return guids;
}

std::optional<std::vector<int>> AudioParallel::Play(engine::GameObject* parent, const std::vector<int>& ids) {
  if (!parent) return std::nullopt;
  // Replaces the node's root, so later plays without a parent also go here; existing actions keep
  // the root they were made with.
  s_AudioRoot = engine::Ref<engine::GameObject>(parent);
  return Play(ids);
}

int AudioParallel::PlayOneAudio(int id) {
  auto token = Token();
  auto action = NewAudio(getAudioType(id), id,
      [token](int guid) {
        // A start is announced only while the node lives, whereas the end event goes out either
        // way.
        auto t = token.lock();
        if (!t) return;
        auto* self = static_cast<AudioParallel*>(*t);
        auto it = std::find_if(self->loading_.begin(), self->loading_.end(),
                               [guid](auto& a) { return a->GetAudioGuid() == guid; });
        if (it != self->loading_.end()) {
          self->actions_[guid] = *it;
          self->loading_.erase(it);
        }
        SendStart(guid);
      },
      [token](int guid) {
        if (auto t = token.lock()) {
          auto* self = static_cast<AudioParallel*>(*t);
          self->actions_.erase(guid);
          std::erase_if(self->loading_, [guid](auto& a) { return a->GetAudioGuid() == guid; });
        }
        SendEnd(guid);
      });
  if (!action) return 0;
  const int guid = action->GetAudioGuid();
  std::erase_if(loading_, [](auto& a) { return a->IsDisposed(); });
  action->SetAbandonCall([token](int g) {
    if (auto t = token.lock())
      std::erase_if(static_cast<AudioParallel*>(*t)->loading_, [g](auto& a) { return a->GetAudioGuid() == g; });
  });
  // Listed before Play, since the clip may arrive inside that call and the start callback looks
  // for the action here.
  loading_.push_back(action);
  action->Play();
  // Nothing to wait for (no row, no clip): the action is done with.
  if (action->IsDisposed()) std::erase_if(loading_, [guid](auto& a) { return a->GetAudioGuid() == guid; });
  return guid;
}

void AudioParallel::StopByGUID(int guid) {
  auto it = actions_.find(guid);
  if (it != actions_.end()) {
    // Stop can run the end callback, which erases this entry; the copy keeps the action alive and
    // the iterator is not used again.
    auto keep = it->second;
    keep->Stop();
    return;
  }
  // Stopped while its clip still loads: it never starts.
  auto l = std::find_if(loading_.begin(), loading_.end(), [guid](auto& a) { return a->GetAudioGuid() == guid; });
  if (l == loading_.end()) return;
  auto keep = *l;
  loading_.erase(l);
  keep->Stop();
  keep->Dispose();
}

void AudioParallel::Stop(int voiceType) {
  static std::mutex tableLock;
  std::lock_guard<std::mutex> lock(tableLock);
  // Keys are copied because end callbacks erase from the map during the loop; each key is looked
  // up again, as an earlier stop may have removed it.
  std::vector<int> keys;
  for (auto& [k, v] : actions_) keys.push_back(k);
  for (int k : keys) {
    auto it = actions_.find(k);
    if (it == actions_.end()) continue;
    auto keep = it->second;
    if (voiceType == 0 || static_cast<int>(keep->S_VoiceType()) == voiceType) {
      keep->Stop();
      actions_.erase(k);
    }
  }
}

void AudioParallel::Pause(bool pause) {
  for (auto& [k, a] : actions_)
    if (a->GetAudioSource()) a->Pause(pause);
}

void AudioParallel::Destroy() {
  // Dropping the actions runs no end callback, so no end events go out from here.
  actions_.clear();
  loading_.clear();
  if (engine::GameObject* go = s_AudioRoot.Get()) engine::Object::Destroy(go);
}

// --- sequence ---

std::optional<std::vector<int>> AudioSequence::Play(const std::vector<int>& ids) {
  for (int id : ids) PlayOneAudio(id);
  return std::nullopt;
}

void AudioSequence::PlayOneAudio(int id) {
  AudioActionType type = getAudioType(id);
  // A loop never ends by itself and would block the queue.
  if (type == AudioActionType::Loop) type = AudioActionType::Once;
  auto token = Token();
  auto action = NewAudio(type, id, [](int guid) { SendStart(guid); },
                         [token](int guid) {
                           if (auto t = token.lock()) static_cast<AudioSequence*>(*t)->OnEnd(guid);
                         });
  if (!action) return;
  // A play given up before it started counts as ended (without the event), so the queue goes on.
  action->SetAbandonCall([token](int) {
    if (auto t = token.lock()) static_cast<AudioSequence*>(*t)->Advance();
  });
  queue_.push_back(action);
  // Only the front plays. For ids 7 and 8, 7 starts and 8 waits for its end; if 7 is abandoned at
  // once, Advance empties the queue first and 8 starts itself.
  if (queue_.size() == 1) action->Play();
}

void AudioSequence::Advance() {
  if (isStopping || queue_.empty()) return;
  auto done = queue_.front();
  queue_.pop_front();
  // This play may be abandoned too and lead back here, which skips entries until one can load or
  // the queue is empty.
  if (!queue_.empty()) queue_.front()->Play();
}

void AudioSequence::OnEnd(int guid) {
  std::shared_ptr<AudioActionBase> keep;
  if (!isStopping && !queue_.empty()) {
    // Keeps the action alive past the pop, as its own OnStop is still running.
    keep = queue_.front();
    queue_.pop_front();
  }
  SendEnd(guid);
  if (!isStopping && !queue_.empty()) queue_.front()->Play();
}


void AudioSequence::Stop(int) {
  isStopping = true;
  auto actions = std::move(queue_);
  queue_.clear();
  // Actions without a source, still waiting or loading, are dropped with no end event.
  for (auto& a : actions)
    if (a->GetAudioSource()) a->Stop();
  Destroy();
}

void AudioSequence::Pause(bool pause) {
  for (auto& a : queue_)
    if (a->GetAudioSource()) a->Pause(pause);
}

void AudioSequence::Destroy() {
  queue_.clear();
  isStopping = false;
  if (engine::GameObject* go = s_AudioRoot.Get()) engine::Object::Destroy(go);
}

// --- single ---

std::optional<std::vector<int>> AudioSingle::Play(const std::vector<int>& ids) {
  const int id = ids.empty() ? 0 : ids.front();
  auto token = Token();
  auto action = NewAudio(getAudioType(id), id, [](int guid) { SendStart(guid); },
                         [token](int guid) {
                           if (auto t = token.lock()) static_cast<AudioSingle*>(*t)->OnEnd(guid);
                         });
  if (!action) return std::nullopt;
  action->SetAbandonCall([token](int) {
    if (auto t = token.lock()) static_cast<AudioSingle*>(*t)->Advance();
  });
  if (currentAction) {
    // The current sound is stopped once; stopping a fading sound again would
    // release it without its end, and the node would wait for ever.
    const bool stopAsked = pendingAction != nullptr;
    // Set before Stop, because a once or loop action calls OnEnd inside Stop, and OnEnd plays what
    // is pending. If A is fading out for B and C arrives, C replaces B and starts when A ends.
    pendingAction = action;  // an earlier pending one never plays
    if (!stopAsked) {
      auto keep = currentAction;
      keep->Stop();
    }
  } else {
    currentAction = action;
    action->Play();
  }
  return std::nullopt;
}

void AudioSingle::OnEnd(int guid) {
  auto ended = std::move(currentAction);
  currentAction = nullptr;
  SendEnd(guid);
  if (pendingAction) {
    currentAction = std::move(pendingAction);
    pendingAction = nullptr;
    currentAction->Play();
  }
}

void AudioSingle::Advance() {
  // Same hand-over as in OnEnd, but without the end event, as this play never started.
  auto done = std::move(currentAction);
  currentAction = nullptr;
  if (pendingAction) {
    currentAction = std::move(pendingAction);
    pendingAction = nullptr;
    currentAction->Play();
  }
}

void AudioSingle::Stop(int) {
  if (currentAction) {
    // OnEnd clears currentAction during this stop, so the call goes through a copy.
    auto keep = currentAction;
    keep->Stop();
  }
  Destroy();
}

void AudioSingle::Pause(bool pause) {
  if (currentAction && currentAction->GetAudioSource()) currentAction->Pause(pause);
}

void AudioSingle::Destroy() {
  currentAction = nullptr;
  if (engine::GameObject* go = s_AudioRoot.Get()) engine::Object::Destroy(go);
}

}  // namespace Tolvane
