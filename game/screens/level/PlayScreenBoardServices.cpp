#include "game/screens/level/PlayScreenBoardServices.h"

#include "game/screens/level/MainFunUICtrl.h"

namespace Tolvane {

void PlayScreenBoardServices::CheckCurLevelIsHaveWay() { MainFunUICtrl::Instance().CheckCurLevelIsHaveWay(); }

}  // namespace Tolvane
