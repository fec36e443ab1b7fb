#pragma once
// The sounds and vibration the board plays.

namespace Tolvane {

class BoardSound {
 public:
  static constexpr int CupDown = 1102;
  static constexpr int CupUp = 1103;
  static constexpr int comOneCupSound = 1104;
  static void Play(int id);
  static void Vibrate();
};

}  // namespace Tolvane
