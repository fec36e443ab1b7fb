#pragma once
// The engine log: log, warning, error and exception lines, delivered to
// threaded listeners at once on the thread that logged (one line at a time,
// in log order), and to main-thread listeners on the main thread only: a line
// logged on another thread reaches them at the next frame (or the next line
// the main thread logs).

#include <exception>
#include <functional>
#include <string>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

using LogListener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

class Debug {
 public:
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  static void LogException(const std::exception& e);
  static void LogFormat(LogType type, const std::string& message);

  // Main-thread listeners; ids for removal.
  static int AddListener(LogListener listener);
  static void RemoveListener(int id);
  // Threaded listeners: called on the thread that logged.
  static int AddThreadedListener(LogListener listener);
  static void RemoveThreadedListener(int id);

  // Hands lines logged on other threads to the main-thread listeners; the
  // frame loop calls it early in each frame.
  static void DeliverQueued();
  // The thread that runs the game (the one that started the program unless told).
  static void SetMainThread();

  // Console echo (stderr) on or off; on by default.
  static void SetConsoleEnabled(bool on);
  static void Reset();
};

}  // namespace engine
