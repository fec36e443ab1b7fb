#pragma once
// Calendar days of the dated modes: today from the injectable clock, and the
// check that a date read from a save or an online parameter is a real day.

#include <string>
#include <vector>

#include "framework/LocalClock.h"
#include "game/foundation/services/ActivityRecords.h"

namespace Tolvane::DatedDays {

DataInfo Today();
DataInfo Of(GameFramework::LocalDateTime t);
GameFramework::LocalDateTime Midnight(const DataInfo& d);
int DaysInMonth(int year, int month);
// A day of the Gregorian calendar between the years 1970 and 9999.
bool IsRealDay(int year, int month, int day);
bool IsRealDay(const DataInfo& d);
// year, month, day from an array of three; anything else reads as not a day.
bool IsRealDay(const std::vector<int>& ymd);
DataInfo FromArray(const std::vector<int>& ymd);
std::vector<int> ToArray(const DataInfo& d);
std::string Text(const DataInfo& d);  // "2024/5/17"
// The day after / before d.
DataInfo Next(const DataInfo& d);
DataInfo Prev(const DataInfo& d);
// a before b.
bool Before(const DataInfo& a, const DataInfo& b);

}  // namespace Tolvane::DatedDays
