#pragma once
// What the activities owner answers for the race and the championship.

#include <vector>

#include "game/foundation/services/ActivityRecords.h"

namespace Tolvane::RaceAnswers {

// The save files and screens of the race and the championship.
void Register();

LevelMarkActivity Race();
bool RaceCheckShow();
std::vector<ChampionJoint> RaceJoints();
bool ChampIsOpenAcitivityFunc();
int ChampCurShowTimeCount();
std::vector<ChampionJoint> ChampJoints();
bool ChampionshipRunning();
// The settle after a passed or skipped level: the championship's unlock and level check.
void CheckChampionship();

}  // namespace Tolvane::RaceAnswers
