/*
 * Answers questions about a level mode by looking it up in fixed lists, and turns a mode into its
 * name or its settle screen's name. It keeps no state, so an answer depends on the mode alone.
 * Some answers build on others: OffersRelive widens OffersReliveOnTimeOut, and SettleScreen asks
 * SettlesOnLevelScreen and IsChallenge before its own switch, so editing one of those lists
 * changes these results too.
 */
#include "game/level/LevelModelType.h"

#include <algorithm>
#include <initializer_list>

namespace Tolvane::LevelModelConst {

namespace {
using M = LevelModelType;
bool In(M type, std::initializer_list<M> modes) { return std::find(modes.begin(), modes.end(), type) != modes.end(); }
}  // namespace

std::string Name(LevelModelType type) {
  static const char* const names[] = {"None",           "NormalModel",      "DairlyChallLevel", "OnlineTimeLevel",
                                      "NewYearLevel",   "ValentineLevel",   "EndlessTimeLevel", "EveryChallLevel",
                                      "TrophyChallLevel", "EndgameLevel",   "StickLevel",       "LipstickLevel",
                                      "SpuzzleLevel"};
  const int i = static_cast<int>(type);
  // The bound is the number of names above, so the two must grow together. A value outside 0 to 12
  // comes back as digits: 13 gives "13".
  return i >= 0 && i < 13 ? names[i] : std::to_string(i);
}

bool MixesLevelColours(M type) {
  return In(type, {M::NormalModel, M::DairlyChallLevel, M::EveryChallLevel, M::TrophyChallLevel, M::StickLevel,
                   M::SpuzzleLevel});
}

bool AsksModeForMask(M type) {
  return In(type, {M::OnlineTimeLevel, M::EndlessTimeLevel, M::EveryChallLevel, M::TrophyChallLevel, M::EndgameLevel});
}

bool OffersReliveOnTimeOut(M type) {
  return In(type, {M::NormalModel, M::DairlyChallLevel, M::OnlineTimeLevel, M::EveryChallLevel, M::TrophyChallLevel,
                   M::StickLevel, M::LipstickLevel});
}

bool OffersRelive(M type) { return OffersReliveOnTimeOut(type) || type == M::SpuzzleLevel; }

bool IsFestival(M type) { return In(type, {M::NewYearLevel, M::ValentineLevel}); }

bool IsChallenge(M type) { return In(type, {M::DairlyChallLevel, M::EveryChallLevel}); }

// The endless-time mode is not listed either, so it gets false just as the two challenges do.
bool ShowsFailScreen(M type) {
  return In(type, {M::NormalModel, M::OnlineTimeLevel, M::NewYearLevel, M::ValentineLevel, M::TrophyChallLevel,
                   M::EndgameLevel, M::StickLevel, M::LipstickLevel, M::SpuzzleLevel});
}

bool GuidesQuickPass(M type) { return In(type, {M::NormalModel, M::LipstickLevel}); }

bool SettlesOnLevelScreen(M type) {
  return In(type, {M::NormalModel, M::OnlineTimeLevel, M::TrophyChallLevel, M::StickLevel, M::SpuzzleLevel});
}

// These modes are all in SettlesOnLevelScreen as well.
bool PaysOnPass(M type) { return In(type, {M::OnlineTimeLevel, M::TrophyChallLevel, M::SpuzzleLevel}); }

// The two lists and the four cases share no mode, so the order of the tests does not change the
// result.
std::string SettleScreen(M type) {
  if (SettlesOnLevelScreen(type)) return "GameSettleUI";
  if (IsChallenge(type)) return "GameSettle_DairlyModeUI";
  switch (type) {
    case M::NewYearLevel: return "NewYearLvGameSucUI";
    case M::ValentineLevel: return "ValentineGameSucUI";
    case M::EndgameLevel: return "Endgame_GameSettleUI";
    case M::LipstickLevel: return "GameSettle_LipstickUI";
    default: return {};  // the endless-time mode and unknown values open none
  }
}

}  // namespace Tolvane::LevelModelConst
