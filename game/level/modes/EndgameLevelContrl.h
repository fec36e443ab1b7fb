#pragma once
// The endgame puzzles: hand-made boards unlocked by progress in the normal
// line and chosen one at a time; a blinking restart tip while the board has
// no move left.

#include <optional>
#include <vector>

#include "game/level/LevelModelControl.h"
#include "game/level/modes/ModeManagers.h"

namespace Tolvane {

class EndgameLevelContrl : public LevelModelControl<EndgameLevelContrl> {
 public:
  void OnInit() override;
  void Updata(float elapse, float realElapse) override;

  EndgameLevelManager* endgameManager = nullptr;
  void SaveRecord() override {
    if (endgameManager) endgameManager->OnSave();
  }
  int unlockLevel = 0;
  bool isMaskLevel = false;
  bool noWayIsShow = false;
  float restartTipDelay = 0;
  float tipTimer = 10;
  bool restartTipShown = false;
  bool isInGuiding = false;

  int CurSelectLevelIndex() { return Data().curSelectLevelIndex; }
  void SetCurSelectLevelIndex(int v) { Data().curSelectLevelIndex = v; }
  std::vector<int>& AlreadyComLevelIndexs() { return Data().alreadyComLevelIndexs; }
  std::vector<int>& AlreadyUnlockLevelIndexs() { return Data().alreadyUnlockLevelIndexs; }
  std::vector<int>& UnlockButNotStartIndexs() { return Data().unlockButNotStartIndexs; }
  bool IsComGuide() { return Data().isComGuide; }
  void SetIsComGuide(bool v) { Data().isComGuide = v; }
  bool IsGuideCompleted() { return IsComGuide(); }
  bool IsAreadyUnlock();
  void SetIsAreadyUnlock(bool v) { Data().isAreadyUnlock = v; }

  const LevelConfig* GetModelLevelConfig() override;
  int GetLevelReportIndex() override { return CurSelectLevelIndex() + 510000; }
  void EnterModel() override;
  void OnEnterModel() override;
  void ExitModel(bool backHome, bool levelUp) override;
  bool IsMaskLevel() override { return isMaskLevel; }

  void RefreshSelectIndex();
  void CheckAlreadyUnlockLv();
  void ComLevel();
  void CheckModelUnlock();

  // The row handed out: a copy whose waters are the endgame layout.
  std::optional<LevelConfig> handedRow;

 private:
  friend class GameFramework::ControlBase<EndgameLevelContrl>;
  EndgameLevelContrl() = default;
  EndgameLevelData& Data();
  void ShowTip(bool show);
  EndgameLevelData fallback_;
};

}  // namespace Tolvane
