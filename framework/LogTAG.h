#pragma once
// Bit-flag tags of log lines.

#include <string>

namespace GameFramework {

enum class LogTAG : int {
  AssetBundles = 1,
  Audio = 2,
  Config = 4,
  GameModel = 8,
  Download = 16,
  Effect = 32,
  Fsm = 64,
  Lang = 128,
  NetWork = 256,
  Time = 512,
  UI = 1024,
  Report = 2048,
  Login = 8192,
  Patch = 16384,
  SDK = 32768,
  Ads = 65536,
  GFDefault = 131072,
  GameTAG1 = 262144,
  GameTAG2 = 524288,
  GameTAG3 = 1048576,
  GameTAG4 = 2097152,
  GameTAG5 = 4194304,
  GameTAG6 = 8388608,
  AssetBundlesDetailed = 16777216,
};

constexpr LogTAG operator|(LogTAG a, LogTAG b) { return static_cast<LogTAG>(static_cast<int>(a) | static_cast<int>(b)); }

// The member's name; members joined by ", " for a combination; the number when no member matches.
std::string LogTagName(LogTAG tag);

}  // namespace GameFramework
