#pragma once
// The one owner of the activity windows of the normal line and the one place
// the level flow asks them to start or end.

#include <memory>

#include "game/foundation/util/SingleClass.h"
#include "game/meta/activities/race/ChanpionshipTCtrl.h"
#include "game/meta/activities/race/RaceLevelCtrl.h"
#include "game/meta/activities/windows/GiftLevelCtrl.h"
#include "game/meta/activities/windows/NTreasureLevelCtrl.h"
#include "game/meta/activities/windows/TreasureLevelCtrl.h"

namespace Tolvane {

class ActivityLevelFactory : public SingleClass<ActivityLevelFactory> {
 public:
  // The controls read their managers and settings here: create it after the tables and saves are loaded.
  ActivityLevelFactory();
  ~ActivityLevelFactory();

  // A level of the normal line is entered.
  void StartActivityLevel();
  // The normal settle is set up.
  void CheckEndActivityLevel();
  // Disables every control (timers and listeners stop).
  void SingleClassToNull();
  // The level hub's upgrade from the old home-level record.
  void UpdateOldData();

  // The timed treasure when it is the open variant, else none.
  TreasureLevelCtrl* OpenTreasure() const;
  NTreasureLevelCtrl* OpenNTreasure() const;

  std::unique_ptr<RaceLevelCtrl> raceLevelCtrl;
  std::unique_ptr<TreasureLevelCtrl> treasureLevelCtrl;
  std::unique_ptr<GiftLevelCtrl> giftLevelCtrl;
  std::unique_ptr<NTreasureLevelCtrl> nTreasureLevelCtrl;
  std::unique_ptr<ChanpionshipTCtrl> chanpionshipTCtrl;
};

}  // namespace Tolvane
