#pragma once
// The desktop's report log: one JSON object per line, appended as the game
// reports. Each report starts on a line of its own (a line cut by a kill is
// closed first), the file is bounded (past kMaxBytes it becomes "<file>.1",
// the one older generation kept, and a new file starts), and a reader skips
// the lines it cannot read.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class ReportLog {
 public:
  static constexpr std::uintmax_t kMaxBytes = 1u << 20;

  // False when the file could not be written.
  static bool Append(const std::string& file, const std::string& line);
  // The readable reports of the file, oldest first; with olderToo, the older
  // generation's before them.
  static std::vector<std::string> Read(const std::string& file, bool olderToo = false);
  static std::string OlderGeneration(const std::string& file) { return file + ".1"; }
};

}  // namespace platform
