/*
 * Answers the board record's questions by reading the hub, the normal mode and the undo booster at
 * the moment of asking, so apart from rewardCup it holds nothing that could go stale.
 */
#include "game/level/LevelBoardHost.h"

#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelModeBase.h"
#include "game/level/NormalLevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/level/services/LevelScreenServices.h"

namespace Tolvane {

namespace {
LevelControl& Hub() { return *LevelControl::I(); }
}  // namespace

bool LevelBoardHost::IsEndlessTimeMode() const { return Hub().CurLevelModelType() == LevelModelType::EndlessTimeLevel; }
bool LevelBoardHost::IsLipstickModeActive() const {
  const auto* lip = Hub().Mode(LevelModelType::LipstickLevel);
  // A lipstick mode the hub does not have counts as inactive.
  return lip && lip->isInModelState;
}
bool LevelBoardHost::IsNormalResumed() const { return NormalLevelControl::I()->haveRecord; }
int LevelBoardHost::LevelCapacity() const {
  const auto* row = Hub().curLevelConfig;
  // A missing row or a capacity of zero or less gives 4, matching what CoreLevelBoard::LoadLevel
  // passes to its tubes.
  return row && row->cupWaterNum > 0 ? row->cupWaterNum : 4;
}
int LevelBoardHost::CurLevelIndex() const { return Hub().CurLevelIndex(); }
bool LevelBoardHost::IsOpenQuickPassLv() const { return Hub().IsOpenQuickPassLv(); }
bool LevelBoardHost::StartQuickPass() const { return Hub().startQuickPass; }
void LevelBoardHost::SetStartQuickPass(bool on) { Hub().startQuickPass = on; }
void LevelBoardHost::OnQuickPassStarted() { LevelScreenServices()->RefreshQuickMask(); }
bool LevelBoardHost::IsRewardTubeLevel() const { return Hub().curIsDiamondLevel || Hub().curIsGoldCoinLevel; }
// With rewardCup at -1 no real tube index matches.
bool LevelBoardHost::IsRewardCup(int tube) const { return tube == rewardCup; }
void LevelBoardHost::SetWaitGetCupReward(bool wait) {
  // The hub can be without a board, for instance after a CoreLevelBoard is destroyed; the request
  // is then dropped.
  if (auto* b = Hub().board) b->SetWaitGetCupReward(wait);
}
const std::vector<std::string>* LevelBoardHost::CupStepRecords() const {
  auto* revo = MainFunProps::Instance().revo.get();
  // Points into the undo booster's own list, so it is valid only as long as the booster lives.
  // Null means no booster, which differs from an empty list.
  return revo ? &revo->cupStepRecoder() : nullptr;
}

}  // namespace Tolvane
