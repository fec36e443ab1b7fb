/*
 * Declares the row types for level boards, water colours, tube layout, sticks, items, trophy
 * difficulties and animated guides. Each table is a field list macro handed to TOLVANE_CONFIG_ROW,
 * which turns it into a struct with zero or empty defaults, a key and a from_json, and the list is
 * then undefined so that it stays local to its row. ConfigMgr holds these rows in tables, and
 * ConfigHelper looks them up there.
 */
#pragma once
// Rows of the tables that describe a level's board and the look of the tubes.

#include <string>
#include <vector>

#include "game/foundation/config/ConfigJson.h"

namespace Tolvane {

using GameFramework::ListArrayInt;

// Each name here is also the JSON member name, since the reader macro turns it into text, so a
// respelled field would silently keep its default. For example, a row without limitTime reads as 0
// and one without waters as an empty list, while a string in cupWaterNum throws and the row is
// refused.
#define LEVELCONFIG_FIELDS(F) \
  F(int, id) \
  F(int, isLevelUpUp) \
  F(int, unlockLvCon) \
  F(int, cpuLine) \
  F(std::vector<int>, cups) \
  F(int, cupWaterNum) \
  F(std::vector<std::string>, waters) \
  F(std::vector<std::string>, waters_endgame) \
  F(int, initStartStep) \
  F(int, Difficult) \
  F(int, limitTime) \
  F(int, levelDiffId) \
  F(int, unlockCoinNum) \
  F(int, passCoinNum) \
  F(int, addCoinRat) \
  F(int, savePortCoin) \
  F(int, greatStepNum) \
  F(int, diffType) \
  F(int, comStepNum) \
  F(int, calCirNum)
// The class name doubles as the table name, so TableName() gives "LevelConfig" and renaming the
// struct changes which text is looked up. The key field, id, has to be in the list above, because
// Key() and UniqueID() return that member.
TOLVANE_CONFIG_ROW(LevelConfig, int, id, LEVELCONFIG_FIELDS)
#undef LEVELCONFIG_FIELDS

#define WATERCOLORCONFIG_FIELDS(F) \
  F(int, id) \
  F(std::string, colorName) \
  F(std::string, colorName_SM) \
  F(std::string, colorEn) \
  F(std::string, bubbleParCol) \
  F(std::string, shimingParCol)
TOLVANE_CONFIG_ROW(WaterColorConfig, int, id, WATERCOLORCONFIG_FIELDS)
#undef WATERCOLORCONFIG_FIELDS

#define CUPSIZEVCONFIG_FIELDS(F) \
  F(int, id) \
  F(int, topGap) \
  F(int, bottomGap) \
  F(int, horMinGap) \
  F(int, tapBotomGap) \
  F(int, leftTopGap) \
  F(int, rightTopGap) \
  F(int, capTopDisGap) \
  F(int, capTopEmpGap) \
  F(int, capW) \
  F(int, capH) \
  F(int, capLayoutLevel) \
  F(int, pushLineW) \
  F(int, capInitPos) \
  F(std::vector<ListArrayInt>, cupOffsetSp) \
  F(std::vector<int>, fourWaterAngle) \
  F(std::vector<int>, fifWaterAngle) \
  F(int, sideSpace) \
  F(int, isHaveSoftCap) \
  F(std::string, waveEffABPath) \
  F(int, comEffID)
TOLVANE_CONFIG_ROW(CupSizeVConfig, int, id, CUPSIZEVCONFIG_FIELDS)
#undef CUPSIZEVCONFIG_FIELDS

#define STICKRESCONFIG_FIELDS(F) \
  F(int, id) \
  F(std::vector<int>, isLiveChangeCom) \
  F(std::vector<int>, rAngleRange) \
  F(std::vector<int>, rSizeRange) \
  F(std::vector<int>, rStickInsertRange) \
  F(std::vector<int>, rStickInsertValue) \
  F(std::vector<int>, rStickInsertRange_com) \
  F(std::vector<int>, rStickInsertValue_com)
TOLVANE_CONFIG_ROW(StickResConfig, int, id, STICKRESCONFIG_FIELDS)
#undef STICKRESCONFIG_FIELDS

#define ITEMCONFIG_FIELDS(F) \
  F(int, ItemID) \
  F(int, ItemType) \
  F(int, rawIndex01) \
  F(int, rawIndex02) \
  F(std::string, IconImgName) \
  F(std::string, IconImgAtlasName) \
  F(int, InitItemNum) \
  F(int, AddNumByAD) \
  F(int, VideoID) \
  F(int, UnlockLv)
TOLVANE_CONFIG_ROW(ItemConfig, int, ItemID, ITEMCONFIG_FIELDS)
#undef ITEMCONFIG_FIELDS

#define TROPHYLEVELDIFFCONFIG_FIELDS(F) \
  F(int, ID) \
  F(int, levelIndex) \
  F(int, nomalDiffIndex) \
  F(int, maskDiffIndex) \
  F(int, mulDiffIndex) \
  F(int, fifDiffIndex)
TOLVANE_CONFIG_ROW(TrophyLevelDiffConfig, int, ID, TROPHYLEVELDIFFCONFIG_FIELDS)
#undef TROPHYLEVELDIFFCONFIG_FIELDS

#define ANIMAGUIDECONFIG_FIELDS(F) \
  F(int, GuideID) \
  F(std::vector<std::string>, cupDatas) \
  F(int, waterNum) \
  F(std::vector<int>, cupLines) \
  F(std::vector<std::string>, stepDatas) \
  F(int, animGapT)
TOLVANE_CONFIG_ROW(AnimaGuideConfig, int, GuideID, ANIMAGUIDECONFIG_FIELDS)
#undef ANIMAGUIDECONFIG_FIELDS

}  // namespace Tolvane
