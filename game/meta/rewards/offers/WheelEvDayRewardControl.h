#pragma once
// Owner of the lucky wheel: each new day a wheel of prizes is drawn and its
// pop-up queued at home; the free spins come first, then the video spins,
// and after the first free spin a home entry counts down the time left to
// use them, also while the game is away ("WheelEvDayRewardManager.txt").

#include <optional>
#include <string>
#include <vector>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/data/DataManagerBase.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/meta/rewards/offers/WheelDraw.h"
#include "game/meta/rewards/offers/WheelRecord.h"

namespace Tolvane {

class WheelEvDayRewardManager : public GameFramework::DataManagerBase {
 public:
  void OnInit() override { UpdataData(true); }
  void OnSave() override;
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override;
  // Today's window, then saved.
  void UpdateLimTimeSpan();

  std::optional<WheelEvDayRewardData> data;
  bool canSave = true;
};

class WheelEvDayRewardControl : public GameFramework::ControlBase<WheelEvDayRewardControl>,
                                public GameFramework::IControl {
 public:
  WheelEvDayRewardControl();
  ~WheelEvDayRewardControl() override;
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float, float) override {}
  void OnDispose() override;

  // Outside the used day: a new wheel day starts (once per run). True then.
  bool CheckOpenWheelEvDayRewardUI();
  // Pays a spin's prize through the reward pop-up and uses up the spin.
  void GetCurGift(const WheelComRewardData* reward, bool isFreeSpin);
  // The sector the next spin wins.
  int CurCanGetGiftIndex() const;
  std::string GetVideoCountTex() const;
  // Seconds the home entry shows, 0 while it hides.
  int EntrySeconds() const;

  int IsCanFreeGet() const;
  int CanVideoGetCount() const;
  int CurTimeCount() const;
  void SetCurTimeCount(int seconds);
  const std::vector<WheelComRewardData>& curRewardDatas() const { return curRewardDatas_; }
  WheelEvDayRewardData* Data() const;
  bool isOverDay = false;
  bool isDayStarted = false;

 private:
  void OnSecondTick();
  void PauseGame(const GameFramework::ArgList& args);
  void StartNewWheelDay();
  void RestoreRewardDatas();
  void SaveRewardIds();
  bool OutsideDay() const;
  void RefreshWheelShow();
  void HidRefreshWheelShow();

  WheelEvDayRewardManager* manager_ = nullptr;
  NormalTimeHelper secondTimer_;
  GameFramework::MsgDispatcher::EventHandler pauseHandler_;
  std::vector<WheelComRewardData> curRewardDatas_;
  int freeCount_ = 0, videoCount_ = 0, showSeconds_ = 0;
  bool entryHidden_ = false;
  bool activeUpdate_ = true;
};

void RegisterWheelEvDayRewardDataManager();
// The wheel's draw inputs from the tables: the levels' counts and rows, and
// the boosters the player has unlocked.
WheelDrawInputs WheelDrawFromTables();

}  // namespace Tolvane
