#pragma once
// What the activities owner answers for the level windows, from the factory.

#include <string>

#include "game/foundation/services/ActivityRecords.h"

namespace Tolvane::WindowAnswers {

// The windows' save files and screens.
void Register();

void StartActivityLevel();
void TakeOverOldHomeLevelData();
void CheckEndActivityLevel();
// The settle after a passed or skipped level: the key-and-box unlock, then its key.
void CheckKeyAndBoxUnlock();
bool NewTreasureIsCanOpenBox();
// The open treasure variant checks its start and answers whether it runs.
bool TreasureBoxShow();
std::string TreasureTimeCount();
LevelMarkActivity Treasure();
LevelMarkActivity Gift();
int TreasureCurTimeCount();
void HomeCheckWindows();
void HoldKeyAndBoxFor(int levelIndex);

}  // namespace Tolvane::WindowAnswers
