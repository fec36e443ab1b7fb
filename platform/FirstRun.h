#pragma once
// The desktop's stored first-run date: a file holding the day number (days
// since 1970-01-01, local time) of the first run, written on first use.

#include <string>

namespace platform {

class FirstRun {
 public:
  // Whole days from the stored first run to today (0 on the first day); a
  // missing or damaged file is written anew with today (damaged: a copy is
  // kept beside it first, engine::DamagedCopy).
  static int DaysSince(const std::string& file);
  static int Today();
};

}  // namespace platform
