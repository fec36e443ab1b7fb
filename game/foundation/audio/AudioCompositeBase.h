#pragma once
// A composite node: groups sound actions under one engine object and decides
// how a list of ids plays: all at once, one after another, or one at a time
// with replacement. Every node reports "AudioPlayStart" / "AudioPlayEnd"
// with [GUID].

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/audio/AudioActionBase.h"

namespace Tolvane {

class AudioCompositeBase {
 public:
  AudioCompositeBase(engine::GameObject* parent, int nodeId, const std::string& name);
  virtual ~AudioCompositeBase();

  virtual void StopByGUID(int guid) {}
  // The GUIDs of the started plays (parallel node only); nullopt otherwise.
  virtual std::optional<std::vector<int>> Play(const std::vector<int>& ids) = 0;
  virtual std::optional<std::vector<int>> Play(engine::GameObject* parent, const std::vector<int>& ids) = 0;
  // voiceType 0: every voice type.
  virtual void Stop(int voiceType) = 0;
  virtual void Pause(bool pause) = 0;
  virtual void Destroy() = 0;

  int GetNodeId() const { return s_NodeId; }
  engine::GameObject* root() const { return s_AudioRoot.Get(); }

  std::shared_ptr<AudioActionBase> NewAudio(AudioActionType type, int audioId, AudioActionBase::Callback start,
                                            AudioActionBase::Callback end);
  static AudioActionType getAudioType(int audioId);

 protected:
  // Callbacks handed to actions reach the node only while it lives.
  std::weak_ptr<AudioCompositeBase*> Token() const { return alive_; }

  int s_NodeId = 0;
  engine::Ref<engine::GameObject> s_AudioRoot;

 private:
  std::shared_ptr<AudioCompositeBase*> alive_;
};

class AudioParallel : public AudioCompositeBase {
 public:
  using AudioCompositeBase::AudioCompositeBase;
  void StopByGUID(int guid) override;
  std::optional<std::vector<int>> Play(const std::vector<int>& ids) override;
  std::optional<std::vector<int>> Play(engine::GameObject* parent, const std::vector<int>& ids) override;
  void Stop(int voiceType) override;
  void Pause(bool pause) override;
  void Destroy() override;
  int PlayOneAudio(int id);
  bool Has(int guid) const { return actions_.count(guid) != 0; }
  int Count() const { return static_cast<int>(actions_.size()); }

 private:
  std::map<int, std::shared_ptr<AudioActionBase>> actions_;
  // Actions whose clip is still loading (not in the table yet).
  std::vector<std::shared_ptr<AudioActionBase>> loading_;
};

class AudioSequence : public AudioCompositeBase {
 public:
  using AudioCompositeBase::AudioCompositeBase;
  std::optional<std::vector<int>> Play(const std::vector<int>& ids) override;
  std::optional<std::vector<int>> Play(engine::GameObject*, const std::vector<int>&) override { return std::nullopt; }
  void Stop(int voiceType) override;
  void Pause(bool pause) override;
  void Destroy() override;
  int QueueLength() const { return static_cast<int>(queue_.size()); }

 private:
  void PlayOneAudio(int id);
  void OnEnd(int guid);
  void Advance();
  std::deque<std::shared_ptr<AudioActionBase>> queue_;
  bool isStopping = false;
};

class AudioSingle : public AudioCompositeBase {
 public:
  using AudioCompositeBase::AudioCompositeBase;
  std::optional<std::vector<int>> Play(const std::vector<int>& ids) override;
  std::optional<std::vector<int>> Play(engine::GameObject*, const std::vector<int>&) override { return std::nullopt; }
  void Stop(int voiceType) override;
  void Pause(bool pause) override;
  void Destroy() override;
  AudioActionBase* current() const { return currentAction.get(); }
  AudioActionBase* pending() const { return pendingAction.get(); }

 private:
  void OnEnd(int guid);
  void Advance();
  std::shared_ptr<AudioActionBase> currentAction;
  std::shared_ptr<AudioActionBase> pendingAction;
};

}  // namespace Tolvane
