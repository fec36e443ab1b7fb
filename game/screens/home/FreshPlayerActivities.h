#pragma once
// The activities as a fresh player meets them, from the records the screens
// keep: the activities' owner derives from FreshPlayerActivities.

#include <memory>

#include "game/foundation/services/ActivityServices.h"

namespace Tolvane {

// The trophy challenge's unlock as its settle check records it: a trophy
// switch is on and the player has passed TrophyLevelUnlockLv.
bool TrophyUnlockedByLevel();

// A player who has started no activity: today picked, the daily challenge
// unlocked once its pop-up was shown, the trophy calendar unlocking with the
// level reached. Entering the daily mode is the daily owner's (only logged here).
class FreshPlayerActivities : public NoActivities {
 public:
  // Unlocked once its unlock pop-up was shown (after DailyLevelUnlockLv).
  bool DairlyIsAlreadyUnlock() override;
  bool TrophyIsAreadyUnlock() override { return TrophyUnlockedByLevel(); }
  DataInfo TrophyCurSelectData() override;
  // The challenge starts in the month the player first meets it.
  DataInfo TrophyMinDateTime() override;
  void TrophyUpdateCurSelectData() override;
  DataInfo DragonStartDate() override;
  DataInfo DragonEndDate() override;
};

std::unique_ptr<IActivityServices> MakeFreshPlayerActivities();

}  // namespace Tolvane
