#pragma once
// The one entry point of endless play: forwards every request to the
// endless mode this build runs (timed or untimed) and answers neutrally when
// endless play is off. It also carries the board's re-deal flag.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/config/BoardTables.h"

namespace Tolvane {

class EndlessModeBase;

enum class CurEndlessType { None = 0, TimeLimit = 1, NoLimit = 2 };

class EndlessLevelFactory {
 public:
  static EndlessLevelFactory& Instance();
  // The active control's rows after InitLevelConfigs, for the configuration
  // manager's endless classification; nullopt when no endless type is set.
  std::optional<std::vector<const LevelConfig*>> EndlessLevelConfigs();

  bool isReRanking = false;
  int curEndlessType() const;

  int CulComCupNum();
  void SetCulComCupNum(int v);
  int curComCupNum();
  int MaxComCupNum();
  bool nextIsMaskModel();
  bool isInModelState();
  bool IsAlreadyUnlock();
  void SetIsAlreadyUnlock(bool v);
  int curCupWaterNum();
  const std::map<int, const LevelConfig*>* levelConfigs();
  std::vector<int> Cups();
  int CurCulSavePortCoin();
  void SetCurCulSavePortCoin(int v);
  const LevelConfig* GetModelLevelConfig();
  int GetLevelReportIndex();
  std::string GetNextLevelData();
  bool CheckIsNeedRefreshDoub();
  void AddComCupNum(int n);
  // boardIncoming: the board still has incoming tubes to place.
  void SaveCurLevelCups(bool boardIncoming = false);
  void RevocaData(const std::string& tube);
  void CheckIsUnlock();
  void EnterModel();
  void ExitModel(bool backHome, bool levelUp);
  void RestartModel();
  void StartPopGameSettleCor();
  void SetNoWayIsShow(bool v);
  int GetInitRewardCoin(bool atEnd);
  int GetRewardCoinRatio(bool atEnd);
  void GetRewardRationCoin(bool atEnd);
  void ResetRank();
  bool InitLevelConfigs();
  int CurShowTimeCount();
  int curLevelTimeCount();
  void AddLevelTimeCount();
  int CurRestartTimes();
  void SetCurRestartTimes(int v);

  // The active endless control, or null (endless off, or another type).
  EndlessModeBase* Active();

 private:
  EndlessLevelFactory() = default;
  bool IsEndlessOpen() const;
};

}  // namespace Tolvane
