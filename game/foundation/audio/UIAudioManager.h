#pragma once
// The fronts of the composite nodes: the UI manager keeps one node of each
// kind under "AudioRoot" (what the game plays through); the scene manager
// keeps one parallel node whose sounds go under an object the caller names.
// Nodes are kept by id and looked up in the audio manager, so a node the
// manager has dropped is simply gone here too.

#include <optional>
#include <vector>

#include "game/foundation/audio/AudioTypes.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

class AudioCompositeBase;

class UIAudioManager {
 public:
  static UIAudioManager& Instance();
  // Forgets the singleton; the next Instance() has no nodes.
  static void Destroy();

  std::optional<std::vector<int>> Play(AudioCompositeType type, const std::vector<int>& ids);
  std::optional<std::vector<int>> Play(int type, const std::vector<int>& ids);
  void StopParallelAudioByGUID(int guid);
  void StopParallelNode(int voiceType);
  void PauseParallerNode(bool pause);
  void PauseAll(bool pause);
  void StopSingleNode(bool stop);
  void StopAll();

  AudioCompositeBase* parallel() const;
  AudioCompositeBase* sequence() const;
  AudioCompositeBase* single() const;

 private:
  AudioCompositeBase* NodeOf(int& id, AudioCompositeType type);
  int parallel_ = 0, sequence_ = 0, single_ = 0;
};

class SceneAudioManager {
 public:
  static SceneAudioManager& Instance();

  void Play(AudioCompositeType type, engine::GameObject* parent, const std::vector<int>& ids);
  void PauseParallerNode(bool pause);
  void PauseAll(bool pause);
  void StopAll();
  void Destroy();

 private:
  bool registered_ = false;
  int parallel_ = 0;
};

}  // namespace Tolvane
