#pragma once
// The every-day challenge: one level a calendar day, a progress cycle of
// reward stages whose boxes become claimable, mask days, and colours that
// shift by one each time the cycle has run through.

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/rewards/ComRewardData.h"
#include "game/level/LevelModelControl.h"
#include "game/meta/activities/dated/EveryChallData.h"

namespace Tolvane {

class EveryChallLevelCrtl;

class EveryChallRDsystem : public RewardSystem<ComRewardData> {
 public:
  EveryChallRDsystem(EveryChallLevelCrtl& owner, const std::vector<std::string>& first,
                     const std::vector<std::string>& after);
  // args[0]: the stage point (int).
  std::vector<ComRewardData> RefreshRewardDatas(const RewardArgs& args) override;
  ComRewardData GetDefaultRewardData() override;

  static std::vector<std::vector<ComRewardData>> ParseStageRewards(const std::vector<std::string>& rows);
  std::vector<std::vector<ComRewardData>> firstRewards, afterRewards;

 private:
  EveryChallLevelCrtl& owner_;
};

class EveryChallLevelCrtl : public LevelModelControl<EveryChallLevelCrtl> {
 public:
  // --- the record ---
  int CurLevelIndex() { return Data().curLevelIndex; }
  void SetCurLevelIndex(int v) { Data().curLevelIndex = v; }
  int CurComLevelIndex() { return Data().curComLevelIndex; }
  void SetCurComLevelIndex(int v) { Data().curComLevelIndex = v; }
  std::vector<int>& CurLevelDate() { return Data().curLevelDate; }
  std::vector<int>& WaitGetRewardLevels() { return Data().waitGetRewardLevels; }
  std::vector<int>& AlreadyShowLevels() { return Data().alreadyShowLevels; }
  int MaskLevelFlag() { return Data().maskLevelFlag; }
  int CurRealLevelIndex() { return Data().curRealLevelIndex; }
  bool IsMaskLevel() override { return Data().isMaskLevel; }
  bool IsAreadyUnlock();
  void SetIsAreadyUnlock(bool v) { Data().isAreadyUnlock = v; }

  int maxShowPro() const { return rewardStage.empty() ? 0 : rewardStage.back(); }
  bool CurLevelIsCom() { return CurComLevelIndex() == CurLevelIndex(); }
  int GetCurShowLevelPro();
  bool IsOneBound();
  int GetRewardStageIndex(int point) const;
  int GetStageProgress(int n) const;
  const std::vector<int>& GetCurDiffList() const;
  // Today's stage box, when the shown progress is a stage point, waits to be taken.
  void CheckCurBoxIsGet_GameSettle();
  void LevelCom();
  void CheckModelUnlock();
  // Takes the waiting box of a stage: its rewards go to the player. False when it did not wait.
  bool TakeStageBox(int point);
  bool HasRedPoint();

  void ParseDiffRules(const std::vector<std::string>& rules);
  void CheckUpdateCurLevel();
  void CheckNewDayLevel();
  void PickRandomLevel();

  // --- the mode ---
  void RefreshCirMixParam() override;
  const LevelConfig* GetModelLevelConfig() override;
  int GetLevelReportIndex() override { return CurLevelIndex() + 500000; }
  void EnterModel() override;
  void OnEnterModel() override;
  void ExitModel(bool backHome, bool levelUp) override;
  void OnInit() override;
  void Updata(float elapse, float realElapse) override;

  EveryChallManager* manager = nullptr;
  int unlockLevel = 0;
  int uniqueLevelD = 0;
  int maskLvShowGap = 0;
  std::vector<int> rewardStage;
  std::vector<int> diffThresholds;
  std::vector<std::vector<int>> diffLists;
  std::unique_ptr<EveryChallRDsystem> everyChallRDsystem;
  float secondTimer = 0;

 private:
  friend class GameFramework::ControlBase<EveryChallLevelCrtl>;
  EveryChallLevelCrtl() = default;
  EveryChallData& Data();
  void AddAlreadyShowLevel(int id);
  EveryChallData fallback_;
};

}  // namespace Tolvane
