/*
 * Supplies the save gate that OnSave consults unless a fresh record was asked for, and registers
 * the manager's type with the data pool.
 */
#include "game/meta/puzzles/collection/SpuzzleLevelData.h"

#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/screens/home/NHomeMenuUICtrl.h"

namespace Tolvane {

bool SpuzzleLevelManager::SaveAllowed() const { return NHomeMenuUICtrl::isOpen(); }

void RegisterSpuzzleLevelManager() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<SpuzzleLevelManager>("SpuzzleLevelManager", game);
}

}  // namespace Tolvane
