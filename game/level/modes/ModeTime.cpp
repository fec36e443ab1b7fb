/*
 * Turns local date-times into millisecond stamps, day bounds and elapsed seconds, so that the
 * modes can compare times as plain integers.
 */
#include "game/level/modes/ModeTime.h"

#include "framework/TimeHelper.h"
#include "game/foundation/util/UtilityWays.h"

namespace Tolvane::ModeTime {

using GameFramework::LocalDateTime;
using GameFramework::TimeHelper;

int64_t Now() { return UtilityWays::Instance().GetCurTimeSpan(); }
LocalDateTime NowDate() { return GameFramework::LocalClock::Now(); }
int64_t Stamp(LocalDateTime dt) { return TimeHelper::ToTimestampLong(dt); }
int64_t DayStart(LocalDateTime dt) { return Stamp(dt.Date()); }
int64_t DayEnd(LocalDateTime dt) { return Stamp(dt.Date().AddMilliseconds(86399LL * 1000)); }
// The remainder is dropped: from 1000 to 3999 gives 2.
int64_t SecondsBetween(int64_t from, int64_t to) { return to > from ? (to - from) / 1000 : 0; }

}  // namespace Tolvane::ModeTime
