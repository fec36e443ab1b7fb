#pragma once
// The activities owner: the one answer to IActivityServices. Each group of
// activities lives in its own room (dated modes, level windows and
// treasures, race and championship) and answers its part of the face here;
// what no room answers yet keeps the fresh player's answer.

#include <memory>

#include "game/screens/home/FreshPlayerActivities.h"

namespace Tolvane {

class ActivitiesOwner : public FreshPlayerActivities {
 public:
  ActivitiesOwner();
  ~ActivitiesOwner() override;

  // --- Dated modes and festivals: every-day challenge, trophy calendar,
  // dragon year, festival levels.

  // --- Level windows and treasures: dispatch, gift pack, timed treasure,
  // key and box.
  void StartActivityLevel() override;
  void TakeOverOldHomeLevelData() override;
  void CheckEndActivityLevel() override;
  void CheckCompetitionUnlocks() override;
  bool NewTreasureIsCanOpenBox() override;
  bool TreasureBoxShow() override;
  std::string TreasureTimeCount() override;
  LevelMarkActivity Treasure() override;
  LevelMarkActivity Gift() override;
  int TreasureCurTimeCount() override;
  void HomeCheckWindows() override;
  void HoldKeyAndBoxFor(int levelIndex) override;

  // --- Race and championship.
};

struct ActivitiesInstall {
  // Installs the owner on the activities seam.
  static void Install();
};

}  // namespace Tolvane
