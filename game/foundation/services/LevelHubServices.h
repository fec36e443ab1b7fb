#pragma once
// What the game's start-up and foundation need of the level hub and its
// modes: the first-launch flag, the normal line, the endless type, coins and
// boosters, the hub's object pool and its exit action.

#include <functional>
#include <string>

#include "framework/services/Seam.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

class ILevelHubServices {
 public:
  virtual ~ILevelHubServices() = default;
  virtual bool IsFirstEnterGame() = 0;  // LevelControl.IsFirstEnterGame
  virtual void SetFirstEnterGame(bool on) = 0;
  virtual void EnterNormalLevel() = 0;  // NormalLevelControl.EnterModel
  virtual void AddCoin(int num) = 0;    // LevelControl.AddCoin
  virtual void AddBoosterItems(int itemType, int num) = 0;  // MainFunPropControl.AddItemNum(num, true)
  // LevelControl.normalPool: false while the hub has no pool.
  virtual bool HasPool() = 0;
  virtual void PoolSpawn(const std::string& path, std::function<void(engine::GameObject*)> done) = 0;
  virtual void PoolUnSpawn(engine::GameObject* go) = 0;
  virtual void ClearExitGameAction() = 0;  // LevelControl.exitGameAction = null
};

// No level hub: a returning player (no first-launch defaults are written over
// stored settings), no pool (a spawn answers nullptr), nothing to enter or pay.
class NoLevelHub : public ILevelHubServices {
 public:
  bool IsFirstEnterGame() override { return false; }
  void SetFirstEnterGame(bool) override {}
  void EnterNormalLevel() override {}
  void AddCoin(int) override {}
  void AddBoosterItems(int, int) override {}
  bool HasPool() override { return false; }
  void PoolSpawn(const std::string&, std::function<void(engine::GameObject*)> done) override {
    if (done) done(nullptr);
  }
  void PoolUnSpawn(engine::GameObject*) override {}
  void ClearExitGameAction() override {}
};

GameFramework::Seam<ILevelHubServices>& LevelHubServices();

}  // namespace Tolvane
