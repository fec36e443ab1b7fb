/*
 * Forwards each call unchanged: the plain names and the show-log query go to CLog, while the
 * Engine-prefixed calls go straight to engine::Debug without passing through CLog. No state is
 * kept here.
 */
#include "framework/logging/UtilLog.h"

#include "engine/core/Debug.h"
#include "framework/CLog.h"

namespace GameFramework {

void UtilLog::Log(const std::string& text) { CLog::Log(text); }
void UtilLog::FrameworkLog(const std::string& text) { CLog::FrameworkLog(text); }
void UtilLog::Warning(const std::string& text) { CLog::Warning(text); }
void UtilLog::Error(const std::string& text) { CLog::Error(text); }
void UtilLog::EngineLog(const std::string& text) { engine::Debug::Log(text); }
void UtilLog::EngineWarning(const std::string& text) { engine::Debug::LogWarning(text); }
void UtilLog::EngineError(const std::string& text) { engine::Debug::LogError(text); }
bool UtilLog::IsShowLog() { return CLog::IsShowLog(); }

}  // namespace GameFramework
