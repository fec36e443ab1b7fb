#pragma once
// A start that cannot reach the first screen. The first report logs one line
// naming the file and the cause and asks the program to quit with a failing
// exit code; the host writes that line to stderr (and shows it to a player)
// once the loop ends. Later reports are logged only when they say something
// new: the first names the cause.

#include <string>

namespace GameFramework {

class StartFailure {
 public:
  static constexpr int kExitCode = 3;
  // A command-line value the content does not know (the host's bad usage).
  static constexpr int kCommandLineExitCode = 2;

  static void Report(const std::string& file, const std::string& cause);
  // "<what> is missing" when the file is not there, else "<what> is damaged"
  // with the reader's detail.
  static void ReportFile(const std::string& file, const std::string& what, const std::string& detail = {});
  // The cause ReportFile gives, for a log line of the caller's own.
  static std::string FileCause(const std::string& file, const std::string& what, const std::string& detail = {});
  // An option of the command line the game cannot follow; the line says which
  // and what it takes.
  static void ReportCommandLine(const std::string& line);

  static bool Failed();
  // The line as logged; empty while nothing failed.
  static const std::string& Message();
  // kExitCode, or kCommandLineExitCode for a command-line report.
  static int ExitCode();
};

}  // namespace GameFramework
