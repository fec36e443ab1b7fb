/*
 * Forwards start-up and foundation requests to the level hub, the normal line or the booster set,
 * and keeps no state of its own. The hub is looked up anew on every call and dereferenced
 * unchecked, so it must exist before the first request.
 */
#include "game/level/LevelControlHubServices.h"

#include "framework/CLog.h"
#include "game/level/LevelControl.h"
#include "game/level/NormalLevelControl.h"
#include "game/level/boosters/MainFunProps.h"

namespace Tolvane {

namespace {
LevelControl& Hub() { return *LevelControl::I(); }
}  // namespace

bool LevelControlHubServices::IsFirstEnterGame() { return Hub().IsFirstEnterGame(); }
void LevelControlHubServices::SetFirstEnterGame(bool on) { Hub().SetIsFirstEnterGame(on); }

void LevelControlHubServices::EnterNormalLevel() {
  GameFramework::CLog::GameModelLog("NormalLevelControl.EnterModel");
  NormalLevelControl::I()->EnterModel();
}

void LevelControlHubServices::AddCoin(int num) { Hub().AddCoin(num); }

void LevelControlHubServices::AddBoosterItems(int itemType, int num) {
  auto& props = MainFunProps::Instance();
  // CreateAll runs before the lookup, so a grant does not depend on an earlier caller having built
  // the boosters.
  props.CreateAll();
  if (auto* prop = props.Get(static_cast<ItemType>(itemType))) {
    prop->AddItemNum(num, true);
  } else {
    GameFramework::CLog::Error("不是道具类型：" + std::to_string(itemType));
  }
}

bool LevelControlHubServices::HasPool() { return static_cast<bool>(Hub().poolSpawn); }

void LevelControlHubServices::PoolSpawn(const std::string& path, std::function<void(engine::GameObject*)> done) {
  if (Hub().poolSpawn) {
    Hub().poolSpawn(path, std::move(done));
  } else if (done) {
    // Without a pool the callback still runs, with null, so callers must accept a null object.
    done(nullptr);
  }
}

void LevelControlHubServices::PoolUnSpawn(engine::GameObject* go) {
  if (Hub().poolUnSpawn) Hub().poolUnSpawn(go);
}

}  // namespace Tolvane
