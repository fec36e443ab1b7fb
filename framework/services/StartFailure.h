#pragma once
// A start that cannot reach the first screen. The first report logs one line
// naming the file and the cause and asks the program to quit with a failing
// exit code; the host shows that line to a player before the window closes.
// Later reports are logged only: the first names the cause.

#include <string>

namespace GameFramework {

class StartFailure {
 public:
  static constexpr int kExitCode = 3;

  static void Report(const std::string& file, const std::string& cause);
  // "<what> is missing" when the file is not there, else "<what> is damaged"
  // with the reader's detail.
  static void ReportFile(const std::string& file, const std::string& what, const std::string& detail = {});
  // The cause ReportFile gives, for a log line of the caller's own.
  static std::string FileCause(const std::string& file, const std::string& what, const std::string& detail = {});

  static bool Failed();
  // The line as logged; empty while nothing failed.
  static const std::string& Message();
};

}  // namespace GameFramework
