#include "game/foundation/services/LevelHubServices.h"

#include <memory>

namespace Tolvane {

namespace {
// Before the level hub is installed: a returning player (no first-launch
// defaults are written over stored settings), no pool, nothing to enter.
struct Unset final : ILevelHubServices {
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
}  // namespace

GameFramework::Seam<ILevelHubServices>& LevelHubServices() {
  static GameFramework::Seam<ILevelHubServices> s("LevelHubServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (LevelHubServices(), true);
}  // namespace

}  // namespace Tolvane
