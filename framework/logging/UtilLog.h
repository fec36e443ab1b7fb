#pragma once
// Log lines of the utilities. One seam so the whole folder writes through the
// framework log front once it is in place; until then the engine log.

#include <string>

namespace GameFramework {

class UtilLog {
 public:
  static void Log(const std::string& text);           // game default tag
  static void FrameworkLog(const std::string& text);  // framework tag
  static void Warning(const std::string& text);
  static void Error(const std::string& text);
  // Engine log channels, whatever the framework switch says.
  static void EngineLog(const std::string& text);
  static void EngineWarning(const std::string& text);
  static void EngineError(const std::string& text);
  // The framework's show-log switch.
  static bool IsShowLog();
};

}  // namespace GameFramework
