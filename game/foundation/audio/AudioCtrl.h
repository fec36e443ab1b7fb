#pragma once
// The game's sound front: plays a sound id on the UI audio manager's parallel
// node, remembers the GUIDs of the looping ids so they can be stopped, and
// asks the platform for vibration.

#include <vector>

namespace Tolvane {

struct AudioDefine {
  static constexpr int bgMusic = 1001;
  static constexpr int pushWaterMusic = 1002;
  static constexpr int btnSound = 1101;
  static constexpr int cupLayDownSound = 1102;
  static constexpr int cupTakeUpSound = 1103;
  static constexpr int comOneCupSound = 1104;
  static constexpr int passLevelSound = 1105;
  static constexpr int countDownSound = 1106;
  static constexpr int levelUpUp = 1107;
};

class AudioCtrl {
 public:
  static AudioCtrl& Instance();

  // The GUID, returned before the sound has started; 0 when nothing can play.
  int PlayAudio(int id);
  void StopAudio(int guid);
  // ms and level come from the board's settings.
  void PlayVibrative(float ms, int level, bool guideBusy = false);

  // The level hub's list of looping GUIDs (LevelControl.curPlayAudioID_Loop).
  static std::vector<int>& curPlayAudioID_Loop();
};

}  // namespace Tolvane
