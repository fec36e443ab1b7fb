#pragma once
// One captured message of the log viewer and the frame sample taken with it.

#include <cstdint>
#include <string>

#include "engine/core/Debug.h"

namespace GameFramework {

enum class ReporterView { None = 0, Logs = 1, Info = 2, Snapshot = 3, GameCustom = 4 };

struct Sample {
  float time = 0;
  std::uint8_t loadedScene = 255;
  float memory = 0;
  float fps = 0;
  std::string fpsText;
  static int MemSize() { return 13; }
  // "AssetBundleScene" for 255, else the cached name of that build index.
  std::string GetSceneName() const;
};

struct Log {
  int count = 1;
  engine::LogType logType = engine::LogType::Log;
  // Interned texts: identical texts share one stored copy.
  const std::string* condition = nullptr;
  const std::string* stacktrace = nullptr;
  int sampleId = 0;
  Log CreateCopy() const { return *this; }
  float GetMemoryUsage() const {
    return static_cast<float>(12 + 2 * ((condition ? condition->size() : 0) + (stacktrace ? stacktrace->size() : 0)));
  }
};

// The type's name as the saved log file writes it.
const char* LogTypeName(engine::LogType type);
// Assert and Exception count and filter with errors.
inline bool IsErrorGroup(engine::LogType t) { return t != engine::LogType::Log && t != engine::LogType::Warning; }

}  // namespace GameFramework
