/*
 * Makes the dated modes known to the rest of the game at start-up: their saved records to the
 * data-manager pool, their logic controls to the control list by name, and their pop-ups, festival
 * screens and views to the UI side. Records come first, because a control such as
 * DragonYearActivityControl fetches its manager from the pool in OnInit.
 */
#include "game/meta/activities/dated/DatedInstall.h"

#include "framework/IControl.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/meta/activities/dated/DatedPopUps.h"
#include "game/meta/activities/dated/DragonYearActivity.h"
#include "game/meta/activities/dated/EveryChallLevelCrtl.h"
#include "game/meta/activities/dated/EveryChallStageItem.h"
#include "game/meta/activities/dated/FestivalLevels.h"
#include "game/meta/activities/dated/FestivalScreens.h"
#include "game/meta/activities/dated/TrophyLevelCtrl.h"
#include "game/startup/LogicControlList.h"

namespace Tolvane {

namespace {
template <class T>
void Control(const char* name) {
  // Only a way to reach the control is handed over: T::I() runs when the function is called, not
  // here.
  LogicControlList::SetControl(name, [] { return static_cast<GameFramework::IControl*>(T::I()); });
}
}  // namespace

void DatedInstall::RegisterDataManagers() {
  using GameFramework::DataManagerPool;
  // One register value serves all five records and puts them under the same game name.
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  DataManagerPool::RegisterType<DragonYearActivityManager>("DragonYearActivityManager", game);
  DataManagerPool::RegisterType<NewYearLevelManager>("NewYearLevelManager", game);
  DataManagerPool::RegisterType<ValentineDayLevelManager>("ValentineDayLevelManager", game);
  DataManagerPool::RegisterType<TrophyLevelManager>("TrophyLevelManager", game);
  DataManagerPool::RegisterType<EveryChallManager>("EveryChallManager", game);
}

void DatedInstall::Install() {
  RegisterDataManagers();
  Control<DragonYearActivityControl>("DragonYearActivityControl");
  Control<NewYearLevelControl>("NewYearLevelControl");
  Control<ValentineLevelControl>("ValentineLevelControl");
  Control<TrophyLevelCtrl>("TrophyLevelCtrl");
  Control<EveryChallLevelCrtl>("EveryChallLevelCrtl");
  UI::MainMenu::RegisterDatedPopUps();
  UI::MainMenu::RegisterFestivalScreens();
  ActivityViews().Install(std::make_unique<DatedViews>());
}

}  // namespace Tolvane
