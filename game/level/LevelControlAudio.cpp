#include "game/foundation/audio/AudioCtrl.h"
#include "game/level/LevelControl.h"

namespace Tolvane {

void LevelControl::PlayBgAudio() {
  if (bgMusicAudioID != -1) return;
  const int guid = AudioCtrl::Instance().PlayAudio(AudioDefine::bgMusic);
  // Nothing could play: a later call tries again.
  bgMusicAudioID = guid > 0 ? guid : -1;
}

void LevelControl::CloseBgAudio() {
  if (bgMusicAudioID == -1) return;
  AudioCtrl::Instance().StopAudio(bgMusicAudioID);
  bgMusicAudioID = -1;
}

}  // namespace Tolvane
