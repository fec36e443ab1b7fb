#pragma once
// The lucky wheel's saved record: the used day's window, today's prizes and
// spins, and the home entry's countdown, which also runs while the game is away.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/meta/rewards/offers/DayWindow.h"

namespace Tolvane {

struct WheelEvDayRewardData : EvDayRewardData {
  std::vector<int> wheelRewards;  // prize row ids in sector order
  int isCanFreeGet = 0;           // free spins left today
  int canVideoGetCount = 0;       // video spins left today
  int wheelRewardTimeCount = 0;   // seconds left on the entry, never below 0
  std::int64_t lastExitTimeSpan = 0;  // ms stamp while the countdown ran; 0 = none

  // On going away: the moment is kept while the countdown runs.
  void StampAway(std::int64_t now);
  // On return: the whole seconds away come off the countdown; true when it changed.
  bool TakeAwayTime(std::int64_t now);

  static std::optional<WheelEvDayRewardData> FromJson(const std::string& text);
  std::string ToJson() const;
};

}  // namespace Tolvane
