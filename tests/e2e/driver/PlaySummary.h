#pragma once
// How a playthrough in a child process ended, written to a file for the
// process that started it.

#include <string>

#include "tests/e2e/driver/Playthrough.h"

namespace e2e {

void WriteSummary(const PlayResult& r, const std::string& file);
// False when the file is missing or holds no summary (the child died first).
bool ReadSummary(const std::string& file, PlayResult& out);
// The stop reason, the errors and the last log lines, for a failure message.
std::string Describe(const PlayResult& r);

// Plays in a child process on a data folder; the level lines land in
// dir/report.txt (appended), the summary in dir/summary.txt.
struct ChildPlay {
  int status = -1;  // wait status
  PlayResult result;
  bool summarised = false;
};
ChildPlay PlayInChild(PlayOptions options, const std::string& dir);

}  // namespace e2e
