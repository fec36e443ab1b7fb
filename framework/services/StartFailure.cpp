#include "framework/services/StartFailure.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
std::string& First() {
  static std::string* s = [] {
    TestResets::Add("StartFailure", [] { First().clear(); });
    return new std::string;
  }();
  return *s;
}

std::string LocalPath(const std::string& file) {
  constexpr const char* kScheme = "file://";
  return file.rfind(kScheme, 0) == 0 ? file.substr(7) : file;
}
}  // namespace

void StartFailure::Report(const std::string& file, const std::string& cause) {
  std::string line = "cannot start: " + LocalPath(file) + ": " + cause;
  engine::Debug::LogError(line);
  if (!First().empty()) return;
  First() = line;
  engine::Application::Quit(kExitCode);
}

std::string StartFailure::FileCause(const std::string& file, const std::string& what, const std::string& detail) {
  std::error_code ec;
  if (!std::filesystem::exists(LocalPath(file), ec)) return what + " is missing";
  return what + " is damaged" + (detail.empty() ? std::string() : " (" + detail + ")");
}

void StartFailure::ReportFile(const std::string& file, const std::string& what, const std::string& detail) {
  Report(file, FileCause(file, what, detail));
}

bool StartFailure::Failed() { return !First().empty(); }
const std::string& StartFailure::Message() { return First(); }

}  // namespace GameFramework
