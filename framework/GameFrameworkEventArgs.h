#pragma once
// Base of the framework's event-argument records (download, web request and
// patch events); each record resets its fields in Clear(). Records are made
// new for each event.

namespace GameFramework {

class GameFrameworkEventArgs {
 public:
  virtual ~GameFrameworkEventArgs() = default;
  virtual void Clear() = 0;
};

}  // namespace GameFramework
