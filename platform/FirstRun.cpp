#include "platform/FirstRun.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/DamagedCopy.h"
#include "engine/core/Debug.h"
#include "engine/core/StoredFile.h"

namespace platform {

int FirstRun::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  const auto day = sys_days{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                            std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  return static_cast<int>(day.time_since_epoch().count());
}

int FirstRun::DaysSince(const std::string& file) {
  namespace fs = std::filesystem;
  const int today = Today();
  std::error_code ec;
  if (fs::exists(file, ec)) {
    // A day number and a line end; anything much longer is not one.
    std::ifstream in(file, std::ios::binary);
    std::string text(64, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    std::istringstream ss(text);
    long long day = 0;
    std::string rest;
    // Written with its line end: a file cut short of it is damaged, whatever digits are left.
    const bool whole = !text.empty() && text.back() == '\n';
    if (whole && in.gcount() < 64 && ss >> day && !(ss >> rest) && day > 0 && day <= today)
      return static_cast<int>(today - day);
    engine::Debug::LogWarning("desktop-java: the first-run date in " + file + " is damaged; today counts as the first day");
    // The player's own first day is in it: without its copy the file stays.
    if (engine::DamagedCopy::Keep(file) == engine::DamagedCopy::Result::Failed) return 0;
  }
  // Flushed beside and moved over, so a kill or power cut leaves the old file or the new one.
  engine::StoredFile::Replace(file, std::to_string(today) + "\n");
  return 0;
}

}  // namespace platform
