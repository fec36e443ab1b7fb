#pragma once
// The level-mode controls the settle screens call that the level hub does not
// front: the ball line, the lipstick run, the endless factory and the endgame
// line. The host installs ModeControlSettleServices over the real controls.

#include <string>

#include "framework/services/Seam.h"
#include "game/level/modes/EndlessLevelFactory.h"

namespace Tolvane {


class ISettleModeServices {
 public:
  virtual ~ISettleModeServices() = default;
  // StickLevelControl, StickModelLevelUICtrl
  virtual void StickComOneLevel() = 0;
  virtual void StickCheckModelUnlock() = 0;
  virtual bool StickLevelUp() = 0;
  // LipstickLevelControl
  virtual void LipstickAddLevelGap() = 0;
  virtual int LipstickCurLevelIndex() = 0;
  virtual bool LipstickComOneLevel() = 0;  // true when the run is complete
  virtual int LipstickNeedLevelNum() = 0;
  virtual int LipstickCurLevelCoinNum() = 0;
  virtual int LipstickComCoinNum() = 0;
  virtual int LipstickLevelCoinRatio() = 0;
  virtual float LipstickBtnDelayShowT() = 0;        // seconds
  virtual float LipstickNormalBtnDelayShowT() = 0;  // seconds
  virtual void LipstickEnterModel() = 0;
  virtual void LipstickExitModel(bool backHome, bool levelUp) = 0;
  // EndlessLevelFactory
  virtual void EndlessCheckIsUnlock() = 0;
  virtual int CurCulSavePortCoin() = 0;
  // Pays the completed tubes' coins and returns them (mode total when endFlag).
  virtual int GetInitRewardCoin(bool endFlag) = 0;
  virtual int GetRewardCoinRatio(bool endFlag) = 0;
  virtual void GetRewardRationCoin(bool endFlag) = 0;
  virtual int curComCupNum() = 0;
  virtual int CulComCupNum() = 0;
  virtual CurEndlessType curEndlessType() = 0;
  virtual void EndlessExitModel(bool backHome, bool levelUp) = 0;
  virtual int CurRestartTimes() = 0;
  virtual void SetCurRestartTimes(int n) = 0;
  // EndgameLevelContrl
  virtual void EndgameCheckAlreadyUnlockLv() = 0;
  virtual void EndgameCheckModelUnlock() = 0;
  virtual void EndgameComLevel() = 0;
  virtual void EndgameExitModel(bool backHome, bool levelUp) = 0;
};

// No mode controls installed (the seam's stand-in and the tests' base): no
// ball or endgame progress, no endless run (amounts and ratios 0), a lipstick
// run of the settings' length counted here, and every leave handed to the
// level hub.
class NoSettleModes : public ISettleModeServices {
 public:
  void StickComOneLevel() override {}
  void StickCheckModelUnlock() override {}
  bool StickLevelUp() override { return false; }
  void LipstickAddLevelGap() override { ++lipstickGap; }
  int LipstickCurLevelIndex() override { return lipstickIndex; }
  bool LipstickComOneLevel() override;
  int LipstickNeedLevelNum() override;
  int LipstickCurLevelCoinNum() override;
  int LipstickComCoinNum() override;
  int LipstickLevelCoinRatio() override;
  float LipstickBtnDelayShowT() override { return 0.5f; }
  float LipstickNormalBtnDelayShowT() override;
  void LipstickEnterModel() override;
  void LipstickExitModel(bool backHome, bool levelUp) override;
  void EndlessCheckIsUnlock() override {}
  int CurCulSavePortCoin() override { return 0; }
  int GetInitRewardCoin(bool) override { return 0; }
  int GetRewardCoinRatio(bool) override { return 0; }
  void GetRewardRationCoin(bool) override {}
  int curComCupNum() override { return 0; }
  int CulComCupNum() override { return 0; }
  CurEndlessType curEndlessType() override { return CurEndlessType::None; }
  void EndlessExitModel(bool backHome, bool levelUp) override;
  int CurRestartTimes() override { return 0; }
  void SetCurRestartTimes(int) override {}
  void EndgameCheckAlreadyUnlockLv() override {}
  void EndgameCheckModelUnlock() override {}
  void EndgameComLevel() override {}
  void EndgameExitModel(bool backHome, bool levelUp) override;
  int lipstickIndex = 1;
  int lipstickGap = 0;
};

GameFramework::Seam<ISettleModeServices>& SettleModeServices();

}  // namespace Tolvane
