#pragma once
// The records the activities hand to the screens and level control: calendar
// dates, the daily challenge's phase, championship participants and the
// activities that mark levels on the ball list.

#include <string>

namespace Tolvane {

// A calendar date.
struct DataInfo {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const DataInfo&, const DataInfo&) = default;
};

enum class DairlyState { WaitPre = 0, Pre = 1, Run = 2 };

// One championship participant as its control ranks it.
struct ChampionJoint {
  std::string nameEntry;  // "key;display name"
  float progress = 0;     // raw progress value
  int rank = 1;           // 1 is first
  std::string frameName;  // avatar frame
  bool isPlayer = false;
};

struct LevelMarkActivity {
  bool open = false;     // the activity's feature is switched on
  bool running = false;  // the activity is under way
  int startLevelIndex = 0;
  int endLevelIndex = 0;
};

// What a collect pop-up offers for a collectable picked up in a level: an
// amount for coins, or a random amount in [adMin, adMax] for a video.
struct CollectOffer {
  int coinGet = 0;
  int coinPrice = 0;
  int adMin = 0;
  int adMax = 0;
};

}  // namespace Tolvane
