#pragma once
// The host program's stdout: lines are gathered and written with one write at
// each frame's end (sooner once many gather), and whatever is gathered still
// reaches stdout however the process ends: a return from main or exit(), an
// exception nobody caught, a fatal signal (a stack overflow included).

#include <initializer_list>
#include <string_view>

namespace tolvane_app {

class StdoutLog {
 public:
  // The exit, terminate and fatal-signal hooks, as early in main as can be.
  // A handler installed before keeps getting its signals after ours.
  static void InstallExitHooks();
  // The same for a run stopped from outside (SIGTERM, SIGINT, SIGHUP,
  // SIGQUIT): only where nobody else handles them, as a window's own loop
  // does to close as the player would.
  static void InstallStopHooks();
  // The engine log printed to stdout, one line each with the frame it was
  // logged in, written at every frame's end.
  static void PrintEngineLog();

  // One whole line (its newline included): its parts stay together whatever
  // other threads write meanwhile.
  static void Add(std::initializer_list<std::string_view> parts);
  // What is gathered written now: for a line a reader waits for.
  static void Flush();
};

}  // namespace tolvane_app
