#pragma once
// The player's progress in the main line and the hub's feature flags: one
// saved record, written with its keys in this order.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tolvane {

struct LevelSaveData;

struct LevelData {
  int curleveIndex = 0;
  int curMaxLevelIndex = 0;
  int coinNum = 0;
  int savePortCoin = 0;
  bool isFirstEnterGame = false;
  bool isUnlockSavePort = false;
  bool isOncePassLv = false;
  std::vector<int> oncePassLvs;
  bool isHaveShowOncePassPop = false;
  int64_t SavePortShakeStartTimeSpan = 0;
  std::vector<int> ReplayAddCupLevels;
  bool isOpenQuickPassLv = false;
  bool isAlreadyUnlockPassLv = false;
  bool isFirstUnlockQucikPass = false;
  bool isComQucikPassGuide = false;
  std::vector<std::string> restartNumRecod;
  bool isHaveShowStickModel = false;
  int curShinmingLevelGap = 0;
  bool isAlreadyShinming = false;
  std::vector<int> shinmingLevelIndexs;
  int curDiamondLevelGap = 0;
  std::vector<int> alGetDiamongLevelIndexs;
  std::vector<int> haveDiamondLevelIndexs;
  int curGoldCoinLevelGap = 0;
  std::vector<int> alGetGoldCoinLevelIndexs;
  std::vector<int> haveGoldCoinLevelIndexs;
  bool archieveIsAlreadyUnlock = false;
  bool skinIsAlreadyUnlock = false;
  bool rankIsAlreadyUnlock = false;
  bool spuzzleIsAlreadyUnlock = false;
  int curIsBlindlessModel = 0;

  // The record of a first start.
  static LevelData Fresh(int initCoinNum);
  // The record that replaces an older-format one.
  static LevelData FromOlder(const LevelSaveData& old);

  std::string ToJson() const;
  // Throws nlohmann::json::exception when the text is not a record.
  static LevelData FromJson(const std::string& text);
};

void to_json(nlohmann::ordered_json& j, const LevelData& d);
void from_json(const nlohmann::json& j, LevelData& d);

}  // namespace Tolvane
