#pragma once
// What this machine reports about itself: the kernel (uname), the processor
// and memory (/proc) and a battery where the power supply lists one.

#include <string>

namespace CommonGameModule::Debugger {

struct MachineInfo {
  std::string deviceName;       // the host name
  std::string deviceModel;      // the machine type
  std::string processorType;
  int processorCount = 0;
  int processorFrequency = 0;   // MHz
  int systemMemorySize = 0;     // MB
  std::string operatingSystem;  // kernel name and release
  std::string batteryStatus = "Unknown";
  float batteryLevel = -1;      // 0 to 1; negative when there is none

  // Read afresh at every call; `root` stands for "/" in tests.
  static MachineInfo Read(const std::string& root = "/");
};

}  // namespace CommonGameModule::Debugger
