/*
 * Turns the integer columns of one flow row into the booleans the game reads. From depends only on
 * its two arguments and fills a fresh CurProcessData, mostly one column to one switch. A few
 * switches combine several inputs, and the isOpenArchRank rule stands last because it overrides
 * two switches set earlier.
 */
#include "game/startup/process/CurProcessData.h"

#include "game/foundation/config/SwitchTables.h"

namespace Tolvane {

CurProcessData CurProcessData::From(const ProcessDyConfig& r, bool alternativeHome) {
  // Exactly 1 counts as on: a column holding 0, 2 or -1 gives false.
  auto on = [](int v) { return v == 1; };
  CurProcessData d;
  // A row with isOpenThreeRatioInSet = 1 and isOpenThreeRatio = 0 gives true here, false for the
  // main-function switch and true for the settings switch.
  d.isOpenThreeRatioCtrl = on(r.isOpenThreeRatioInSet) || on(r.isOpenThreeRatio);
  d.isOpenThreeRatioInMainFun = on(r.isOpenThreeRatio);
  d.isOpenThreeRatioInSet = on(r.isOpenThreeRatioInSet);
  d.isOpenDairlyModel = on(r.isOpenDairlyModel);
  d.isRemoveHome = on(r.isRemoveHomeUI);
  d.settingUIName = "Tolvane.UI.MainMenu";
  d.isAddMusicCtrl = on(r.isAddMusicCtrl);
  d.isOpenNewYearActivity = on(r.isOpenNewYearActivity);
  d.isOpenValentineActivity = on(r.isOpenValentineActivity);
  d.isOpenSelectLevel = on(r.isOpenSelectLv);
  d.isOpenWaterMask = on(r.isOpenWaterMask);
  d.isOpenNewUserFirstEnter = on(r.isNewUseFirstEnter);
  d.isMergeDiffLvFlag = on(r.isMergetDiffLv);
  d.isUseNewTimeInRul = on(r.isUseNewTimeInRul);
  // The alternative home turns this on even when the column is 0.
  d.isOpenArchieve = on(r.isOpenArchieve) || alternativeHome;
  // This column carries a type and not a plain switch, so type 2 counts as on, where the lambda
  // would answer off.
  d.isOpenEndlessModel = r.endlessModelType != 0;
  d.isOpenChampionship = on(r.isOpenChampionship);
  d.isOpenNewPop = on(r.isOpenNewPop);
  d.isOpenDeadReplay = on(r.isOpenDeadReplay);
  d.isOpenRestartPop = on(r.isOpenRestartPop);
  d.isOpenSpecialGift = on(r.isOpenSpecialGift);
  d.isOpenNTreasure = on(r.isOpenNTreasure);
  d.isOpenNEveryChall = on(r.isOpenNEveryChall);
  d.isShowRank = on(r.isShowRank);
  d.isOpenOnTimelevel = on(r.isOpenOnTimelevel);
  d.isOpenTrophyChall = on(r.isOpenTrophyChall);
  d.isOpenTrophyChall_N = on(r.IsOpenTrophyChall_N);
  d.isAddBubbyEff = on(r.isAddBubbyEff);
  d.isAddRearrItem = on(r.isAddRearrItem);
  d.openQuickPassLv = on(r.openQuickPassLv);
  d.isOpenDragPush = on(r.isOpenDragPush);
  d.isUseNewWarterWave = on(r.IsUseNewWarterWave);
  d.isUseReTap = on(r.IsUseReTap);
  d.isUseNewResReaIcon = on(r.IsUseNewResReaIcon);
  d.isOpenSkipLevel = on(r.IsOpenSkipLevel);
  d.tipItemUsePop = on(r.TipItemUsePop);
  d.isOpenEndgameLevelModel = on(r.IsOpenEndgameLevelModel);
  d.isAddStickModelInL = on(r.isAddStickModelInL);
  d.isOpenStickLevelModel = on(r.isOpenStickLevelModel);
  d.isOpenLipstickM = on(r.isOpenLipstickM);
  d.isOpenShinmingLevel = on(r.isOpenShinmingLevel);
  d.isOpenErrorTipShiver = on(r.isOpenErrorTipShiver);
  d.isOpenOnlineReward = on(r.isOpenOnlineReward);
  d.isOpenPlayerInfo = on(r.isOpenPlayerInfo);
  d.isOpenWorldTraActivity = on(r.isOpenWorldTraActivity);
  d.isOpenArchRank = on(r.isOpenArchRank);
  // A row with isOpenArchRank = 1 gets both switches even if their own columns are 0; moved above
  // their assignments, this would be overwritten.
  if (d.isOpenArchRank) {
    d.isOpenArchieve = true;
    d.isShowRank = true;
  }
  return d;
}

}  // namespace Tolvane
