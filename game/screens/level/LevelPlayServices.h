#pragma once
// What the level screens ask of the level hub and its boosters, and the
// level hub's answers (HubLevelPlayServices), which the play screens install
// when they register; tests install their own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/Seam.h"
#include "game/board/services/BoardLevelServices.h"

namespace Tolvane {


// What the play screen's title and second line show in the special modes.
struct ModeTitle {
  std::string diffName;       // online-time level: its difficulty
  std::string levelName;      // festival level: the mode's level name
  int modeComStepNum = 0;     // festival level: its row's moves (0: no moves label)
  int endgameLevelIndex = 0;  // the endgame puzzle chosen
  int endlessCount = 0;       // the run's count: the no-limit run's total, else its board's
  int endlessRecord = 0;      // the best run
  int endlessTimeCount = 0;   // the time-limited run's seconds left
  int needComCups = 0;        // tubes the level needs
  int comCups = 0;            // tubes completed in the level
};

class ILevelPlayServices {
 public:
  virtual ~ILevelPlayServices() = default;
  // LevelControl
  virtual int curStep() = 0;
  virtual void SetCurStep(int steps) = 0;
  virtual bool levelLoadCom() = 0;
  virtual LevelModelType levelModel() = 0;
  virtual void GameRelive() = 0;
  virtual void GameFail() = 0;
  virtual int CurCoinNum() = 0;
  virtual bool UseCoin(int coins) = 0;
  virtual void StartTimeLevelCount(int seconds) = 0;
  virtual void StopTimeLevelCount() = 0;
  virtual int curTimeLevelCount() = 0;
  virtual void InitStepData() = 0;
  virtual void ResetTimeLevelCount() = 0;
  virtual void ExitModel(bool backHome, bool levelUp, bool third) = 0;
  virtual std::string GetStepTexShow() = 0;
  virtual int CurLevelIndex() = 0;
  virtual bool isEndlessActive() = 0;
  // The time-limited endless type (any type other than NoLimit).
  virtual bool endlessTimeLimit() = 0;
  virtual void ResetRank() = 0;
  // The endless run starts over (the time-limited type's restart).
  virtual void RestartModel() = 0;
  // Restarts left to the untimed run; none left, a dead end settles it.
  virtual int CurRestartTimes() = 0;
  virtual void StartPopGameSettleCor() = 0;
  // An untimed state tip shows or hides: the endless and endgame modes, while
  // active, lead to their restart tips while a no-way tip stands.
  virtual void SetNoWayIsShow(bool shown) = 0;
  // The time-limited run's clock starts (or goes on) once a board has entered.
  virtual void AddLevelTimeCount() = 0;
  // Tubes completed in the endless run (the time-limited type: on its board).
  virtual int endlessComCupNum() = 0;
  // The endless factory's re-deal mark: set by the board's re-deal, cleared
  // when the re-rank effect ends.
  virtual bool isReRanking() = 0;
  virtual void ClearReRanking() = 0;
  // The add-tube and tap boosters of a dead-end offer.
  virtual void AddOneCup(bool deadReplay) = 0;
  virtual void TapUseDirect() = 0;
  // The booster a dead-end offer makes (LevelControl.GetReplayProp): the tap
  // pour (2) once a replay has added a tube on this level, else 2 or 4.
  virtual int GetReplayProp() = 0;
  // Restarts of the level on screen since it started (LevelControl.ClickRestartNum).
  virtual int ClickRestartNum() = 0;
  virtual void SetClickRestartNum(int n) = 0;
  // Quick pass unlocks by level once a level is on screen, and its first-unlock
  // announcement opens from the guide check.
  virtual void CheckIsUnlockQuickPass() = 0;
  virtual bool CheckQuickPassLvGuide() = 0;
  // The settings pointer that leads to the quick-pass switch is due until the
  // player has opened the settings once after the unlock.
  virtual bool IsAlreadyUnlockPassLv() = 0;
  virtual bool IsComQucikPassGuide() = 0;
  virtual void SetIsComQucikPassGuide(bool done) = 0;
  // A restart of a normal level: its restart count is saved, and it can no
  // longer be passed at the first try.
  virtual void RecodeCurRestartNum() = 0;
  virtual void SetIsOncePassLv(bool once) = 0;
  // A restart of the highest level reached counts as a special-gift replay.
  virtual void AddRestartReplay() = 0;
  virtual bool CheckIsShowSkip() = 0;
  // The level is passed as a skip (after its video): the settle screen opens.
  virtual void SkipLevel() = 0;
  // The row of the level type in play (ProcessControl.curLevelConfigType).
  virtual int curLevelConfigType() = 0;
  // The activities (ActivityLevelType) whose level is lost with this one: the
  // new-year and valentine levels while switched on, the online-time level.
  virtual std::vector<int> LostActivityKinds() = 0;
  virtual ModeTitle GetModeTitle() = 0;
  // The level-up banner's row flag, and its pulse's half-period in ms.
  virtual bool IsLevelUpUpLevel() = 0;
  virtual int levelUpUpAnimT() = 0;
  // The highest level reached is the one on screen (the championship count shows there).
  virtual bool IsAtMaxLevel() = 0;
  // Test jumps: the normal line, or the ball line, enters again at that level.
  virtual void JumpToLevel(int index, bool ballLine) = 0;
};

GameFramework::Seam<ILevelPlayServices>& LevelPlayServices();

// The level hub (LevelControl) and the boosters of game/level.
class HubLevelPlayServices final : public ILevelPlayServices {
 public:
  int curStep() override;
  void SetCurStep(int steps) override;
  bool levelLoadCom() override;
  LevelModelType levelModel() override;
  void GameRelive() override;
  void GameFail() override;
  int CurCoinNum() override;
  bool UseCoin(int coins) override;
  void StartTimeLevelCount(int seconds) override;
  void StopTimeLevelCount() override;
  int curTimeLevelCount() override;
  void InitStepData() override;
  void ResetTimeLevelCount() override;
  void ExitModel(bool backHome, bool levelUp, bool toPage) override;
  std::string GetStepTexShow() override;
  int CurLevelIndex() override;
  bool isEndlessActive() override;
  bool endlessTimeLimit() override;
  void ResetRank() override;
  void RestartModel() override;
  int CurRestartTimes() override;
  void StartPopGameSettleCor() override;
  void AddLevelTimeCount() override;
  void SetNoWayIsShow(bool shown) override;
  int endlessComCupNum() override;
  bool isReRanking() override;
  void ClearReRanking() override;
  void AddOneCup(bool deadReplay) override;
  void TapUseDirect() override;
  int GetReplayProp() override;
  int ClickRestartNum() override;
  void SetClickRestartNum(int n) override;
  void CheckIsUnlockQuickPass() override;
  bool CheckQuickPassLvGuide() override;
  bool IsAlreadyUnlockPassLv() override;
  bool IsComQucikPassGuide() override;
  void SetIsComQucikPassGuide(bool done) override;
  void RecodeCurRestartNum() override;
  void SetIsOncePassLv(bool once) override;
  void AddRestartReplay() override;
  bool CheckIsShowSkip() override;
  void SkipLevel() override;
  int curLevelConfigType() override;
  std::vector<int> LostActivityKinds() override;
  ModeTitle GetModeTitle() override;
  bool IsLevelUpUpLevel() override;
  int levelUpUpAnimT() override;
  bool IsAtMaxLevel() override;
  void JumpToLevel(int index, bool ballLine) override;
};

}  // namespace Tolvane
