/*
 * Answers each query live from the endless factory or the endgame control and stores nothing, so a
 * mode change shows at the next call.
 */
#include "game/level/LevelLangConfigHelperServices.h"

#include "game/level/modes/EndgameLevelContrl.h"
#include "game/level/modes/EndlessLevelFactory.h"

namespace Tolvane {

bool LevelLangConfigHelperServices::IsInEndlessMode() { return EndlessLevelFactory::Instance().isInModelState(); }
int LevelLangConfigHelperServices::CurEndlessType() { return EndlessLevelFactory::Instance().curEndlessType(); }
bool LevelLangConfigHelperServices::IsInEndgameMode() { return EndgameLevelContrl::I()->isInModelState; }

}  // namespace Tolvane
