#pragma once
// Wall-clock time of the level modes, all read from the framework's one
// injectable clock (LocalClock): millisecond stamps of local date-times and
// the bounds of a calendar day.

#include <cstdint>

#include "framework/LocalClock.h"

namespace Tolvane::ModeTime {

// UtilityWays.GetCurTimeSpan: now as a framework stamp in ms.
int64_t Now();
GameFramework::LocalDateTime NowDate();
int64_t Stamp(GameFramework::LocalDateTime dt);
// 00:00:00 and 23:59:59 of the day holding dt.
int64_t DayStart(GameFramework::LocalDateTime dt);
int64_t DayEnd(GameFramework::LocalDateTime dt);
// Whole seconds from stamp `from` to `to`, never below 0 (a clock set back adds nothing).
int64_t SecondsBetween(int64_t from, int64_t to);

}  // namespace Tolvane::ModeTime
