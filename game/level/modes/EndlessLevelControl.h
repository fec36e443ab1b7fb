#pragma once
// The untimed endless mode: boards follow one another until no move and no
// restart is left; the whole run lives in the saved record, so it survives
// leaving the mode and closing the game.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/level/modes/EndlessModeBase.h"
#include "game/level/modes/ModeControl.h"
#include "game/level/modes/ModeManagers.h"

namespace Tolvane {

template <class T>
using EndlessLevelCtrlBase = ModeControl<T, EndlessModeBase>;

class EndlessLevelControl : public EndlessLevelCtrlBase<EndlessLevelControl> {
 public:
  void OnInit() override;
  void Updata(float elapse, float realElapse) override { BaseUpdata(realElapse, true); }

  EndlessLevelManager* endlessManager = nullptr;
  void SaveRecord() override {
    if (endlessManager) endlessManager->OnSave();
  }
  int launchBestComCupNum = 0;
  std::vector<std::string> colourUnlockRules;
  std::vector<std::pair<int, int>> colourUnlockList;

  EndlessRunFields& Run() override { return Data(); }
  int CurRestartTimes() { return Data().curRestartTimes; }
  void SetCurRestartTimes(int v) { Data().curRestartTimes = v; }
  std::vector<std::string>& StepRecoder() { return Data().stepRecoder; }

  void EnterModel() override;
  void ExitModel(bool backHome, bool levelUp) override;
  void SaveCurLevelCups() override;
  void ResetLevelData() override;
  LevelConfig* UpdateModelLevelConfig() override;
  void AddComCupNum(int n) override;
  void InitLevelConfigs() override;
  bool CheckIsNeedRefreshDoub() override;
  void StartPopGameSettleCor() override;
  void SaveRecoder();

  // The row of a resumed board: a copy of the table row holding the saved strings.
  std::optional<LevelConfig> resumedRow;

 protected:
  void EndlessGameOver() override;
  int GetLevelPickIndex(const std::vector<int>& pool) override;

 private:
  friend class GameFramework::ControlBase<EndlessLevelControl>;
  EndlessLevelControl() = default;
  EndlessLevelData& Data();
  void ReadSaveRecode();
  void ParseColourUnlockRules();
  EndlessLevelData fallback_;
};

}  // namespace Tolvane
