#pragma once
// The New Year and Valentine festivals: a notice period, then an activity
// period with a cup challenge and a background challenge (each granting a
// festival skin once passed) and three daily reward cards, at most one a day.

#include <array>
#include <string>
#include <vector>

#include "game/foundation/util/ExtesionMethod.h"
#include "game/level/modes/ModeManagers.h"
#include "game/level/modes/SpecialLevelModeBase.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/meta/activities/dated/DatedScreens.h"

namespace Tolvane {

// The festival control as the festival screens see it.
class ISpecialActivityLevel {
 public:
  virtual ~ISpecialActivityLevel() = default;
  virtual bool IsComCupLevel() = 0;
  virtual void SetIsComCupLevel(bool v) = 0;
  virtual bool IsComBgLevel() = 0;
  virtual void SetIsComBgLevel(bool v) = 0;
  virtual std::array<int, 3> StartDate() = 0;
  virtual std::array<int, 3> EndDate() = 0;
  virtual std::string CupLevelName() = 0;
  virtual std::string BgLevelName() = 0;
  virtual bool GetIsCupLevel() = 0;
  virtual void SetIsCupLevel(bool v) = 0;
  virtual int NoticeTime() = 0;
  virtual bool ActivityIsCom() = 0;
  virtual int CupRewardSkinID() = 0;
  virtual int BgRewardSkinID() = 0;
  virtual bool IsUnlockActivity() = 0;
  virtual bool GetIsInAct() = 0;
  virtual bool GetIsInNoticeAct() = 0;
  virtual bool GetActivityEnd() = 0;
  virtual int LoadGetRewardNum() = 0;
  virtual bool IsHaveAutoPopNotice() = 0;
  virtual void SetIsHaveAutoPopNotice(bool v) = 0;
  // A card may be taken now; allTaken once every card of the list is taken.
  virtual bool CheckIsCanGetLoadReward(bool& allTaken) = 0;
  virtual void GetCurLoadReward(bool doubled) = 0;
  virtual void EnterModel() = 0;
  virtual void ExitModel(bool backHome, bool arg) = 0;
  virtual int GetLevelReportIndex() = 0;
};

// A festival's record: the daily card count is clamped to 0..3 when read.
class FestivalLvManager : public SpecialLvManager {
 protected:
  bool InRange(const SpecialLevelData& d) const override;
  void Repair(SpecialLevelData& d) const override;
  bool SaveAllowed() const override;
  virtual bool SwitchOn() const = 0;
};
class NewYearLevelManager : public FestivalLvManager {
 protected:
  bool SwitchOn() const override;
};
class ValentineDayLevelManager : public FestivalLvManager {
 protected:
  bool SwitchOn() const override;
};

// The parts of the festival controls that do not depend on the festival.
// A card is taken only while 0 <= cards taken < min(3, cards in the list).
bool FestivalCanTakeCardOf(SpecialLevelModeBase& m, bool& allTaken);
const LevelConfig* FestivalLevelOf(SpecialLevelModeBase& m);
void FestivalInitOf(SpecialLevelModeBase& m);
// The open notice's countdown and the open page's cards follow the festival.
void RefreshFestivalNotice(const char* noticeScreen);
void RefreshFestivalCards();

// What both festivals share over the generic festival mode.
template <class T>
class FestivalLevelControl : public SpcialLvFlyWeightCtrl<T>, public ISpecialActivityLevel {
 public:
  bool IsComCupLevel() override { return SpecialLevelModeBase::IsComCupLevel(); }
  void SetIsComCupLevel(bool v) override { SpecialLevelModeBase::SetIsComCupLevel(v); }
  bool IsComBgLevel() override { return SpecialLevelModeBase::IsComBgLevel(); }
  void SetIsComBgLevel(bool v) override { SpecialLevelModeBase::SetIsComBgLevel(v); }
  std::array<int, 3> StartDate() override { return this->startDate; }
  std::array<int, 3> EndDate() override { return this->endDate; }
  std::string CupLevelName() override { return this->cupLevelName; }
  std::string BgLevelName() override { return this->bgLevelName; }
  bool GetIsCupLevel() override { return this->IsCupLevel; }
  void SetIsCupLevel(bool v) override { this->IsCupLevel = v; }
  int NoticeTime() override { return static_cast<int>(this->noticeTime); }
  bool ActivityIsCom() override { return SpecialLevelModeBase::ActivityIsCom(); }
  int CupRewardSkinID() override { return this->cupRewardSkinID; }
  int BgRewardSkinID() override { return this->bgRewardSkinID; }
  // Both bases ask it; each festival answers once for both.
  bool IsUnlockActivity() override = 0;
  bool GetIsInAct() override { return this->IsInAct; }
  bool GetIsInNoticeAct() override { return this->IsInNoticeAct; }
  bool GetActivityEnd() override { return this->ActivityEnd; }
  int LoadGetRewardNum() override { return SpecialLevelModeBase::LoadGetRewardNum(); }
  bool IsHaveAutoPopNotice() override { return SpecialLevelModeBase::IsHaveAutoPopNotice(); }
  void SetIsHaveAutoPopNotice(bool v) override { SpecialLevelModeBase::SetIsHaveAutoPopNotice(v); }
  bool CheckIsCanGetLoadReward(bool& allTaken) override { return FestivalCanTakeCardOf(*this, allTaken); }
  void GetCurLoadReward(bool doubled) override {
    bool all = false;
    if (CheckIsCanGetLoadReward(all)) SpecialLevelModeBase::GetCurLoadReward(doubled);
  }
  void EnterModel() override { SpecialLevelModeBase::EnterModel(); }
  void ExitModel(bool backHome, bool arg) override { SpecialLevelModeBase::ExitModel(backHome, arg); }
  int GetLevelReportIndex() override { return SpecialLevelModeBase::GetLevelReportIndex(); }
  // The two challenges play the festival table's rows named by their report indices.
  const LevelConfig* GetModelLevelConfig() override { return FestivalLevelOf(*this); }
  void CloseNoticeUI() override {
    if (!this->ActivityIsOpen()) return;
    SpecialLevelModeBase::CloseNoticeUI();
    DatedScreens::CloseIfOpen(NoticeScreen());
  }
  void OnInit() override {
    Configure();
    FestivalInitOf(*this);
    this->SpecialOnInit();
    // The festival's page shows at home once a run while the activity is on.
    if (this->ActivityIsOpen() && this->IsInAct && this->IsUnlockActivity())
      LevelHomeServices()->AddInPopUI(static_cast<PopUIType>(this->activityUIType));
  }
  void RefreshNoticeTimeShow() override { RefreshFestivalNotice(NoticeScreen()); }
  void RefreshRewardCells() override { RefreshFestivalCards(); }

