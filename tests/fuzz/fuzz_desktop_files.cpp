// deps: platform
// The desktop's own stored files as a damaged disk may leave them: the
// first-run date and the report log, read, kept aside and written again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"
#include "platform/FirstRun.h"
#include "platform/ReportLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  static const fs::path dir = [] {
    engine::Debug::SetConsoleEnabled(false);
    return fs::temp_directory_path() / ("tolvane-fuzz-desktop-files-" + std::to_string(::getpid()));
  }();
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string firstRun = (dir / "first-run.txt").string();
  std::ofstream(firstRun, std::ios::binary) << bytes;
  const int days = platform::FirstRun::DaysSince(firstRun);
  if (days < 0) __builtin_trap();
  const std::string reports = (dir / "reports.jsonl").string();
  std::ofstream(reports, std::ios::binary) << bytes;
  platform::ReportLog::Append(reports, "{\"call\":\"fuzz\"}");
  const auto read = platform::ReportLog::Read(reports);
  if (read.empty() || read.back() != "{\"call\":\"fuzz\"}") __builtin_trap();
  return 0;
}
