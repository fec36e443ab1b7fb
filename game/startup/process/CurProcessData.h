/*
 * Holds the switches as a plain value that ProcessControl keeps in curProcessData and replaces
 * whole with the result of From. A default-constructed one has its flags off and an empty
 * settingUIName. It is a snapshot: changing the row afterwards alters nothing here until From runs
 * again.
 */
#pragma once
// The boolean feature switches derived from the chosen flow row.

#include <string>

namespace Tolvane {

// A forward declaration is enough, since the row appears here only as a reference.
struct ProcessDyConfig;

struct CurProcessData {
  // True when either of the next two flags is true.
  bool isOpenThreeRatioCtrl = false;
  bool isOpenThreeRatioInMainFun = false;
  bool isOpenThreeRatioInSet = false;
  bool isOpenDairlyModel = false;
  bool isRemoveHome = false;
  std::string settingUIName;
  bool isAddMusicCtrl = false;
  bool isOpenNewYearActivity = false;
  bool isOpenValentineActivity = false;
  bool isOpenSelectLevel = false;
  bool isOpenWaterMask = false;
  bool isOpenNewUserFirstEnter = false;
  bool isMergeDiffLvFlag = false;
  bool isUseNewTimeInRul = false;
  // Also true with the alternative home or with isOpenArchRank, whatever its own column says.
  bool isOpenArchieve = false;
  bool isOpenEndlessModel = false;
  bool isOpenChampionship = false;
  bool isOpenNewPop = false;
  bool isOpenDeadReplay = false;
  bool isOpenRestartPop = false;
  bool isOpenSpecialGift = false;
  bool isOpenNTreasure = false;
  bool isOpenNEveryChall = false;
  // Forced on by isOpenArchRank as well.
  bool isShowRank = false;
  bool isOpenOnTimelevel = false;
  bool isOpenTrophyChall = false;
  bool isOpenTrophyChall_N = false;
  bool isAddBubbyEff = false;
  bool isAddRearrItem = false;
  bool openQuickPassLv = false;
  bool isOpenDragPush = false;
  bool isUseNewWarterWave = false;
  bool isUseReTap = false;
  bool isUseNewResReaIcon = false;
  bool isOpenSkipLevel = false;
  bool tipItemUsePop = false;
  bool isOpenEndgameLevelModel = false;
  bool isAddStickModelInL = false;
  bool isOpenStickLevelModel = false;
  bool isOpenLipstickM = false;
  bool isOpenShinmingLevel = false;
  bool isOpenErrorTipShiver = false;
  bool isOpenOnlineReward = false;
  bool isOpenPlayerInfo = false;
  bool isOpenWorldTraActivity = false;
  bool isOpenArchRank = false;

  // Every switch from the row by the "= 1 means on" rule, in field order.
  static CurProcessData From(const ProcessDyConfig& row, bool alternativeHome);
};

}  // namespace Tolvane
