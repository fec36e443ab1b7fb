#pragma once
// The settle screens' mode calls answered by the mode controls themselves:
// the ball line, the lipstick run, the endless factory and the endgame line.
// Leaving goes through the level hub's registered mode, so a mode switched
// off in this build is never entered or left by a settle screen.

#include "game/screens/level/settle/SettleModes.h"

namespace Tolvane {

class ModeControlSettleServices final : public ISettleModeServices {
 public:
  void StickComOneLevel() override;
  void StickCheckModelUnlock() override;
  bool StickLevelUp() override;
  void LipstickAddLevelGap() override;
  int LipstickCurLevelIndex() override;
  bool LipstickComOneLevel() override;
  int LipstickNeedLevelNum() override;
  int LipstickCurLevelCoinNum() override;
  int LipstickComCoinNum() override;
  int LipstickLevelCoinRatio() override;
  float LipstickBtnDelayShowT() override;
  float LipstickNormalBtnDelayShowT() override;
  void LipstickEnterModel() override;
  void LipstickExitModel(bool backHome, bool levelUp) override;
  void EndlessCheckIsUnlock() override;
  int CurCulSavePortCoin() override;
  int GetInitRewardCoin(bool endFlag) override;
  int GetRewardCoinRatio(bool endFlag) override;
  void GetRewardRationCoin(bool endFlag) override;
  int curComCupNum() override;
  int CulComCupNum() override;
  CurEndlessType curEndlessType() override;
  void EndlessExitModel(bool backHome, bool levelUp) override;
  int CurRestartTimes() override;
  void SetCurRestartTimes(int n) override;
  void EndgameCheckAlreadyUnlockLv() override;
  void EndgameCheckModelUnlock() override;
  void EndgameComLevel() override;
  void EndgameExitModel(bool backHome, bool levelUp) override;
};

}  // namespace Tolvane
