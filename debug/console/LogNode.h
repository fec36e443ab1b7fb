#pragma once
// One message of the console, taken from and given back to the reference pool.

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "framework/pools/IReference.h"

namespace GameFramework {

class LogNode final : public IReference {
 public:
  static std::unique_ptr<LogNode> Create(engine::LogType type, const std::string& message, const std::string& stack);
  void Clear() override;

  std::chrono::system_clock::time_point LogTime{};
  int LogFrameCount = 0;
  engine::LogType LogType = engine::LogType::Error;
  std::string LogMessage;
  std::string StackTrack;
};

}  // namespace GameFramework
