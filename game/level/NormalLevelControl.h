#pragma once
// The main level line: maps any level index onto its table (the tail cycles,
// shuffled) and keeps a board in progress across a lipstick detour.

#include <string>
#include <vector>

#include "game/level/LevelModelControl.h"

namespace Tolvane {

class NormalLevelControl : public LevelModelControl<NormalLevelControl> {
 public:
  void OnInit() override;
  void Updata(float, float) override {}

  std::vector<std::string> levelDataStr;
  std::vector<std::string> recordSteps;
  bool haveRecord = false;

  // The row for any level index; null (with the error line) when the table is empty.
  const LevelConfig* GetRealLvConfig(int levelIndex);
  // The table row number a level index plays and its shuffle amount.
  int RealRowIndex(int levelIndex) const;
  int CirMixParamFor(int levelIndex) const;

  void RefreshCirMixParam() override;
  const LevelConfig* GetModelLevelConfig() override;
  int GetLevelReportIndex() override;
  void EnterModel() override;
  void OnEnterModel() override;
  void ExitModel(bool backHome, bool levelUp) override;

  void RecordCurLevelData();

 private:
  friend class GameFramework::ControlBase<NormalLevelControl>;
  NormalLevelControl() = default;
  int CirStart() const;
};

}  // namespace Tolvane
