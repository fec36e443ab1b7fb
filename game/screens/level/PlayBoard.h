#pragma once
// The board as the level screens see it: what is left to do, whether a pour
// is running, the copy the way check hands to the solver, and the reset.

#include <functional>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Tolvane {

struct PlayStep {
  int from = -1;
  int to = -1;
};

class PlayBoard {
 public:
  // Tubes still to be completed; 0 without a board.
  static int remainNoComCupNum();
  static bool levelCom();
  static bool waterOperateIsOver();
  // A tube plays its undo animation.
  static bool haveCupInRev();
  static bool haveEmptyCup();
  // Tubes of an endless re-deal are still flying in.
  static bool haveInComingCups();
  static std::vector<std::vector<int>> levelDatas();
  static int cupWaterNum();
  // Tubes the level needs completed (LevelLoader.curNeedComCups); 0 without a board.
  static int curNeedComCups();
  // The first possible pour, or false.
  static bool nextStep(PlayStep& step);
  // The quick-pass test, when quick pass is switched on and not yet running:
  // at most one mixed tube left starts it.
  static bool TryQuickPass();
  static void ResetAllCups();
  // A restart starts the completed tubes' sort order again.
  static void ResetCupMaxSort();
  // The tubes redraw their colours for the blind mode switched on or off.
  static void RefreshBlindlessModel();
  // A diamond or gold-coin level marks a tube again (after a restart).
  static void RandomDiamondCup(bool checkGot);
  static void LoadLevelCups(engine::RectTransform* parent, std::function<void()> onLoaded);
  static void RecycleCups();
};

}  // namespace Tolvane
