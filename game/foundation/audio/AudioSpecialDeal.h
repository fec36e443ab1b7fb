#pragma once
// Once a second removes looping sound objects the game no longer wants: a
// "loop_<guid>" object under the first node of "AudioRoot" whose GUID is not
// in the level hub's loop list.

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace Tolvane {

class AudioSpecialDeal : public engine::Behaviour {
 public:
  static constexpr const char* kAudioRoot = "AudioRoot";
  static constexpr const char* kLoopPrefix = "loop_";
  static AudioSpecialDeal* Instance() { return instance_; }

  ~AudioSpecialDeal() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The pitch of every pour-sound source follows the board's pour speed ratio.
  void UpdatePushWater(float ratio);
  // One tick of the every-second timer.
  void Tick();

  std::map<int, engine::Ref<engine::AudioSource>> pushWaterSources;

 private:
  void Sweep();
  static inline AudioSpecialDeal* instance_ = nullptr;
  engine::Ref<engine::GameObject> audioRoot_;
  float elapsed_ = 0.0f;
};

}  // namespace Tolvane
