#include "game/screens/level/LevelPlayServices.h"

namespace Tolvane {
namespace {

// No level hub: no level is loaded, nothing moves, nothing is paid.
struct Unset final : ILevelPlayServices {
  int curStep() override { return -1; }
  void SetCurStep(int) override {}
  bool levelLoadCom() override { return false; }
  LevelModelType levelModel() override { return LevelModelType::None; }
  void GameRelive() override {}
  void GameFail() override {}
  int CurCoinNum() override { return 0; }
  bool UseCoin(int) override { return false; }
  void StartTimeLevelCount(int) override {}
  void StopTimeLevelCount() override {}
  int curTimeLevelCount() override { return 0; }
  void InitStepData() override {}
  void ResetTimeLevelCount() override {}
  void ExitModel(bool, bool, bool) override {}
  std::string GetStepTexShow() override { return ""; }
  int CurLevelIndex() override { return 1; }
  bool isEndlessActive() override { return false; }
  bool endlessTimeLimit() override { return false; }
  void ResetRank() override {}
  void AddOneCup(bool) override {}
  void TapUseDirect() override {}
};

}  // namespace

GameFramework::Seam<ILevelPlayServices>& LevelPlayServices() {
  static GameFramework::Seam<ILevelPlayServices> s("LevelPlayServices", [] { return std::make_unique<Unset>(); });
  return s;
}

}  // namespace Tolvane
