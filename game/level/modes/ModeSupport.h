#pragma once
// What the mode controls share: the settings row, the flow switches, the
// wrap-around of a level line onto its table, and the boosters' lists that
// the modes edit.

#include <string>
#include <vector>

#include "game/foundation/config/BoardTables.h"
#include "game/foundation/config/ConfigTable.h"
#include "game/foundation/config/SettingConfig.h"

namespace Tolvane {

class ILevelProcessSwitches;

namespace ModeSupport {

const SettingConfig& Settings();
ILevelProcessSwitches& Switches();

// The table row a level index plays when levels past the end cycle from
// cirStart (clamped to 1..n), and the shuffle amount of that pass.
int CycledRow(int n, int cirStart, int levelIndex);
int CycledMix(int n, int cirStart, int levelIndex);

// The row under key, else (logged as an error) the row keyed by the table size.
const LevelConfig* RowOrLast(const GameFramework::ConfigTable<LevelConfig>& table, int key);

// The add-tube booster's list of levels it was used on, and the undo booster's steps.
bool RemoveUseAddCupLevel(int level);
bool UseAddCupLevelsHas(int level);
std::vector<std::string> UndoSteps();
void SetUndoSteps(const std::vector<std::string>& steps);

// The tube strings of the board on the hub; empty when no board is loaded.
std::vector<std::string> BoardStrings();
int BoardCupCount();

}  // namespace ModeSupport
}  // namespace Tolvane
