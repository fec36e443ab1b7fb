/*
 * Declares the row types of the switch tables as field lists handed to TOLVANE_CONFIG_ROW, so a
 * column is written once with its type. The tables work in a chain: a release platform finds a
 * ProcesChannelConfig row, one of that row's channel columns holds a flow id, and that id finds
 * the ProcessDyConfig row whose columns are the switches. The field lists are undefined straight
 * after use and do not reach including files.
 */
#pragma once
// Rows of the feature-switch tables: flows, channel columns, online values.

#include <string>
#include <vector>

#include "game/foundation/config/ConfigJson.h"

namespace Tolvane {

using GameFramework::ListArrayInt;

// TableConfigSwitches reads the on/off columns it uses as on only at exactly 1, so 0, 2 or -1 all
// mean off. Other columns hold a choice: skinRawIndex picks one of three raw-index columns of a
// skin row and ItemRawIndex one of two of an item row. Code names these fields directly, so a
// rename here must be followed there.
#define PROCESSDYCONFIG_FIELDS(F) \
  F(int, ProcessID) \
  F(int, useLevelConfig) \
  F(int, isOpenOnline) \
  F(int, isMergetDiffLv) \
  F(int, rankSubConfig) \
  F(int, isRemoveHomeUI) \
  F(int, isOpenSelectLv) \
  F(int, isOpenWaterMask) \
  F(int, isAddMusicCtrl) \
  F(int, showActivityEntryPos) \
  F(int, isOpenNewYearActivity) \
  F(int, isOpenValentineActivity) \
  F(int, rankImgFlag) \
  F(int, isShowRank) \
  F(int, skinUnLockParam) \
  F(int, skinRawIndex) \
  F(int, ItemRawIndex) \
  F(int, isOpenDairlyModel) \
  F(std::vector<int>, dairlyLevelConfig) \
  F(int, isOpenThreeRatio) \
  F(int, isOpenThreeRatioInSet) \
  F(std::string, exitBtnNameKey) \
  F(int, isNewUseFirstEnter) \
  F(int, cupBaseSpRatio) \
  F(int, isUseNewTimeInRul) \
  F(int, isOpenArchieve) \
  F(int, isOpenArchRank) \
  F(int, isOpenChampionship) \
  F(int, isOpenNewPop) \
  F(int, isOpenDeadReplay) \
  F(int, isOpenSpecialGift) \
  F(int, isOpenRestartPop) \
  F(int, endlessModelType) \
  F(int, isOpenNTreasure) \
  F(int, isOpenNEveryChall) \
  F(int, isOpenOnTimelevel) \
  F(int, isOpenTrophyChall) \
  F(int, IsOpenTrophyChall_N) \
  F(int, isAddBubbyEff) \
  F(int, isAddRearrItem) \
  F(int, IsUseReTap) \
  F(int, openQuickPassLv) \
  F(int, isOpenDragPush) \
  F(int, comEffSetRule) \
  F(int, IsUseNewWarterWave) \
  F(int, IsUseNewResReaIcon) \
  F(int, IsOpenSkipLevel) \
  F(int, TipItemUsePop) \
  F(int, IsOpenEndgameLevelModel) \
  F(int, isAddStickModelInL) \
  F(int, isOpenStickLevelModel) \
  F(int, isOpenLipstickM) \
  F(int, evdayRewardModel) \
  F(int, isOpenShinmingLevel) \
  F(int, isOpenErrorTipShiver) \
  F(int, isOpenOnlineReward) \
  F(int, iShinmingLevelGap) \
  F(int, isOpenPlayerInfo) \
  F(int, isOpenWorldTraActivity) \
  F(int, isOpenPushSpFixChange) \
  F(int, IsHaveLoadingUI)
// ProcessID is the key, and it is the number that channelA to channelE of the channel table refer
// to.
TOLVANE_CONFIG_ROW(ProcessDyConfig, int, ProcessID, PROCESSDYCONFIG_FIELDS)
#undef PROCESSDYCONFIG_FIELDS

#define PROCESCHANNELCONFIG_FIELDS(F) \
  F(int, ChannelID) \
  F(int, channelA) \
  F(int, channelB) \
  F(int, channelC) \
  F(int, channelD) \
  F(int, channelE)
TOLVANE_CONFIG_ROW(ProcesChannelConfig, int, ChannelID, PROCESCHANNELCONFIG_FIELDS)
#undef PROCESCHANNELCONFIG_FIELDS

#define ONLINEVALUECONFIG_FIELDS(F) \
  F(int, ID) \
  F(std::string, OnlineKey) \
  F(std::string, defaultValue) \
  F(std::string, isOpenOnline01) \
  F(std::string, isOpenOnline02)
TOLVANE_CONFIG_ROW(OnlineValueConfig, int, ID, ONLINEVALUECONFIG_FIELDS)
#undef ONLINEVALUECONFIG_FIELDS

#define UIMONITORCONFIGCONFIG_FIELDS(F) \
  F(int, id) \
  F(int, nodeId) \
  F(std::vector<double>, offect) \
  F(std::vector<double>, scale) \
  F(std::vector<std::string>, tipsEvent) \
  F(std::string, hintStyle) \
  F(int, hintType) \
  F(std::string, monoType)
TOLVANE_CONFIG_ROW(UIMonitorConfigConfig, int, id, UIMONITORCONFIGCONFIG_FIELDS)
#undef UIMONITORCONFIGCONFIG_FIELDS

}  // namespace Tolvane
