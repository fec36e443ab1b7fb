/*
 * Latches the first start failure in one process-wide record of file, line and exit code, where a
 * non-empty line is what marks the start as failed. The public report calls end in Fail, which
 * logs, fills the record once and asks the application to quit.
 */
#include "framework/services/StartFailure.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
struct First {
  std::string file;
  std::string line;
  int exitCode = StartFailure::kExitCode;
};
First& F() {
  // Allocated and never deleted, so the reference Message() returns can still be read during
  // static destruction.
  static First* s = [] {
    TestResets::Add("StartFailure", [] { F() = First{}; });
    return new First;
  }();
  return *s;
}

std::string LocalPath(const std::string& file) {
  constexpr const char* kScheme = "file://";
  return file.rfind(kScheme, 0) == 0 ? file.substr(7) : file;
}

void Fail(const std::string& file, const std::string& line, int exitCode) {
  // Two checks that found the same file: the first one's line says it.
  if (!F().line.empty() && F().file == file) return;
  engine::Debug::LogError(line);
  // A second failure in another file has been logged by now, but the record, the exit code and the
  // one Quit call stay with the first.
  if (!F().line.empty()) return;
  F().file = file;
  F().line = line;
  F().exitCode = exitCode;
  engine::Application::Quit(exitCode);
}
}  // namespace

void StartFailure::Report(const std::string& file, const std::string& cause) {
  Fail(LocalPath(file), "cannot start: " + LocalPath(file) + ": " + cause, kExitCode);
}

// The file is empty here, so a second command-line report matches the first one's file and is
// dropped without a log line.
void StartFailure::ReportCommandLine(const std::string& line) { Fail("", line, kCommandLineExitCode); }

std::string StartFailure::FileCause(const std::string& file, const std::string& what, const std::string& detail) {
  // With an error_code, exists() does not throw; a path that cannot be queried gives false and is
  // reported as missing.
  std::error_code ec;
  if (!std::filesystem::exists(LocalPath(file), ec)) return what + " is missing";
  return what + " is damaged" + (detail.empty() ? std::string() : " (" + detail + ")");
}

void StartFailure::ReportFile(const std::string& file, const std::string& what, const std::string& detail) {
  Report(file, FileCause(file, what, detail));
}

bool StartFailure::Failed() { return !F().line.empty(); }
const std::string& StartFailure::Message() { return F().line; }
int StartFailure::ExitCode() { return F().exitCode; }

}  // namespace GameFramework
