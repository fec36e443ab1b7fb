/*
 * Joins three kinds of state: settings copied at init, counters that last as long as the object,
 * and a saved record reached through accessors over Data(). The normal level reports to it through
 * the two OnHub hooks, which feed the unlock and start checks. The setters change the record in
 * memory, and SaveRecord asks the manager to write it.
 */
#pragma once
// The lipstick mode: a short bonus run of lipstick-table rows that starts
// from within a normal level, a limited number of times per calendar day.
// The run's rows, position and board in progress are saved.

#include <optional>
#include <string>
#include <vector>

#include "game/level/LevelModelControl.h"
#include "game/level/modes/ModeManagers.h"

namespace Tolvane {

class LipstickLevelControl : public LevelModelControl<LipstickLevelControl> {
 public:
  void OnInit() override;
  void Updata(float elapse, float realElapse) override;

  LipstickLevelManager* levelManager = nullptr;
  void SaveRecord() override {
    if (levelManager) levelManager->OnSave();
  }
  // Copied from the settings by OnInit; they stay 0 when the mode's switch is off.
  int unlockLevel = 0, comCoinNum = 0, levelCoinRatio = 0;
  int normalBtnDelayShowT = 0, btnDelayShowT = 0;  // milliseconds
  int needLevelNum = 0, dayStartLimit = 0, startNeedComNum = 0, startStepCon = 0;
  // Set by GetModelLevelConfig from the loaded row, so it is valid once a level has been fetched.
  int curLevelCoinNum = 0;
  // Steps needed to start a run, worked out again at each normal level init while no run is
  // active.
  int curStartStepNeed = 0;
  // Steps gathered so far. It is not part of the record, so a restart of the game begins again at
  // 0.
  int curStepGain = 0;
  float dayCheckTimer = 0;

  // --- record ---
  bool IsAreadyUnlock() const;
  void SetIsAreadyUnlock(bool v) { Data().isAreadyUnlock = v; }
  bool IsAlreadyStart() const;
  void SetIsAlreadyStart(bool v) { Data().isAlreadyStart = v; }
  // Counts from 1 and rests one past needLevelNum after a finished run.
  int CurLevelIndex() const { return Data().curLevelIndex; }
  void SetCurLevelIndex(int v) { Data().curLevelIndex = v; }
  std::vector<int>& CurLevelIndexs();
  // Empty means no board is in progress, and the next load takes the table's.
  std::optional<std::vector<std::string>>& LevelDataStr() { return Data().levelDataStr; }
  std::vector<std::string>& StepRecoder() { return Data().stepRecoder; }
  // Normal levels that have already started a run today; DayReset empties it.
  std::vector<int>& NormalLevelIndex_today() { return Data().normalLevelIndex_today; }
  int TodayComLevelNum() const { return Data().todayComLevelNum; }
  void SetTodayComLevelNum(int v) { Data().todayComLevelNum = v; }
  int TodayStartNum() const { return Data().todayStartNum; }
  void SetTodayStartNum(int v) { Data().todayStartNum = v; }
  int QuickPassShowOff() const { return Data().quickPassShowOff; }
  int64_t GetDayLimitTimeSpam_Min() const { return Data().getDayLimitTimeSpam_Min; }
  int64_t GetDayLimitTimeSpam_Max() const { return Data().getDayLimitTimeSpam_Max; }

  void CheckModelUnlock(int comStepNum);
  void AddStepRecord(int n);
  bool CheckModelStart();
  void AddLevelGap();
  bool ComOneLevel();
  // A ratio of 2 and a row worth 30 coins give 60.
  int curLevelRatioCoinNum() const { return levelCoinRatio * curLevelCoinNum; }
  void SaveCurLevelCups();
  void DayReset();

  const LevelConfig* GetModelLevelConfig() override;
  int GetLevelReportIndex() override { return CurLevelIndex() + 710000; }
  // The same numbering for any given position: 3 gives 710003.
  static int GetLevelReportIndex(int n) { return n + 710000; }
  void EnterModel() override;
  void OnEnterModel() override;
  void ExitModel(bool backHome, bool levelUp) override;
  void OnHubLevelInit(int comStepNum) override { CheckModelUnlock(comStepNum); }
  void OnHubNormalStep(int stepsUsed) override { AddStepRecord(stepsUsed); }

  // The row handed to the board: the table row with the run's saved board as its waters.
  std::optional<LevelConfig> curRow;

 private:
  friend class GameFramework::ControlBase<LipstickLevelControl>;
  LipstickLevelControl() = default;
  LipstickLevelData& Data();
  const LipstickLevelData& Data() const;
  void ChooseRunRows();
  // Stands in for the record while the manager or its data is absent.
  LipstickLevelData fallback_;
};

}  // namespace Tolvane
