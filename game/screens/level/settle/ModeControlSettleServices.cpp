/*
 * Answers the settle screens by forwarding each call to the singleton that owns the mode. Nothing
 * is cached here, so a level index, coin number or restart count is whatever the control holds at
 * the moment of the call. Entering the lipstick run, and leaving it or the endgame line, takes
 * another path: the mode is looked up in LevelControl by its type, and a failed lookup is logged
 * with nothing else done.
 */
#include "game/screens/level/settle/ModeControlSettleServices.h"

#include <string>

#include "framework/CLog.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelModeBase.h"
#include "game/level/modes/EndgameLevelContrl.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/level/modes/LipstickLevelControl.h"
#include "game/level/modes/StickLevelControl.h"

namespace Tolvane {

namespace {
// I() is dereferenced without a test, so the control must exist before a settle screen calls in.
StickLevelControl& Stick() { return *StickLevelControl::I(); }
LipstickLevelControl& Lipstick() { return *LipstickLevelControl::I(); }
EndlessLevelFactory& Endless() { return EndlessLevelFactory::Instance(); }
EndgameLevelContrl& Endgame() { return *EndgameLevelContrl::I(); }

// A mode leaves only when the hub runs it; otherwise the settle screen's
// leave would start a mode this build has switched off.
void Leave(LevelModelType type, const char* name, bool backHome, bool levelUp) {
  // A null from Mode ends in the log line below; the caller gets no return value and so cannot
  // tell that the mode was not left.
  if (auto* m = LevelControl::I()->Mode(type)) {
    m->ExitModel(backHome, levelUp);
    return;
  }
  GameFramework::CLog::Error(std::string("结算离开模式失败，模式未注册：") + name);
}
}  // namespace

void ModeControlSettleServices::StickComOneLevel() { Stick().ComOneLevel(); }
void ModeControlSettleServices::StickCheckModelUnlock() { Stick().CheckModelUnlock(); }
bool ModeControlSettleServices::StickLevelUp() { return Stick().levelUpShown; }

void ModeControlSettleServices::LipstickAddLevelGap() { Lipstick().AddLevelGap(); }
int ModeControlSettleServices::LipstickCurLevelIndex() { return Lipstick().CurLevelIndex(); }
bool ModeControlSettleServices::LipstickComOneLevel() { return Lipstick().ComOneLevel(); }
int ModeControlSettleServices::LipstickNeedLevelNum() { return Lipstick().needLevelNum; }
int ModeControlSettleServices::LipstickCurLevelCoinNum() { return Lipstick().curLevelCoinNum; }
int ModeControlSettleServices::LipstickComCoinNum() { return Lipstick().comCoinNum; }
int ModeControlSettleServices::LipstickLevelCoinRatio() { return Lipstick().levelCoinRatio; }
// The control keeps the delays in milliseconds.
float ModeControlSettleServices::LipstickBtnDelayShowT() { return Lipstick().btnDelayShowT / 1000.0f; }
// Dividing by 1000.0f keeps the fraction: 1500 gives 1.5 seconds, where an integer division would
// give 1.
float ModeControlSettleServices::LipstickNormalBtnDelayShowT() { return Lipstick().normalBtnDelayShowT / 1000.0f; }
void ModeControlSettleServices::LipstickEnterModel() {
  // Lipstick() would reach the control without consulting the hub; asking the hub makes
  // registration the condition for entering.
  if (auto* m = LevelControl::I()->Mode(LevelModelType::LipstickLevel)) {
    m->EnterModel();
    return;
  }
  GameFramework::CLog::Error("结算进入口红模式失败，模式未注册");
}
void ModeControlSettleServices::LipstickExitModel(bool backHome, bool levelUp) {
  Leave(LevelModelType::LipstickLevel, "LipstickLevel", backHome, levelUp);
}

void ModeControlSettleServices::EndlessCheckIsUnlock() { Endless().CheckIsUnlock(); }
int ModeControlSettleServices::CurCulSavePortCoin() { return Endless().CurCulSavePortCoin(); }
int ModeControlSettleServices::GetInitRewardCoin(bool endFlag) { return Endless().GetInitRewardCoin(endFlag); }
int ModeControlSettleServices::GetRewardCoinRatio(bool endFlag) { return Endless().GetRewardCoinRatio(endFlag); }
void ModeControlSettleServices::GetRewardRationCoin(bool endFlag) { Endless().GetRewardRationCoin(endFlag); }
int ModeControlSettleServices::curComCupNum() { return Endless().curComCupNum(); }
int ModeControlSettleServices::CulComCupNum() { return Endless().CulComCupNum(); }
CurEndlessType ModeControlSettleServices::curEndlessType() {
  // The factory reports a plain integer. Just the two listed values are turned into the enum and
  // any other number becomes None, so callers never receive a value outside it. The case labels
  // are taken from the enum, so its numbering has to stay in step with the factory's.
  switch (Endless().curEndlessType()) {
    case static_cast<int>(CurEndlessType::TimeLimit):
      return CurEndlessType::TimeLimit;
    case static_cast<int>(CurEndlessType::NoLimit):
      return CurEndlessType::NoLimit;
    default:
      return CurEndlessType::None;
  }
}
void ModeControlSettleServices::EndlessExitModel(bool backHome, bool levelUp) { Endless().ExitModel(backHome, levelUp); }
int ModeControlSettleServices::CurRestartTimes() { return Endless().CurRestartTimes(); }
void ModeControlSettleServices::SetCurRestartTimes(int n) { Endless().SetCurRestartTimes(n); }

void ModeControlSettleServices::EndgameCheckAlreadyUnlockLv() { Endgame().CheckAlreadyUnlockLv(); }
void ModeControlSettleServices::EndgameCheckModelUnlock() { Endgame().CheckModelUnlock(); }
void ModeControlSettleServices::EndgameComLevel() { Endgame().ComLevel(); }
void ModeControlSettleServices::EndgameExitModel(bool backHome, bool levelUp) {
  Leave(LevelModelType::EndgameLevel, "EndgameLevel", backHome, levelUp);
}

}  // namespace Tolvane
