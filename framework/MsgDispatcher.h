#pragma once
// The process-wide, synchronous, string-keyed event bus. Sending calls every
// handler of the name at once, in the order they were added, with the
// sender's argument array; a send runs the handler list as it stood when the
// send began.

#include <string>
#include <unordered_map>

#include "framework/Delegate.h"
#include "framework/LogText.h"

namespace GameFramework {

class MsgDispatcher {
 public:
  using EventHandler = Delegate<void(const ArgList& args)>;

  static void AddEventListener(const std::string& name, const EventHandler& handler);
  // Takes out the last occurrence of the handler; unknown names and handlers change nothing.
  static void RemoveEventListener(const std::string& name, const EventHandler& handler);
  static void SendMessage(const std::string& name, const ArgList& args);
  // The same with no arguments (an empty array stands for the absent one).
  static void SendMessage(const std::string& name);
  // Calls the handlers with a copy of args that has the name appended.
  static void SendMessageGetKey(const std::string& name, const ArgList& args);
  static bool HasEventListener(const std::string& name);
  // Forgets every subscription: the whole bus is replaced by an empty one.
  static void ClearEvent();

 private:
  using Multicast = MulticastDelegate<void(const ArgList&)>;
  std::unordered_map<std::string, Multicast> table_;
  static MsgDispatcher& Bus();
};

}  // namespace GameFramework
