#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tolvane {

// The board core does not know the engine's log; the engine side installs a
// sink that forwards to the game's log front end. Without a sink lines are dropped.
class BoardLog {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void SetSink(Sink sink);
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);

 private:
  static void Write(Level level, std::string_view text);
};

}  // namespace Tolvane
