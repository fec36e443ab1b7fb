#pragma once
// The trophy calendar: one level for every day from the first calendar month
// up to today, drawn when the day is first played from pools that follow the
// player's progress and the day's type; a month with every day won earns its
// trophy.

#include <memory>
#include <vector>

#include "game/foundation/data/DiffType.h"
#include "game/level/LevelModelControl.h"
#include "game/meta/activities/dated/TrophyLevelData.h"

namespace Tolvane {

class TrophyLevelCtrl : public LevelModelControl<TrophyLevelCtrl> {
 public:
  bool IsAreadyUnlock();
  void SetIsAreadyUnlock(bool v) { Data().isAreadyUnlock = v; }
  bool HavePopUnlockPopUI() { return Data().havePopUnlockPopUI; }
  void SetHavePopUnlockPopUI(bool v) { Data().havePopUnlockPopUI = v; }
  bool HaveComGuide() { return Data().haveComGuide; }
  void SetHaveComGuide(bool v) { Data().haveComGuide = v; }
  int LastSpecialLevelT() { return Data().lastSpecialLevelT; }
  void SetLastSpecialLevelT(int v) { Data().lastSpecialLevelT = v; }
  int& CurCirMixParam_Noraml() { return Data().curCirMixParam_Noraml; }
  int& CurCirMixParam_Fif() { return Data().curCirMixParam_Fif; }
  int& CurCirMixParam_mul() { return Data().curCirMixParam_mul; }

  bool IsComData(const DataInfo& d);
  bool IsComData(int year, int month);
  bool CheckeDayUnlock(const DataInfo& d);
  void UpdateCurSelectData();
  void UpdateSelectData(int year, int month);
  void ComOneLevel();
  void CheckUnlock();
  bool IsMaskLevel() override { return diffType == DiffType::Mask; }
  // Writes both day lists back into the record.
  void SaveDataInfos();

  const LevelConfig* GetModelLevelConfig() override;
  int GetLevelReportIndex() override;
  void EnterModel() override;
  void OnEnterModel() override;
  void OnInit() override;
  void Updata(float elapse, float realElapse) override;

  // Moves the selection (and the calendar's) to d.
  void Select(const DataInfo& d);

  TrophyLevelManager* manager = nullptr;
  DataInfo curSelectData;
  DiffType diffType = DiffType::Normal;
  std::unique_ptr<AlreadyUnlockDataInfo> alreadyUnlock;
  std::unique_ptr<AlreadyComDataInfo> alreadyCom;
  bool isInGuiding = false;
  std::vector<int> normalPool, mulPool, fifPool;
  float secondTimer = 0;
  DataInfo minDateTime;

 private:
  friend class GameFramework::ControlBase<TrophyLevelCtrl>;
  TrophyLevelCtrl() = default;
  TropyLevelData& Data();
  void FillPools();
  void ReadDays();
  const LevelConfig* PickDayLevel(bool retry);
  int& ShiftOf(DiffType t);
  void ComLevelUpdateSelectData();
  TropyLevelData fallback_;
};

}  // namespace Tolvane
