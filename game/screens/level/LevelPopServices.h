#pragma once
// What the level's feature pop-ups (completed-tube rewards, the booster
// guide, quick pass, triple speed, lipstick start) ask of the level hub and
// the board (HubLevelPopServices, installed with the screens). Skins answer
// through their own face, triple speed through LevelThreeRatioServices.

#include <string>

#include "framework/services/Seam.h"

namespace Tolvane {

class ILevelPopServices {
 public:
  virtual ~ILevelPopServices() = default;
  // Coins won in the level (LevelControl.AddCoin: also counted and reported).
  virtual void AddCoin(int coins) = 0;
  // Completed tubes: the endless run's count in the endless-time mode, else the board's.
  virtual int ComCupNumShown() = 0;
  // Quick pass: the saved switch, ending a running one, whether one runs.
  virtual bool IsOpenQuickPassLv() = 0;
  virtual void SetIsOpenQuickPassLv(bool on) = 0;
  virtual void StopQuickPass() = 0;
  virtual bool startQuickPass() = 0;
  // A lifted tube that is not idle goes back and the selection clears.
  virtual void PutBackLiftedTube() = 0;
  // The tap booster: a real use, and the end of its use state.
  virtual void TapUse(int num, bool fromButton) = 0;
  virtual void TapUseOver() = 0;
  // The tap guide's demo: the booster counts as in use with no tap done yet.
  virtual void TapMarkInUse() = 0;
  // Lipstick start: keep the normal board, enter the run, the buttons' delay (ms).
  virtual void RecordCurLevelData() = 0;
  virtual void EnterLipstickModel() = 0;
  virtual int LipstickBtnDelayShowT() = 0;
  // The lipstick run on the play screen: started, its level index, levels needed.
  virtual bool LipstickStarted() = 0;
  virtual int LipstickLevelIndex() = 0;
  virtual int LipstickNeedLevelNum() = 0;
  // The lipstick run may start on this level (LipstickLevelControl.CheckModelStart).
  virtual bool LipstickCheckModelStart() = 0;
  // The board's pour speed: the base times a factor, or the base.
  virtual void AddCupPushSpRatio(int factor) = 0;
  virtual void ResetCupPushSpRatio() = 0;
};

// No level hub: nothing is paid, no feature switches, no board.
class NoLevelPopHub : public ILevelPopServices {
 public:
  void AddCoin(int) override {}
  int ComCupNumShown() override { return 0; }
  bool IsOpenQuickPassLv() override { return false; }
  void SetIsOpenQuickPassLv(bool) override {}
  void StopQuickPass() override {}
  bool startQuickPass() override { return false; }
  void PutBackLiftedTube() override {}
  void TapUse(int, bool) override {}
  void TapUseOver() override {}
  void TapMarkInUse() override {}
  void RecordCurLevelData() override {}
  void EnterLipstickModel() override {}
  int LipstickBtnDelayShowT() override { return 0; }
  bool LipstickStarted() override { return false; }
  int LipstickLevelIndex() override { return 0; }
  int LipstickNeedLevelNum() override { return 0; }
  bool LipstickCheckModelStart() override { return false; }
  void AddCupPushSpRatio(int) override {}
  void ResetCupPushSpRatio() override {}
};

GameFramework::Seam<ILevelPopServices>& LevelPopServices();

// The level hub, its modes and boosters, and the board.
class HubLevelPopServices final : public ILevelPopServices {
 public:
  void AddCoin(int coins) override;
  int ComCupNumShown() override;
  bool IsOpenQuickPassLv() override;
  void SetIsOpenQuickPassLv(bool on) override;
  void StopQuickPass() override;
  bool startQuickPass() override;
  void PutBackLiftedTube() override;
  void TapUse(int num, bool fromButton) override;
  void TapUseOver() override;
  void TapMarkInUse() override;
  void RecordCurLevelData() override;
  void EnterLipstickModel() override;
  int LipstickBtnDelayShowT() override;
  bool LipstickStarted() override;
  int LipstickLevelIndex() override;
  int LipstickNeedLevelNum() override;
  bool LipstickCheckModelStart() override;
  void AddCupPushSpRatio(int factor) override;
  void ResetCupPushSpRatio() override;
};

}  // namespace Tolvane
