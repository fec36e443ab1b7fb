#pragma once
// The level modes; the hub holds the current one and dispatches every
// mode-dependent question by it. The board declares the values it is told.
// The mode sets below are the hub's and the settle screens' questions, so that
// a new mode is added in one place.

#include <string>

#include "game/board/services/BoardLevelServices.h"

namespace Tolvane {

namespace LevelModelConst {
using Tolvane::LevelModelType;
std::string Name(LevelModelType type);

// The mode mixes the colours and tubes of its level rows (normal, daily,
// every-day, trophy, ball, picture puzzle).
bool MixesLevelColours(LevelModelType type);
// The mode's own rule says whether its level hides layers (online-time,
// endless-time, every-day, trophy, endgame).
bool AsksModeForMask(LevelModelType type);
// Out of moves, the player is offered a relive (every line but the festivals,
// endless-time and endgame); out of time, the same without the picture puzzle.
bool OffersRelive(LevelModelType type);
bool OffersReliveOnTimeOut(LevelModelType type);
// The festival levels (new-year, valentine) fail at once.
bool IsFestival(LevelModelType type);
// A failed level shows the fail screen; the two challenges leave the mode instead.
bool ShowsFailScreen(LevelModelType type);
bool IsChallenge(LevelModelType type);
// The quick-pass guide is shown in the normal and lipstick lines.
bool GuidesQuickPass(LevelModelType type);
// The level settle screen's modes: the hub advances and pays when they pass.
bool SettlesOnLevelScreen(LevelModelType type);
// Pays on every pass, replays included (online-time, trophy, picture puzzle).
bool PaysOnPass(LevelModelType type);
// The settle screen that follows a completed board; empty for none.
std::string SettleScreen(LevelModelType type);
}  // namespace LevelModelConst

}  // namespace Tolvane
