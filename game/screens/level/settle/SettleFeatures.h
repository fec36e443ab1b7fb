#pragma once
// What the settle screens ask of the activities and the picture puzzles (the
// ranks, rewards and ads are asked through their owners' faces in
// game/foundation/services). Until a feature installs its own, the host
// installs the fresh player's answers below (no activity runs, nothing is
// unlocked, counters kept here).

#include <cstdint>
#include <string>
#include <vector>

#include "framework/services/Seam.h"

namespace Tolvane {

// ActivityLevelFactory and its controls, the dragon-year, trophy, daily and
// every-day challenge controls.
class ISettleActivityServices {
 public:
  virtual ~ISettleActivityServices() = default;
  virtual void CheckEndActivityLevel() = 0;
  virtual void TrophyComOneLevel() = 0;
  virtual void TrophyCheckUnlock() = 0;
  virtual void DragonYearAfterNewLevel() = 0;  // RefreshTryOutLevelGap, CheckActicityUnlock
  // Championship, then key-and-box: unlock check and end check when switched on.
  virtual void CheckCompetitionUnlocks() = 0;
  virtual bool ChampionshipRunning() = 0;  // isOpenAcitivityFunc and IsInActivity
  virtual void EveryChallCheckModelUnlock() = 0;
  virtual bool DairlyIsAlreadyUnlock() = 0;
  // The daily settle: the completed level, its progress and reward stages.
  virtual void EveryChallLevelCom() = 0;
  virtual int GetCurShowLevelPro() = 0;
  virtual int maxShowPro() = 0;
  virtual void CheckCurBoxIsGet_GameSettle() = 0;
  // The progress value of each reward stage marker.
  virtual std::vector<int> StageProgress() = 0;
};

// OnlineALevelCtrl, SpuzzleLevelControl, DiamondSpuzzleControl, H5GaneEntryControl.
class ISettlePuzzleServices {
 public:
  virtual ~ISettlePuzzleServices() = default;
  virtual void H5CheckIsNeedPopUI() = 0;
  virtual void OnlineComOneLevel() = 0;
  virtual bool OnlineIsOpenModel() = 0;
  virtual bool OnlineIsUnlocked() = 0;
  virtual void OnlineUnlockDairlyModel() = 0;
  virtual void SpuzzleComOneLevel() = 0;
  virtual void CheckPuzzleUnlocks() = 0;  // SpuzzleLevelControl.CheckTolvaneUnlock, DiamondSpuzzleControl.CheckSpuzzleUnlock
};

class NoActivitiesRunning : public ISettleActivityServices {
 public:
  void CheckEndActivityLevel() override {}
  void TrophyComOneLevel() override {}
  void TrophyCheckUnlock() override {}
  void DragonYearAfterNewLevel() override {}
  void CheckCompetitionUnlocks() override {}
  bool ChampionshipRunning() override { return false; }
  void EveryChallCheckModelUnlock() override {}
  // Announced once: the unlock pop-up records it (DailyUnlockRecord).
  bool DairlyIsAlreadyUnlock() override;
  void EveryChallLevelCom() override { ++progress; }
  int GetCurShowLevelPro() override { return progress; }
  int maxShowPro() override { return 10; }
  void CheckCurBoxIsGet_GameSettle() override {}
  std::vector<int> StageProgress() override { return {3, 6, 10}; }
  int progress = 0;
};

class NoPuzzlesOpen : public ISettlePuzzleServices {
 public:
  void H5CheckIsNeedPopUI() override {}
  void OnlineComOneLevel() override {}
  bool OnlineIsOpenModel() override { return false; }
  bool OnlineIsUnlocked() override { return false; }
  void OnlineUnlockDairlyModel() override {}
  void SpuzzleComOneLevel() override {}
  void CheckPuzzleUnlocks() override {}
};

GameFramework::Seam<ISettleActivityServices>& SettleActivityServices();
GameFramework::Seam<ISettlePuzzleServices>& SettlePuzzleServices();

}  // namespace Tolvane
