#pragma once
// The sounds and vibration the board plays.

namespace Tolvane {

class BoardSound {
 public:
  static constexpr int CupDown = 1102;  // cupLayDownSound
  static constexpr int CupUp = 1103;    // cupTakeUpSound
  static constexpr int comOneCupSound = 1104;
  static void Play(int id);
  static void Vibrate();
};

}  // namespace Tolvane
