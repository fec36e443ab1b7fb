#pragma once
// The audio singleton: the audio table, the persistent "AudioRoot" object
// under which every sound lives, the listener, the composite play nodes, the
// sounds handed to the platform sound engine and the two global volumes.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/audio/AudioTypes.h"

namespace engine {
class GameObject;
class AudioListener;
}  // namespace engine

namespace Tolvane {

class AudioCompositeBase;

class AudioManager {
 public:
  static constexpr int FirstNodeId = 1;
  static constexpr int NodeIdLimit = 10000;

  static AudioManager& Instance();

  void InitAudioManager();
  void InitAudioManager(const std::vector<AudioData>& rows);
  const AudioData* GetAudioData(int id) const;
  std::string GetAndroidAudioID(int id) const;
  void SetMusicGameVolume(VoiceType type, float volume);
  void SetMusicGameVolume(int type, float volume);
  void SetGameVolume(float volume);
  // nullptr for a type other than Parallel, Sequence or Single.
  AudioCompositeBase* CreateNode(AudioCompositeType type, engine::GameObject* parent);
  AudioCompositeBase* CreateNode(int type, engine::GameObject* parent);
  AudioCompositeBase* FindNode(int nodeId) const;
  void DestroyNode(int nodeId);
  void ClearNode();
  void MoveAudioListen(AudioMode mode);
  void Destroy();

  bool isInit() const { return isInit_; }
  const std::string& preloadPaths() const { return preloadPaths_; }
  engine::GameObject* audioRoot() const { return audioRoot_.Get(); }
  int NodeCount() const { return static_cast<int>(nodes_.size()); }

  AudioManager();
  ~AudioManager();

 private:
  void Preload();
  void EnsureRoot();

  engine::Ref<engine::AudioListener> audioListener_;
  engine::Ref<engine::GameObject> audioRoot_;
  std::map<int, std::unique_ptr<AudioCompositeBase>> nodes_;
  std::map<int, AudioData> audioDatas_;
  std::map<int, std::string> platformSoundPaths_;
  bool isInit_ = false;
  std::string preloadPaths_;
};

}  // namespace Tolvane
