/*
 * Turns a sound id into a GUID by playing it as a one-element list on the UI manager's parallel
 * node, and keeps the GUIDs of the two music ids in one static list. StopAudio takes a GUID off
 * that list before stopping it. AudioSpecialDeal reads the same list and destroys loop objects
 * whose GUID is missing from it.
 */
#include "game/foundation/audio/AudioCtrl.h"

#include <algorithm>
#include <memory>

#include "game/foundation/audio/UIAudioManager.h"
#include "game/foundation/services/SdkToolServices.h"
#include "framework/services/TestResets.h"

namespace Tolvane {

namespace {
std::unique_ptr<AudioCtrl>& Slot() {
  static std::unique_ptr<AudioCtrl> s;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("AudioCtrl", [] {
    Slot().reset();
    // The loop list is a static apart from the instance, so resetting the instance alone would
    // leave old GUIDs in it.
    AudioCtrl::curPlayAudioID_Loop().clear();
  });
  return s;
}
}  // namespace

AudioCtrl& AudioCtrl::Instance() {
  if (!Slot()) Slot() = std::make_unique<AudioCtrl>();
  return *Slot();
}

std::vector<int>& AudioCtrl::curPlayAudioID_Loop() {
  static std::vector<int> loops;
  return loops;
}

int AudioCtrl::PlayAudio(int id) {
  auto guids = UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {id});
  int guid = guids && !guids->empty() ? guids->front() : 0;
  if (id == AudioDefine::bgMusic || id == AudioDefine::pushWaterMusic) curPlayAudioID_Loop().push_back(guid);
  return guid;
}

void AudioCtrl::StopAudio(int guid) {
  auto& loops = curPlayAudioID_Loop();
  auto it = std::find(loops.begin(), loops.end(), guid);
  if (it != loops.end()) loops.erase(it);
  UIAudioManager::Instance().StopParallelAudioByGUID(guid);
}

void AudioCtrl::PlayVibrative(float ms, int level, bool guideBusy) {
  if (guideBusy) return;
  SdkToolServices()->VibrateStatic_Override(static_cast<long long>(ms), level);
}

}  // namespace Tolvane
