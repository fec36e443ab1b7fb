#pragma once
// What the ball list's level nodes read of the activities that mark levels
// (the race, the timed treasure and the gift activity): whether each is open
// and running and its start and end levels, and the treasure count-down.

#include "framework/services/Seam.h"

namespace Tolvane {

struct LevelMarkActivity {
  bool open = false;     // the activity's feature is switched on
  bool running = false;  // the activity is under way
  int startLevelIndex = 0;
  int endLevelIndex = 0;
};

class IStickActivityServices {
 public:
  virtual ~IStickActivityServices() = default;
  virtual LevelMarkActivity Race() = 0;      // ActivityLevelFactory's race control
  virtual LevelMarkActivity Treasure() = 0;  // ... its treasure control
  virtual LevelMarkActivity Gift() = 0;      // ... its gift control
  virtual int TreasureTimeCount() = 0;       // TreasureLevelCtrl.CurTimeCount, seconds
};

GameFramework::Seam<IStickActivityServices>& StickActivityServices();

// The answers while the activities are not in the game: none is open.
struct FreshPlayerStickActivities final : IStickActivityServices {
  LevelMarkActivity Race() override { return {}; }
  LevelMarkActivity Treasure() override { return {}; }
  LevelMarkActivity Gift() override { return {}; }
  int TreasureTimeCount() override { return 0; }
};

}  // namespace Tolvane
