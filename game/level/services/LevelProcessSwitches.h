#pragma once
// The feature switches of the running game's flow row that level control
// reads (the feature-switch control of the start-up road owns them).

#include <string>

#include "framework/services/Seam.h"

namespace Tolvane {

class ILevelProcessSwitches {
 public:
  virtual ~ILevelProcessSwitches() = default;
  virtual bool openQuickPassLv() = 0;
  virtual bool isOpenSkipLevel() = 0;
  virtual bool isOpenShinmingLevel() = 0;
  virtual bool isOpenWaterMask() = 0;
  virtual bool isOpenTrophyChall() = 0;
  virtual bool isAddStickModelInL() = 0;
  virtual bool isUseReTap() = 0;
  virtual bool isAddRearrItem() = 0;
  virtual bool isUseNewResReaIcon() = 0;
  virtual bool isOpenDeadReplay() = 0;
  // The dead-end pop-up (before the replay offer) and the restart prompt.
  virtual bool isOpenNewPop() = 0;
  virtual bool isOpenRestartPop() = 0;
  virtual bool tipItemUsePop() = 0;
  virtual bool isOpenBlindlessModel() = 0;
  virtual bool isVideoStickModel() = 0;
  virtual bool isOpenIOS_CSK() = 0;
  virtual int curLevelConfigType() = 0;
  virtual int ShinmingShowGap() = 0;
  virtual int ItemRawIndex() = 0;
  virtual std::string homeMenuUI_NameSpace() = 0;
  // The add-tube icon; stickOrNewHome: ball mode or the alternative home.
  virtual std::string addItemIconName(bool stickOrNewHome) = 0;
  virtual std::string RearrIconName() = 0;
  // The fixed pour-speed parameter recomputes itself from the highest level.
  virtual void CheckCurFixPushSp(int curMaxLevelIndex) = 0;
  // The level modes of the flow row: ball line, lipstick runs, endless play
  // (endlessType 1 timed, 2 untimed) and endgame puzzles.
  virtual bool isOpenStickLevelModel() = 0;
  virtual bool isOpenLipstickM() = 0;
  virtual bool isOpenEndlessModel() = 0;
  virtual int endlessType() = 0;
  virtual bool isOpenEndgameLevelModel() = 0;
};

// The switches of the game's default flow row, for a desktop build that has
// not read a channel: quick pass, skipping and mystery colours on, the
// rearrange booster offered, the ball, lipstick, timed endless and endgame
// modes on, everything platform-specific off.
class DefaultFlowSwitches : public ILevelProcessSwitches {
 public:
  bool openQuickPassLv() override { return true; }
  bool isOpenSkipLevel() override { return true; }
  bool isOpenShinmingLevel() override { return true; }
  bool isOpenWaterMask() override { return false; }
  bool isOpenTrophyChall() override { return false; }
  bool isAddStickModelInL() override { return false; }
  bool isUseReTap() override { return false; }
  bool isAddRearrItem() override { return true; }
  bool isUseNewResReaIcon() override { return false; }
  bool isOpenDeadReplay() override { return false; }
  bool isOpenNewPop() override { return true; }
  bool isOpenRestartPop() override { return true; }
  bool tipItemUsePop() override { return false; }
  bool isOpenBlindlessModel() override { return true; }
  bool isVideoStickModel() override { return false; }
  bool isOpenIOS_CSK() override { return false; }
  int curLevelConfigType() override { return 0; }
  int ShinmingShowGap() override { return 10; }
  int ItemRawIndex() override { return 1; }
  std::string homeMenuUI_NameSpace() override { return "Tolvane.UI.MainMenu"; }
  std::string addItemIconName(bool stickOrNewHome) override { return stickOrNewHome ? "qyx_yx_sk" : "qyx_yx_yp1"; }
  std::string RearrIconName() override { return "qyx_yx_zxpx01"; }
  void CheckCurFixPushSp(int) override {}
  bool isOpenStickLevelModel() override { return true; }
  bool isOpenLipstickM() override { return true; }
  bool isOpenEndlessModel() override { return true; }
  int endlessType() override { return 1; }
  bool isOpenEndgameLevelModel() override { return true; }
};

GameFramework::Seam<ILevelProcessSwitches>& LevelProcessSwitches();

}  // namespace Tolvane
