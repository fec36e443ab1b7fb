#pragma once
// What the two endless modes share: the level pools and the pick of the next
// level, the pending incoming tubes and the choice of the next one, the
// double / mask / special-pool rhythms, the undo of a completion, rewards by
// completed tubes, the unlock check, the dead-end tip and the end of a run.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/util/RandomData.h"
#include "game/level/LevelModeBase.h"
#include "game/level/modes/ModeRecords.h"

namespace Tolvane {

class EndlessModeBase : public LevelModeBase {
 public:
  // --- properties (the untimed mode keeps them all in its record) ---
  virtual EndlessRunFields& Run() = 0;
  virtual bool IsAlreadyUnlock() { return Run().isAlreadyUnlock; }
  virtual void SetIsAlreadyUnlock(bool v) { Run().isAlreadyUnlock = v; }
  virtual int CulComCupNum() { return Run().culComCups; }
  virtual void SetCulComCupNum(int v) { Run().culComCups = v; }
  virtual int MaxComCupNum() { return Run().maxComCupNum; }
  virtual void SetMaxComCupNum(int v) { Run().maxComCupNum = v; }
  std::vector<std::string>& NextLevelDatas() { return Run().nextLevelDatas; }
  int CurUseLevelIndex() { return Run().curUseLevelIndex; }
  std::vector<int>& CurAlreadyUseLevelIndex() { return Run().curAlreadyUseLevelIndex; }
  int CurVirtualLevelIndex() { return Run().curVirtualLevelIndex; }
  std::vector<int>& CurUseLevels() { return Run().curUseLevels; }
  std::vector<int>& CurUseFifLevels() { return Run().curUseFifLevels; }
  std::optional<std::vector<int>>& cups() { return Run().cups; }
  bool IsFirstStart() { return Run().isFirstStart; }
  int NextLevelCupInitNum() { return Run().nextLevelCupInitNum; }
  int CurCulSavePortCoin() { return Run().curCulSavePortCoin; }
  void SetCurCulSavePortCoin(int v) { Run().curCulSavePortCoin = v; }

  // --- state ---
  bool nextIsMaskModel = false;
  LevelConfig* levelConfig = nullptr;
  int curCupWaterNum = 0;
  std::vector<RandomData> chanceList;
  int doubChance = 0, refreshDoubCupCom = 0, doubCupLimit = 0, maskChance = 0, startMaskIndex = 0, startFifIndex = 0,
      fifChance = 0;
  float showEndTipTime = 0;
  float tempT1 = 0;
  bool noWayIsShow = false;
  // Rows shared with the level table; a picked row becomes this mode's own (OwnRow).
  std::map<int, const LevelConfig*> levelConfigs;
  bool isRestartModel = false;
  int coinAddRatio = 0;
  int rewardCoinAddP = 0;
  int nextIsMaxSign = 0;
  std::map<int, std::vector<int>> topColourRooms;

  // --- operations ---
  std::string GetNextLevelData();
  void RevocaData(const std::string& tube);
  void CheckIsUnlock();
  void RefreshNextLevelData();
  virtual void SaveCurLevelCups();
  virtual void ResetLevelData();
  virtual LevelConfig* UpdateModelLevelConfig();
  virtual void AddComCupNum(int n);
  virtual void InitLevelConfigs();
  LevelConfig* OwnRow(std::map<int, const LevelConfig*>::iterator it);
  virtual bool CheckIsNeedRefreshDoub();
  virtual void StartPopGameSettleCor();
  virtual void Unlock() {}
  virtual int GetRewardCoinNum(bool atEnd);
  virtual int GetRewardCoinRatio(bool atEnd);
  virtual void GetRewardRationCoin(bool atEnd);
  bool SettleRoutineRunning() const { return settle_.active; }

  // The row the board is built from: the run's first board, else the level being delivered.
  const LevelConfig* GetModelLevelConfig() override { return boardRow ? boardRow : levelConfig; }
  const LevelConfig* boardRow = nullptr;
  int GetLevelReportIndex() override { return -1; }
  void EnterModel() override;
  void OnEnterModel() override;
  void ExitModel(bool backHome, bool levelUp) override;
  bool IsMaskLevel() override { return nextIsMaskModel; }

  // The rows of the classified endless lists, as the configuration manager keeps them.
  std::vector<const LevelConfig*> LevelConfigList() const;
  // After its table changes: the rows keyed by id again, and the lists classified afresh.
  void ClassifyLevels();

 protected:
  // Settings, chance list, mode value and unlock check (the derived OnInit calls it).
  void BaseOnInit();
  // The dead-end restart tip and the end routine (the timed mode keeps only the routine).
  void BaseUpdata(float realElapse, bool withTip);
  void StepSettleRoutine(float realElapse);
  virtual void EndlessGameOver() {}
  virtual bool IsNextFifLevel();
  virtual int GetLevelPickIndex(const std::vector<int>&) { return 0; }
  void PickNextLevelConfig();
  void RefreshMaskModel();
  bool RollChance(int percent);

 private:
  void InitChanceList();
  void RefillNormalPool();
  void RefillFifPool();
  void FillNextLevelDatas();
  std::string TakeNextTube();
  struct SettleRoutine {
    bool active = false;
    bool adShown = false;
    float wait = 0;
  } settle_;
};

}  // namespace Tolvane
