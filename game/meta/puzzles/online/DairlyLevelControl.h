#pragma once
// The limited-time daily activity: announcement and run count-downs from the
// settings, a fixed number of levels drawn from the daily table (by
// difficulty group when the process names one per position) and a gift box
// per reached level.

#include <algorithm>
#include <optional>
#include <vector>

#include "game/level/modes/LimTimeModeBase.h"
#include "game/meta/puzzles/online/OnlineRecords.h"

namespace Tolvane {

class DairlyLevelControl : public LimTimeALevelCtrlBase<DairlyLevelControl> {
 public:
  void OnInit() override;

  int CurLevelIndex() override { return Data().curLevelIndex; }
  void SetCurLevelIndex(int v) override;
  bool IsAlreadyUnlock() override { return IsOpenModel() && Data().isAlreadyUnlock; }
  void SetIsAlreadyUnlock(bool v) override;
  int CurTimeDown() override { return Data().curTimeDown; }
  void SetCurTimeDown(int v) override;
  bool IsFirstPre() override { return IsOpenModel() && Data().isFirstPre; }
  void SetIsFirstPre(bool v) override;
  DairlyState curDairlyState() override { return static_cast<DairlyState>(Data().curDairlyState); }
  void SetCurDairlyState(DairlyState v) override;
  int FirstPreTime() override;
  int PreTime() override;
  int RunTime() override;
  bool LevelIsCom() override { return CurLevelIndex() > LevelNum(); }
  bool IsOpenModel() override;
  void ResetAcitivity() override;
  void StartActivity() override;
  void InitStateFsm() override;

  void RefreshCirMixParam() override { curCirMixParam = std::max(0, curCirTemp() - 1); }
  const LevelConfig* GetModelLevelConfig() override;
  int GetLevelReportIndex() override { return CurLevelIndex() + 400000; }
  void ExitModel(bool backHome, bool arg) override;

  int LevelNum() const;
  std::vector<int> giftLevelIndex() const;
  int CurGiftLevelIndex() { return Data().curGiftLevelIndex; }
  void SetCurGiftLevelIndex(int v) { Data().curGiftLevelIndex = v; }
  int curCirTemp() { return Data().curCirTemp; }
  const IntList& curLevelIds() { return Data().curLevelIds; }
  void CheckCurBoxIsGet();
  void UpdateLevelIDs();
  int GetCurGiftPoolID(int giftLevel);

  DairlyLevelManager* dairlyLevelManager = nullptr;
  // The process's difficulty group per level position (DarilyLevelConfig); none draws plainly.
  std::optional<std::vector<int>> DarilyLevelConfig;

 protected:
  int64_t ExitTimeSpan() override { return Data().exitTimeSpan; }
  void SetExitTimeSpan(int64_t v) override { Data().exitTimeSpan = v; }
  bool CheckIsMaskLevel() override;

 private:
  friend class GameFramework::ControlBase<DairlyLevelControl>;
  DairlyLevelControl() = default;
  DairlyLevelData& Data();
  void DrawLevelIdsByGroup(const std::vector<int>& groups);
  const LevelConfig* LevelAtPosition();
  DairlyLevelData fallback_;
};

}  // namespace Tolvane