 protected:
  // The settings of one festival, set before the festival start-up runs.
  virtual void Configure() = 0;
  virtual const char* NoticeScreen() const = 0;
  // The settings' dates are real days in order.
  bool datesOk_ = false;
};

class NewYearLevelControl : public FestivalLevelControl<NewYearLevelControl> {
 public:
  bool ActivityIsOpen() override;
  bool IsUnlockActivity() override { return ActivityIsOpen(); }

 protected:
  void Configure() override;
  const char* NoticeScreen() const override { return "NewYearNoticeUI"; }

 private:
  friend class GameFramework::ControlBase<NewYearLevelControl>;
  NewYearLevelControl() = default;
};

class ValentineLevelControl : public FestivalLevelControl<ValentineLevelControl> {
 public:
  bool ActivityIsOpen() override;
  bool IsUnlockActivity() override;

 protected:
  void Configure() override;
  const char* NoticeScreen() const override { return "ValentineNoticeUI"; }

 private:
  friend class GameFramework::ControlBase<ValentineLevelControl>;
  ValentineLevelControl() = default;
};

struct SpecialActivityFactory {
  // NewYearActivity and ValentineActivity have a control; every other type none.
  static ISpecialActivityLevel* GetActivityLevel(ActivityLevelType type);
};

}  // namespace Tolvane
