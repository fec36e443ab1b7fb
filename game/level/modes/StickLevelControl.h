#pragma once
// The ball line: a second level line on the ball board with its own saved
// index, unlocked once the main line has gone far enough; leaving a ball
// level lands on the ball line's level list.

#include "game/level/LevelModelControl.h"
#include "game/level/modes/ModeManagers.h"

namespace Tolvane {

class StickLevelControl : public LevelModelControl<StickLevelControl> {
 public:
  void OnInit() override;
  void Updata(float, float) override {}

  StickLevelManager* levelManager = nullptr;
  void SaveRecord() override {
    if (levelManager) levelManager->OnSave();
  }
  int unlockLevel = 0;
  bool isInGuiding = false;

  bool IsAreadyUnlock() const;
  void SetIsAreadyUnlock(bool v);
  int CurSelectLevelIndex() const;
  void SetCurSelectLevelIndex(int v);
  int CurMaxLevelIndex() const;
  void SetCurMaxLevelIndex(int v);
  bool IsComGuide() const;
  void SetIsComGuide(bool v);

  const LevelConfig* GetRealLvConfig(int levelIndex);
  const LevelConfig* GetCurLevelConfig(int levelIndex);
  int LevelColorMix(int colorId) override;
  void RefreshCirMixParam() override;
  const LevelConfig* GetModelLevelConfig() override;
  int GetLevelReportIndex() override { return CurSelectLevelIndex() + 700000; }
  void EnterModel() override;
  void OnEnterModel() override;
  void ExitModel(bool backHome, bool levelUp) override;

  void CheckModelUnlock();
  void ComOneLevel();
  // StickModelLevelUICtrl.LevelUp as last told.
  bool levelUpShown = false;

 private:
  friend class GameFramework::ControlBase<StickLevelControl>;
  StickLevelControl() = default;
  StickLevelData& Data();
  const StickLevelData& Data() const;
  StickLevelData fallback_;
};

}  // namespace Tolvane
