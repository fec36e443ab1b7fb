/*
 * Two managers play sound ids through nodes that AudioManager owns: the UI one uses a parallel, a
 * sequence and a single node, the scene one a parallel node only. Both store node ids, with 0 for
 * none, and look the node up on each use, so no pointer is left dangling when AudioManager frees a
 * node. Nodes are created on Play alone; pausing or stopping without one does nothing.
 */
#include "game/foundation/audio/UIAudioManager.h"

#include <memory>

#include "framework/CLog.h"
#include "game/foundation/audio/AudioCompositeBase.h"
#include "game/foundation/audio/AudioManager.h"
#include "framework/services/TestResets.h"

namespace Tolvane {

namespace {
std::unique_ptr<UIAudioManager>& UiSlot() {
  static std::unique_ptr<UIAudioManager> s;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("UIAudioManager", [] { UIAudioManager::Destroy(); });
  return s;
}
std::unique_ptr<SceneAudioManager>& SceneSlot() {
  static std::unique_ptr<SceneAudioManager> s;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("SceneAudioManager", [] { SceneSlot().reset(); });
  return s;
}
// Id 0 returns before AudioManager::Instance is called, which would otherwise create that manager
// just to find nothing.
AudioCompositeBase* Find(int id) { return id ? AudioManager::Instance().FindNode(id) : nullptr; }

// Stops a node the manager forgets and takes it out of the registry with its
// object, so forgotten nodes neither pile up nor hold node ids.
void Drop(int& id) {
  if (AudioCompositeBase* n = Find(id)) {
    // Stop and Destroy need the node while it is still registered; DestroyNode then frees it, and
    // n must not be used after that.
    n->Stop(0);
    n->Destroy();
    AudioManager::Instance().DestroyNode(id);
  }
  id = 0;
}
}  // namespace

UIAudioManager& UIAudioManager::Instance() {
  if (!UiSlot()) UiSlot() = std::make_unique<UIAudioManager>();
  return *UiSlot();
}

void UIAudioManager::Destroy() { UiSlot().reset(); }

AudioCompositeBase* UIAudioManager::parallel() const { return Find(parallel_); }
AudioCompositeBase* UIAudioManager::sequence() const { return Find(sequence_); }
AudioCompositeBase* UIAudioManager::single() const { return Find(single_); }

AudioCompositeBase* UIAudioManager::NodeOf(int& id, AudioCompositeType type) {
  if (AudioCompositeBase* n = Find(id)) return n;
  AudioCompositeBase* n = AudioManager::Instance().CreateNode(type, nullptr);
  // The new id goes back into the caller's field. After a failed creation it is 0, so the next
  // Play tries again.
  id = n ? n->GetNodeId() : 0;
  return n;
}

std::optional<std::vector<int>> UIAudioManager::Play(int type, const std::vector<int>& ids) {
  if (type < 1 || type > 3) return std::nullopt;
  return Play(static_cast<AudioCompositeType>(type), ids);
}

std::optional<std::vector<int>> UIAudioManager::Play(AudioCompositeType type, const std::vector<int>& ids) {
  switch (type) {
    case AudioCompositeType::Parallel:
      if (auto* n = NodeOf(parallel_, type)) return n->Play(ids);
      return std::nullopt;
    case AudioCompositeType::Sequence:
      // Sequence and single plays return nullopt even when they start; only the parallel node's
      // GUIDs are handed out.
      if (auto* n = NodeOf(sequence_, type)) n->Play(ids);
      return std::nullopt;
    case AudioCompositeType::Single:
      if (auto* n = NodeOf(single_, type)) n->Play(ids);
      return std::nullopt;
  }
  return std::nullopt;
}

void UIAudioManager::StopParallelAudioByGUID(int guid) {
  if (auto* n = parallel()) n->StopByGUID(guid);
}

void UIAudioManager::StopParallelNode(int voiceType) {
  GameFramework::CLog::AudioLog("StopParallelNode==StopParallelNode[" + std::to_string(voiceType) + "]");
  if (auto* n = parallel()) n->Stop(voiceType);
}

void UIAudioManager::PauseParallerNode(bool pause) {
  if (auto* n = parallel()) n->Pause(pause);
}

void UIAudioManager::PauseAll(bool pause) {
  // Kinds that have not been played yet come back as null and are skipped.
  for (auto* n : {parallel(), sequence(), single()})
    if (n) n->Pause(pause);
}

void UIAudioManager::StopSingleNode(bool stop) {
  // Passing false changes nothing; it does not restart a stopped node.
  if (!single() || !stop) return;
  Drop(single_);
}

void UIAudioManager::StopAll() {
  Drop(parallel_);
  Drop(sequence_);
  Drop(single_);
}

SceneAudioManager& SceneAudioManager::Instance() {
  if (!SceneSlot()) SceneSlot() = std::make_unique<SceneAudioManager>();
  return *SceneSlot();
}

void SceneAudioManager::Play(AudioCompositeType type, engine::GameObject* parent, const std::vector<int>& ids) {
  // The first Play asks for the listener whatever its type, even if the type check below then
  // ignores the call.
  if (!registered_) {
    registered_ = true;
    AudioManager::Instance().MoveAudioListen(AudioMode::A3D);
  }
  if (type != AudioCompositeType::Parallel) return;
  AudioCompositeBase* n = Find(parallel_);
  if (!n) {
    n = AudioManager::Instance().CreateNode(AudioCompositeType::Parallel, nullptr);
    parallel_ = n ? n->GetNodeId() : 0;
  }
  // The node hangs under the audio root and parent is passed with each play, so one node serves
  // sounds of different scene objects.
  if (n) n->Play(parent, ids);
}

void SceneAudioManager::PauseParallerNode(bool pause) {
  if (auto* n = Find(parallel_)) n->Pause(pause);
}
void SceneAudioManager::PauseAll(bool pause) { PauseParallerNode(pause); }

void SceneAudioManager::StopAll() { Drop(parallel_); }

void SceneAudioManager::Destroy() {
  // DestroyNode stops the node itself and ignores an id that is no longer registered, so no lookup
  // is needed first.
  if (parallel_) AudioManager::Instance().DestroyNode(parallel_);
  parallel_ = 0;
}

}  // namespace Tolvane
