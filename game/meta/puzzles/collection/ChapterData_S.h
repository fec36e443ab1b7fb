#pragma once
// One picture chapter of the collection and the diamond puzzle: its names,
// picture, pieces (each bound to a level, uncovered once won) and the day it
// was completed.

#include <map>
#include <string>
#include <vector>

#include "framework/LocalClock.h"

namespace Tolvane {

struct SpuzzleLevelDataRecord {
  int realIndex = 0;  // level id the piece plays
  int cirParam = 0;   // how often that level was drawn before
  bool isCom = false;
};

struct ChapterData_S {
  int index = 0;  // 1-based page number
  bool isUnlock = false;
  bool isEmpty = false;
  int spuzzleIndex = 0;
  std::string acticityNameKey;
  std::string tolvaneNameKey;
  std::string showActivityTexName;
  std::string showTexName;
  int showActivityNum = 0;
  int LevelNum = 0;
  int comLevelNum = 0;
  int unlockDiamondNum = 0;
  GameFramework::LocalDateTime getTimeDateTime;
  std::map<int, int> levelWeight;  // difficulty id -> weight
  std::vector<SpuzzleLevelDataRecord> spuzzleLevelDataRecords;
  std::vector<int> reportLevelIndex;

  // Diamond chapters count uncovered pieces.
  bool IsCom() const { return comLevelNum >= LevelNum; }
  // The first covered piece, -1 when none is left (a chapter without piece
  // records counts as fully uncovered).
  int CheckAllLevelIsCom() const;
  bool AllPiecesCom() const { return CheckAllLevelIsCom() < 0; }
};

}  // namespace Tolvane
