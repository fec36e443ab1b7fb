#include "platform/FirstRun.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"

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
  const int today = Today();
  std::ifstream in(file);
  if (in) {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream ss(text);
    long long day = 0;
    std::string rest;
    if (ss >> day && !(ss >> rest) && day > 0 && day <= today) return static_cast<int>(today - day);
    engine::Debug::LogWarning("desktop-java: the first-run date in " + file + " is damaged; today counts as the first day");
    std::error_code ec;
    std::filesystem::copy_file(file, file + ".bad", std::filesystem::copy_options::overwrite_existing, ec);
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  std::ofstream out(file, std::ios::trunc);
  out << today << "\n";
  return 0;
}

}  // namespace platform
