#pragma once
// The key and box: at most one cycle a day; during a cycle every passed
// normal level earns a key, and keys open three boxes in turn, each asking
// for more keys and paying a reward drawn by weight. A won cycle makes the
// next one shorter, a lost one (time out, keys gone) longer.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/foundation/util/RandomData.h"
#include "game/level/modes/ActivityLevelCtrl.h"
#include "game/meta/activities/windows/WindowRecords.h"

namespace Tolvane {

class NTreasureLevelCtrl : public ActivityLevelCtrl<NTreasureLevelData> {
 public:
  NTreasureLevelCtrl();
  ~NTreasureLevelCtrl() override;

  void PreStartActivity() override;
  void CheckStartActivityLevel() override;
  void RefreshActivityPro() override;
  void CheckEndActivityLevel() override;
  void EndActivity(bool won) override;
  void Disable() override;

  void CheckUnlock();
  void UpdateLimTimeSpan();
  bool CheckTodayHaveOpenActivity();
  void AddCulComLevelNum();
  int GetCurOpenBoxIndex();
  bool ActivityIsSucOver();
  int GetCurNeedKeyNum();
  bool IsCanOpenBox();
  int GetCurOpenBoxRewardId();
  void OpenTreasureBox();
  void AddShowTimeCount();
  void TickCountdown();
  bool CanStartNewCycle();
  void ResumeTimeDown();

  // Record accessors; each setter but SetCurTimeCount saves on a change.
  bool IsAlreadyUnlock();
  void SetIsAlreadyUnlock(bool v);
  std::int64_t LastTimeSpan();
  void SetLastTimeSpan(std::int64_t v);
  int CurTimeCount();
  void SetCurTimeCount(int v);
  int CurInitTimeCount();
  void SetCurInitTimeCount(int v);
  bool LastActivityIsSuc();
  void SetLastActivityIsSuc(bool v);
  std::int64_t GetDayLimitTimeSpam_Max();
  std::int64_t GetDayLimitTimeSpam_Min();
  int CulComLevelNum();
  void SetCulComLevelNum(int v);
  int HaveKeyNum();
  void SetHaveKeyNum(int v);
  std::vector<int> CurBoxStates();

  int curSelectBoxIndex = 0;
  int culOpenLevelCon = 0;
  bool isStopTimeCount = true;
  int NTreasureShowCon = 0;

 private:
  NTreasureLevelData* Record();
  void Save();
  template <class V>
  void Put(V NTreasureLevelData::*field, const V& v);
  void OnGamePause(const GameFramework::ArgList& args);

  std::vector<int> rewardIds_;
  std::vector<std::vector<int>> rewardWeights_;
  std::vector<int> rewardKeys_;
  int initT_ = 0, sucSubT_ = 0, failAddT_ = 0, unlockLv_ = 0;
  std::vector<int> limits_;
  std::vector<RandomData> pool_;
  NormalTimeHelper timer_;
  // The timer's ticks reach this control only while it lives.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  GameFramework::MsgDispatcher::EventHandler pauseHandler_;
};

}  // namespace Tolvane
