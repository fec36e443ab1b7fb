#include "debug/info/MachineInfo.h"

#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace CommonGameModule::Debugger {
namespace {

std::string Trim(std::string s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// The value after "key:" on the first line that starts with key.
std::string Field(const std::string& file, const std::string& key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) {
      const auto colon = line.find(':');
      if (colon != std::string::npos) return Trim(line.substr(colon + 1));
    }
  return {};
}

std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return Trim(line);
}

int LeadingInt(const std::string& s) {
  try {
    return static_cast<int>(std::stod(s));
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

MachineInfo MachineInfo::Read(const std::string& root) {
  MachineInfo m;
  utsname u{};
  if (uname(&u) == 0) {
    m.deviceName = u.nodename;
    m.deviceModel = u.machine;
    m.operatingSystem = std::string(u.sysname) + " " + u.release;
  }
  const std::string cpuinfo = root + "proc/cpuinfo";
  m.processorType = Field(cpuinfo, "model name");
  m.processorFrequency = LeadingInt(Field(cpuinfo, "cpu MHz"));
  m.processorCount = static_cast<int>(std::thread::hardware_concurrency());
  m.systemMemorySize = LeadingInt(Field(root + "proc/meminfo", "MemTotal")) / 1024;  // kB to MB
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(root + "sys/class/power_supply", ec)) {
    if (FirstLine(e.path() / "type") != "Battery") continue;
    const std::string capacity = FirstLine(e.path() / "capacity");
    if (!capacity.empty()) m.batteryLevel = static_cast<float>(LeadingInt(capacity)) / 100.0f;
    const std::string status = FirstLine(e.path() / "status");
    if (!status.empty()) m.batteryStatus = status;
    break;
  }
  return m;
}

}  // namespace CommonGameModule::Debugger
