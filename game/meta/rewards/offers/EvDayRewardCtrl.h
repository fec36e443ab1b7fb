#pragma once
// Owner of the every-day reward cards: once a calendar day the home shows
// nine face-down cards; the first pick is free, a video buys one more from a
// richer pool. The used day is saved ("EvDayRewardMgr.txt"); a new player
// gets no cards on the first day.

#include <optional>
#include <string>
#include <vector>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "game/foundation/data/DataManagerBase.h"
#include "game/foundation/rewards/ComRewardData.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/meta/rewards/offers/DayWindow.h"

namespace Tolvane {

class EvDayRewardMgr : public GameFramework::DataManagerBase {
 public:
  void OnInit() override { UpdataData(true); }
  void OnSave() override;
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override;
  // The window moves to today, then saved.
  void UpdateLimTimeSpan();

  std::optional<EvDayRewardData> rewardData;
  bool canSave = true;
};

// The cards' draws over the award rows of the settings.
class EvDayRewardSystem {
 public:
  void InitConfig();
  // count rewards of the video (ad) or free pool of a freshly picked row.
  std::vector<ComRewardData> RefreshRewardDatas(bool ad, int count) const;
  const std::string& infoContent() const { return infoContent_; }

 private:
  std::vector<int> awardIds_;
  std::string infoContent_;
};

class EvDayRewardCtrl : public GameFramework::ControlBase<EvDayRewardCtrl>, public GameFramework::IControl {
 public:
  EvDayRewardCtrl();
  ~EvDayRewardCtrl() override;
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float, float) override {}
  void OnDispose() override;

  // Outside the used day the card pop-up is queued at home; true then.
  bool CheckOpenEvDayRewardUI();
  // Grants the picks and marks today as used.
  void GetCurGifts(std::vector<ComRewardData> rewards);
  const EvDayRewardSystem& rewardSystem() const { return rewardSystem_; }
  EvDayRewardData* Data() const;

 private:
  void OnSecondTick();

  EvDayRewardMgr* manager_ = nullptr;
  NormalTimeHelper secondTimer_;
  EvDayRewardSystem rewardSystem_;
  bool isCanCheck_ = false;
  int checkTickCount_ = 0;
  bool activeUpdate_ = true;
};

void RegisterEvDayRewardDataManager();

}  // namespace Tolvane
