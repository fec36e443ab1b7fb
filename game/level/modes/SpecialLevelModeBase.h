#pragma once
// The base of the festival level modes: a notice period, an activity period
// on calendar dates with a cup level and a background level, and up to three
// daily rewards taken once per calendar day.

#include <array>
#include <string>
#include <vector>

#include "game/level/LevelModeBase.h"
#include "game/level/modes/ModeControl.h"
#include "game/level/modes/ModeManagers.h"

namespace Tolvane {

class SpecialLevelModeBase : public LevelModeBase {
 public:
  ~SpecialLevelModeBase() override;
  // The festival mode of an activity kind (ActivityLevelType as stored) once
  // it has started, for the reports that name the kind only; null otherwise.
  static SpecialLevelModeBase* OfActivity(int activityLevelType);

  // --- configuration, filled by the concrete festival before OnInit ---
  SpecialLvManager* lvManager = nullptr;
  int activityLevelType = 0;
  std::array<int, 3> noticeDate{}, startDate{}, endDate{};
  std::vector<int> loadRewardList;
  int cupLevelReportIndex = 0, bgLevelReportIndex = 0;
  std::string cupLevelName, bgLevelName;
  int activityUIType = 0, noticeUIType = 0;
  int reportActivityName = 0;
  int cupRewardSkinID = 0, bgRewardSkinID = 0;
  std::string entryIconSpName, entryIconSpAtlas;

  // --- state ---
  bool IsInAct = false, IsInNoticeAct = false, ActivityEnd = false;
  float secondTimer = 0;
  int64_t noticeTime = 0;
  int curLoadRewardT = 0, curLoadRewardN = 0;
  bool IsCupLevel = false;

  virtual bool ActivityIsOpen() = 0;
  virtual bool IsUnlockActivity() { return true; }
  virtual void CloseNoticeUI() {}
  virtual void OnActivityEnd() {}
  // The notice screen's count-down refresh (NewYearNoticeUI.RefreshTimeShow) and the page's reward cells.
  virtual void RefreshNoticeTimeShow() {}
  virtual void RefreshRewardCells() {}

  // --- the record ---
  bool IsComCupLevel() { return Data().isComCupLevel; }
  void SetIsComCupLevel(bool v) { Data().isComCupLevel = v; }
  bool IsComBgLevel() { return Data().isComBgLevel; }
  void SetIsComBgLevel(bool v) { Data().isComBgLevel = v; }
  int LoadGetRewardNum() { return Data().loadGetRewardDay; }
  void SetLoadGetRewardNum(int v) { Data().loadGetRewardDay = v; }
  bool IsHaveAutoPopNotice() { return Data().isHaveAutoPopNotice; }
  void SetIsHaveAutoPopNotice(bool v) { Data().isHaveAutoPopNotice = v; }
  int64_t GetDayLimitTimeSpam_Min() { return Data().getDayLimitTimeSpam_Min; }
  int64_t GetDayLimitTimeSpam_Max() { return Data().getDayLimitTimeSpam_Max; }
  bool LoadRewardIsAllGet() { return LoadGetRewardNum() > 2; }
  bool ActivityIsCom();

  void CheckInAct();
  bool CheckIsCanGetLoadReward(bool& allGot);
  void GetCurLoadReward(bool doubled);
  std::string GetLevelName();

  const LevelConfig* GetModelLevelConfig() override { return nullptr; }
  int GetLevelReportIndex() override { return IsCupLevel ? cupLevelReportIndex : bgLevelReportIndex; }
  void EnterModel() override;
  void OnEnterModel() override;
  void ExitModel(bool backHome, bool levelUp) override;

 protected:
  void SpecialOnInit();
  void SpecialUpdata(float realElapse);

 private:
  SpecialLevelData& Data();
  SpecialLevelData fallback_;
};

template <class T>
class SpcialLvFlyWeightCtrl : public ModeControl<T, SpecialLevelModeBase> {
 public:
  void OnInit() override { this->SpecialOnInit(); }
  void Updata(float, float realElapse) override { this->SpecialUpdata(realElapse); }
};

}  // namespace Tolvane
