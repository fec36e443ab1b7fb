#pragma once
// Owner of the online-time reward: seconds played today, counted once the
// player has passed the unlock level and until every stage is collected, in
// its saved record ("OnlineRewardManager.txt", kept only while the feature is on).

#include <optional>
#include <vector>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/data/DataManagerBase.h"
#include "game/foundation/rewards/ComRewardData.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/meta/rewards/offers/OnlineStages.h"

namespace Tolvane {

class OnlineRewardManager : public GameFramework::DataManagerBase {
 public:
  void OnInit() override { UpdataData(true); }
  void OnSave() override;
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override;
  // A new day: today's window, no time, nothing collected.
  void UpdateLimTimeSpan();

  std::optional<OnlineRewardData> rewardData;
  bool canSave = true;
};

class OnlineRewardControl : public GameFramework::ControlBase<OnlineRewardControl>, public GameFramework::IControl {
 public:
  OnlineRewardControl();
  ~OnlineRewardControl() override;
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float, float) override {}
  void OnDispose() override;

  bool isAreadyUnlock() const;
  void CheckIsUnlock();
  int GetCurStage() const;
  int GetNextStageGapTime() const;
  bool CheckHaveRewardGet() const;
  bool IsAllStagesGot() const;
  ComRewardData GetCurGiftInfo(int stage) const;
  // Collects every reached stage and grants them through the reward pop-ups.
  void GetCurGift();
  float BarFill() const;
  // The home entry shows while a stage is left today.
  bool EntryShown() const;
  // Cheat hooks of the debug tools.
  void AddTimeCount(int seconds);
  // The stage thresholds in minutes, joined by ";".
  std::string GetStageTimes() const;
  // Stage i takes the i-th ";"-separated number of minutes; a part that is
  // no number, or one past the stages, leaves the stages as they are.
  void SetStageTimes(const std::string& text);
  OnlineRewardData* Data() const;
  const OnlineStages& Stages() const { return stages_; }

 private:
  void OnSecondTick();
  void OnGamePause(const GameFramework::ArgList& args);
  void StartTimer();
  void RefreshShow();

  OnlineRewardManager* manager_ = nullptr;
  NormalTimeHelper timer_;
  GameFramework::MsgDispatcher::EventHandler pauseHandler_;
  int unlockLevel_ = 0;
  OnlineStages stages_{std::vector<int>{}};
  std::vector<ComRewardData> stageRewards_;
  bool activeUpdate_ = true;
};

void RegisterOnlineRewardDataManager();

}  // namespace Tolvane
