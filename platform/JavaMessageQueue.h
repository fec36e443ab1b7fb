#pragma once
// Messages from the Java layer to the game: a method name and one string for
// a named engine object. The Java side may post from any thread; delivery
// happens on the main thread in the frame's EarlyUpdate phase (registered on
// first use), through GameObject::Find and SendMessage.

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

struct JavaMessage {
  std::string objectName;
  std::string methodName;
  std::string message;
  // Further EarlyUpdates to wait before delivery; 0 = the next one.
  int delayFrames = 0;
};

class JavaMessageQueue {
 public:
  // Delivers one message; false when there was no object to take it.
  using Deliverer = std::function<bool(const JavaMessage&)>;

  // First use on the main thread (it registers the delivery with the frame).
  static JavaMessageQueue& Instance();

  // Thread-safe.
  void Post(std::string objectName, std::string methodName, std::string message, int delayFrames = 0);
  void Post(JavaMessage message);
  std::size_t Pending() const;

  // Main thread: delivers every message that is due, in posting order;
  // messages posted meanwhile wait for the next call.
  void DeliverDue();

  // Replaces the default delivery (tests); nullptr restores it.
  void SetDeliverer(Deliverer deliverer);
  // The default: the active object of that name receives the message; a
  // missing object drops it with a warning line.
  static bool DeliverToObject(const JavaMessage& message);

  void Reset();

 private:
  JavaMessageQueue() = default;
  mutable std::mutex lock_;
  std::vector<JavaMessage> queue_;
  Deliverer deliverer_;
};

}  // namespace platform
