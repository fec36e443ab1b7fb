/*
 * Names integer choices, with the numbers written out because other code works with them as plain
 * integers. GetProcessConfig casts ChannelType to int for the table lookup, and ProcedureStarGame
 * compares the reward model with 1 and 2. Renumbering an enumerator can therefore change behaviour
 * without a compile error.
 */
#pragma once
// Enumerations of the feature-switch choices.

namespace Tolvane::ProcessConst {

// The channels count from 0, so ChannelC cast to int gives 2, while NoAB stays outside that range
// at -1.
enum class ChannelType { NoAB = -1, ChannelA = 0, ChannelB = 1, ChannelC = 2, ChannelD = 3, ChannelE = 4 };
enum class LevelConfigType {
  DefaultLevel = 0, LevelAConfig = 1, LevelBConfig = 2, LevelCConfig = 3, LevelDConfig = 4, LevelEConfig = 5,
  LevelFConfig = 6, LevelGConfig = 7, LevelHConfig = 8, LevelDStepNumConfig = 9, LevelUpUpDConfig = 10,
  LevelDSConfig = 11, StickModelLevelDConfig = 12, LevelD1Config = 13, LevelD2Config = 14, LevelD3Config = 15,
  LevelChallConfig = 16, LevelEndlessConfig_NoLimt = 17, LevelEndlessConfig_Limt = 18, OnlineLevelConfig = 19,
  TrophyLevelConfig = 20, EndgameLevelConfig = 21, StickLevelConfig = 22, LipstickLevelConfig = 23,
  SpuzzleLevelChallConfig = 24
};
enum class OnLineConfigLevelType { LevelD1 = 1, LevelD2 = 2, LevelD3 = 3 };
enum class RankSubConfigType { DefaultConfig = 0, RankSubAConfig = 1, RankSubBConfig = 2 };
enum class ComSwitch { Off = 0, On = 1 };
enum class ComVersion { Old = 0, New = 1 };
enum class SettingUIType { Old = 1, New = 2 };
// There is no enumerator for 0, the value ProcessControl::evdayRewardModel() returns when no row
// is chosen.
enum class EvdayRewardModel { EvDayCardReward = 1, EvDayWheelReward = 2 };
enum class ComConfigNameType { Param_01 = 1, Param_02 = 2, Param_03 = 3 };
enum class ComEffSetRule { Origin = 0, OptimizeOrigin = 1, RandomSet = 2, SkinPageSet = 3 };
enum class SkinUnlockParamType { Param_01 = 1, Param_02 = 2 };
enum class RevoPosType { Top = 1, Bottom = 2 };
enum class NextBtnType { LeftR = 0, upD = 1 };
enum class levelEntryShowPos { NewHome = 0, MainFun = 1 };
enum class RankFlagType { CountryFlg = 0, HeadshotFlgInCountry = 1, HeadshotFlgOutCountry = 2 };

const char* Name(ChannelType type);

}  // namespace Tolvane::ProcessConst
