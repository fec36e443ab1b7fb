/*
 * Declares the row types that ConfigRead fills and ConfigTable stores, each made from one field
 * list passed to TOLVANE_CONFIG_ROW with the row's name, key type and key field. A read asks the
 * row type for its TableName() to find the text asset, turns each JSON record into a row with
 * from_json, and adds the rows to a table that finds them by key. Keys are ints except in
 * MLanguageImageConfig, whose id is a string. Lists that look alike, such as those of TaskConfig
 * and TaskStickConfig, still make unrelated types, so a field added to one does not reach the
 * other; the rank sub-tables at the end share their layout by inheritance instead.
 */
#pragma once
// Rows of the meta-feature tables: skins, titles, tasks, reward pools, guides,
// opponents, chapters, big-number units and localised pictures.

#include <string>
#include <vector>

#include "game/foundation/config/ConfigJson.h"

namespace Tolvane {

using GameFramework::ListArrayInt;

// A field list is a macro that takes another macro, F, and applies it to every (type, name) pair,
// so the fields are written down once. Every line but the last must end in a backslash. A line
// comment placed inside the list would swallow the entries after it, because the lines are joined
// before comments are removed. No type here may hold a bare comma, since the preprocessor would
// split it into extra arguments for F.
#define NEWSKINCONFIG_FIELDS(F) \
  F(int, id) \
  F(int, skinType) \
  F(int, rawIndex01) \
  F(int, rawIndex02) \
  F(int, rawIndex03) \
  F(int, unlockType) \
  F(int, unlockParam01) \
  F(int, unlockParam02) \
  F(int, unlockParam03) \
  F(int, resIndex) \
  F(int, typeParam)
// The key type and key field given here decide which rows count as duplicates. ConfigTable::Add
// refuses a key it already holds, so if two records both have id 7, the first stays and the second
// is dropped with a log line. The list must still be defined at this point, because it is expanded
// here; the #undef can only come afterwards, and it keeps the helper name from leaking into files
// that include this one.
TOLVANE_CONFIG_ROW(NewSkinConfig, int, id, NEWSKINCONFIG_FIELDS)
#undef NEWSKINCONFIG_FIELDS

#define PLAYERTITLECONFIG_FIELDS(F) \
  F(int, titleID) \
  F(std::string, titleNameLangeKey) \
  F(std::string, titleDescLangKey) \
  F(int, titleTarget) \
  F(int, colorID)
TOLVANE_CONFIG_ROW(PlayerTitleConfig, int, titleID, PLAYERTITLECONFIG_FIELDS)
#undef PLAYERTITLECONFIG_FIELDS

#define TITLESTYLECONFIG_FIELDS(F) \
  F(int, titleID) \
  F(std::string, texColorValue) \
  F(std::string, imgIconName) \
  F(std::string, imgBgName) \
  F(std::string, imgAtlasName)
TOLVANE_CONFIG_ROW(TitleStyleConfig, int, titleID, TITLESTYLECONFIG_FIELDS)
#undef TITLESTYLECONFIG_FIELDS

#define TASKTYPECONFIG_FIELDS(F) \
  F(int, TaskTypeId) \
  F(int, TaskRankIndex) \
  F(std::string, TaskTypeName) \
  F(std::string, TaskDescri) \
  F(std::string, TaskIconName) \
  F(std::string, TaskIconAtlasName)
TOLVANE_CONFIG_ROW(TaskTypeConfig, int, TaskTypeId, TASKTYPECONFIG_FIELDS)
#undef TASKTYPECONFIG_FIELDS

#define TASKCONFIG_FIELDS(F) \
  F(int, TaskID) \
  F(int, TaskTarget) \
  F(int, TaskPointV) \
  F(std::vector<int>, taskRewardTypes) \
  F(std::vector<int>, taskRewadNums) \
  F(std::string, rewardIconName) \
  F(std::string, rewardIconAtlaName)
TOLVANE_CONFIG_ROW(TaskConfig, int, TaskID, TASKCONFIG_FIELDS)
#undef TASKCONFIG_FIELDS

#define TASKSTICKCONFIG_FIELDS(F) \
  F(int, TaskID) \
  F(int, TaskTarget) \
  F(int, TaskPointV) \
  F(std::vector<int>, taskRewardTypes) \
  F(std::vector<int>, taskRewadNums) \
  F(std::string, rewardIconName) \
  F(std::string, rewardIconAtlaName)
TOLVANE_CONFIG_ROW(TaskStickConfig, int, TaskID, TASKSTICKCONFIG_FIELDS)
#undef TASKSTICKCONFIG_FIELDS

#define ACHIPOINTRANKSUBCONFIG_FIELDS(F) \
  F(int, id) \
  F(int, areaValue) \
  F(std::vector<int>, randValue)
TOLVANE_CONFIG_ROW(AchiPointRankSubConfig, int, id, ACHIPOINTRANKSUBCONFIG_FIELDS)
#undef ACHIPOINTRANKSUBCONFIG_FIELDS

#define NORMALAWARDCONFIG_FIELDS(F) \
  F(int, AwardID) \
  F(std::vector<ListArrayInt>, FreeAwards) \
  F(std::vector<ListArrayInt>, ADAwards) \
  F(std::vector<int>, BestAward) \
  F(int, BestTime)
TOLVANE_CONFIG_ROW(NormalAwardConfig, int, AwardID, NORMALAWARDCONFIG_FIELDS)
#undef NORMALAWARDCONFIG_FIELDS

#define WHEELEVAWARDCONFIG_FIELDS(F) \
  F(int, AwardID) \
  F(int, itemType) \
  F(int, num) \
  F(int, level) \
  F(int, weight)
TOLVANE_CONFIG_ROW(WheelEvAwardConfig, int, AwardID, WHEELEVAWARDCONFIG_FIELDS)
#undef WHEELEVAWARDCONFIG_FIELDS

#define SPECIALGIFTCONFIG_FIELDS(F) \
  F(int, id) \
  F(std::vector<int>, gift1) \
  F(std::vector<int>, gift2) \
  F(std::vector<int>, gift3) \
  F(int, giftNum) \
  F(int, GiftType) \
  F(int, GiftPrice)
TOLVANE_CONFIG_ROW(SpecialGiftConfig, int, id, SPECIALGIFTCONFIG_FIELDS)
#undef SPECIALGIFTCONFIG_FIELDS

#define GUIDECONFIG_FIELDS(F) \
  F(int, GuideID) \
  F(int, GuideStep) \
  F(std::string, GuideTex) \
  F(int, GuideStartType) \
  F(int, GuideStartParam) \
  F(int, GuideTargetType) \
  F(int, GuideTargetParam) \
  F(int, IsForceGuide)
TOLVANE_CONFIG_ROW(GuideConfig, int, GuideID, GUIDECONFIG_FIELDS)
#undef GUIDECONFIG_FIELDS

#define HEADAINAMECONFIGCONFIG_FIELDS(F) \
  F(int, id) \
  F(int, randomWeigInA) \
  F(int, randomWeigInG) \
  F(int, randomWeigInA_N) \
  F(int, randomWeigInG_N)
TOLVANE_CONFIG_ROW(HeadAINameConfigConfig, int, id, HEADAINAMECONFIGCONFIG_FIELDS)
#undef HEADAINAMECONFIGCONFIG_FIELDS

#define AINAMECONFIG_FIELDS(F) \
  F(int, id) \
  F(std::string, zh_ch) \
  F(std::string, zh_tw) \
  F(std::string, en) \
  F(std::string, ja) \
  F(std::string, ko) \
  F(std::string, ru) \
  F(std::string, sp) \
  F(std::string, fr) \
  F(std::string, po) \
  F(std::string, ge) \
  F(std::string, In) \
  F(std::string, It) \
  F(std::string, Ma)
TOLVANE_CONFIG_ROW(AINameConfig, int, id, AINAMECONFIG_FIELDS)
#undef AINAMECONFIG_FIELDS

#define AINAMENEWCONFIG_FIELDS(F) \
  F(int, id) \
  F(std::string, zh_ch) \
  F(std::string, zh_tw) \
  F(std::string, en) \
  F(std::string, ja) \
  F(std::string, ko) \
  F(std::string, ru) \
  F(std::string, sp) \
  F(std::string, fr) \
  F(std::string, po) \
  F(std::string, ge) \
  F(std::string, In) \
  F(std::string, It) \
  F(std::string, Ma)
TOLVANE_CONFIG_ROW(AINameNewConfig, int, id, AINAMENEWCONFIG_FIELDS)
#undef AINAMENEWCONFIG_FIELDS

#define COUNTRYCONFIGCONFIG_FIELDS(F) \
  F(int, id) \
  F(int, LangKey) \
  F(std::string, countryFlagName) \
  F(std::vector<std::string>, countryCode) \
  F(int, randomWeight)
TOLVANE_CONFIG_ROW(CountryConfigConfig, int, id, COUNTRYCONFIGCONFIG_FIELDS)
#undef COUNTRYCONFIGCONFIG_FIELDS

#define RANKSUBCONFIG_FIELDS(F) \
  F(int, id) \
  F(int, areaValue) \
  F(std::vector<int>, randValue) \
  F(std::vector<int>, randDownValue)
TOLVANE_CONFIG_ROW(RankSubConfig, int, id, RANKSUBCONFIG_FIELDS)
#undef RANKSUBCONFIG_FIELDS

#define ONLINELVACTIVITYCONFIG_FIELDS(F) \
  F(int, id) \
  F(std::string, nameLangKey) \
  F(int, iconIndex) \
  F(std::vector<int>, chapterIDs) \
  F(std::string, ActivityPreData) \
  F(std::string, ActivityStartData) \
  F(std::string, ActivityEndData)
TOLVANE_CONFIG_ROW(OnlineLvActivityConfig, int, id, ONLINELVACTIVITYCONFIG_FIELDS)
#undef ONLINELVACTIVITYCONFIG_FIELDS

#define ONLINELVCHAPTERCONFIG_FIELDS(F) \
  F(int, ID) \
  F(std::string, nameLangKey) \
  F(int, levelNum) \
  F(int, DiffType) \
  F(std::string, levelWeight) \
  F(int, showTexNameIndex)
TOLVANE_CONFIG_ROW(OnlineLvChapterConfig, int, ID, ONLINELVCHAPTERCONFIG_FIELDS)
#undef ONLINELVCHAPTERCONFIG_FIELDS

#define TOLVANECHAPTERCONFIG_FIELDS(F) \
  F(int, ID) \
  F(std::string, nameLangKey) \
  F(int, levelNum) \
  F(std::string, levelWeight) \
  F(std::string, imgName) \
  F(int, showTexNameIndex)
TOLVANE_CONFIG_ROW(TolvaneChapterConfig, int, ID, TOLVANECHAPTERCONFIG_FIELDS)
#undef TOLVANECHAPTERCONFIG_FIELDS

#define SPUZZLELVACTIVITYCONFIG_FIELDS(F) \
  F(int, id) \
  F(std::string, nameLangKey) \
  F(int, unlockConLv) \
  F(std::string, iconImgName) \
  F(std::vector<int>, chapterIDs)
TOLVANE_CONFIG_ROW(SpuzzleLvActivityConfig, int, id, SPUZZLELVACTIVITYCONFIG_FIELDS)
#undef SPUZZLELVACTIVITYCONFIG_FIELDS

#define WORLDSPUZZLEACONFIG_FIELDS(F) \
  F(int, id) \
  F(std::string, nameLangKey01) \
  F(std::string, nameLangKey02) \
  F(int, unlockConLv) \
  F(std::string, iconImgName) \
  F(std::string, tolvaneImgName) \
  F(int, spuzzleNum) \
  F(int, unlockDiamond) \
  F(int, showTexNameIndex)
TOLVANE_CONFIG_ROW(WorldSpuzzleAConfig, int, id, WORLDSPUZZLEACONFIG_FIELDS)
#undef WORLDSPUZZLEACONFIG_FIELDS

#define LARGENUMCONFIG_FIELDS(F) \
  F(int, mag) \
  F(std::string, magName)
TOLVANE_CONFIG_ROW(LargeNumConfig, int, mag, LARGENUMCONFIG_FIELDS)
#undef LARGENUMCONFIG_FIELDS

#define MLANGUAGEIMAGECONFIG_FIELDS(F) \
  F(std::string, id) \
  F(std::vector<std::string>, zh_cn) \
  F(std::vector<std::string>, zh_tw) \
  F(std::vector<std::string>, en) \
  F(std::vector<std::string>, ja) \
  F(std::vector<std::string>, ko) \
  F(std::vector<std::string>, ru) \
  F(std::vector<std::string>, sp) \
  F(std::vector<std::string>, fr) \
  F(std::vector<std::string>, po) \
  F(std::vector<std::string>, ge)
TOLVANE_CONFIG_ROW(MLanguageImageConfig, std::string, id, MLANGUAGEIMAGECONFIG_FIELDS)
#undef MLANGUAGEIMAGECONFIG_FIELDS

// The three rank sub-tables share one row layout; the one in use is chosen
// by the flow (ProcessDyConfig.rankSubConfig).
using IRSub = RankSubConfig;
// Adds no data of its own, so a reference or pointer to it serves wherever an IRSub is expected,
// and even a copy into a plain RankSubConfig loses nothing. The tables themselves do not convert:
// ConfigTable<RankSubAConfig> and ConfigTable<RankSubConfig> are unrelated types, and CopyFrom
// accepts only a table of the same row type.
struct RankSubAConfig : RankSubConfig {
  // Hides the TableName() of the base. It is static, so the choice follows the type named at
  // compile time, not the object: ConfigRead::readConfig<RankSubAConfig>() loads the asset
  // "RankSubAConfig", while the same call with IRSub uses the base's name. Without this line both
  // calls would read the same asset.
  static constexpr const char* TableName() { return "RankSubAConfig"; }
};
// A type of its own rather than an alias, so its rows go into a separate table and
// ConfigRead::LastBigRead keeps a separate slot for it. Duplicate keys are checked within one
// table only: id 3 may appear in both the A and the B table.
struct RankSubBConfig : RankSubConfig {
  // This text is both the asset name to load and the name shown in log lines. If no asset answers
  // to it, ReadKeyed logs the table as missing and returns without adding rows, and the list form
  // of readConfig gives nullopt, so a mistyped name shows up as a missing table and not as a build
  // error.
  static constexpr const char* TableName() { return "RankSubBConfig"; }
};

}  // namespace Tolvane
