#pragma once
// What the hub asks of every level mode: the non-generic face of
// LevelModelControl<T>, which holds the mode's table and its two shuffles.

#include <string>
#include <vector>

#include "game/foundation/config/BoardTables.h"
#include "game/foundation/config/ConfigTable.h"
#include "game/level/LevelModelType.h"
#include "game/level/services/LevelHomeServices.h"

namespace Tolvane {

class LevelModeBase {
 public:
  virtual ~LevelModeBase() = default;

  GameFramework::ConfigTable<LevelConfig> dicLevel;
  LevelModelType levelModelType = LevelModelType::None;
  std::string LevelModelName;
  bool isInModelState = false;
  int curCirMixParam = 0;

  virtual int LevelColorMix(int colorId);
  virtual void RefreshCirMixParam() {}
  virtual const LevelConfig* GetModelLevelConfig() { return nullptr; }
  virtual int GetLevelReportIndex() = 0;
  virtual void EnterModel();
  virtual void OnEnterModel() {}
  virtual void ExitModel(bool backHome, bool levelUp);
  // Only the online, every-day, trophy and endgame modes mark mask levels.
  virtual bool IsMaskLevel() { return false; }
  // The hub tells every mode of a level start (the row's comStepNum) and of
  // each step used in the normal line; the lipstick mode counts them.
  virtual void OnHubLevelInit(int /*comStepNum*/) {}
  virtual void OnHubNormalStep(int /*stepsUsed*/) {}
  // Writes the mode's record at once, so that a process ended without its
  // exit saves (killed, out of battery) still finds the mode's progress.
  virtual void SaveRecord() {}

  void LevelDataMix(std::vector<std::string>& waters);
  void ExitModel_BackHomePage(PageType page, bool levelUp);
  void ExitModel_BackHomePage(NPageType page, bool levelUp);

 protected:
  void CopyDefaultLevelConfigs();
};

}  // namespace Tolvane
