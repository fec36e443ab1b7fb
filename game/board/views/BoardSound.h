#pragma once
// The sounds and vibration the board plays.

#include <functional>

namespace engine {
class AudioClip;
}

namespace Tolvane {

class BoardSound {
 public:
  static constexpr int CupDown = 1102;  // cupLayDownSound
  static constexpr int CupUp = 1103;    // cupTakeUpSound
  static constexpr int comOneCupSound = 1104;
  static void Play(int id);
  static void Vibrate();
  // The clip of the pour sound (1002) of the audio table; nullptr when it cannot load.
  static void LoadPushClip(std::function<void(engine::AudioClip*)> done);
};

}  // namespace Tolvane
