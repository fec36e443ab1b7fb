#pragma once
// The level hub's answers to the game's start-up and foundation: the
// first-launch flag, the entry into the normal line, coins, boosters granted
// by rewards and the hub's object pool.

#include "game/foundation/services/LevelHubServices.h"

namespace Tolvane {

class LevelControlHubServices final : public ILevelHubServices {
 public:
  bool IsFirstEnterGame() override;
  void SetFirstEnterGame(bool on) override;
  void EnterNormalLevel() override;
  void AddCoin(int num) override;
  void AddBoosterItems(int itemType, int num) override;
  bool HasPool() override;
  void PoolSpawn(const std::string& path, std::function<void(engine::GameObject*)> done) override;
  void PoolUnSpawn(engine::GameObject* go) override;
  // The hub's singletons register their resets with SingleClassExit, which empties itself.
  void ClearExitGameAction() override {}
};

}  // namespace Tolvane
