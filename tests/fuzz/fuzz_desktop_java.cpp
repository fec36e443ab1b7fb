// deps: platform
// The desktop Java layer's settings file, then calls and start messages on it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "platform/DesktopJavaLayer.h"
#include "platform/JavaMessageQueue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Runs once per process: it silences the console and gives the queue a deliverer that accepts
  // every message.
  static bool quiet = [] {
    engine::Debug::SetConsoleEnabled(false);
    platform::JavaMessageQueue::Instance().SetDeliverer([](const platform::JavaMessage&) { return true; });
    return true;
  }();
  (void)quiet;
  using platform::JavaType;
  using platform::JavaValue;
  platform::DesktopJavaLayer layer;
  layer.LoadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  layer.Start();
  // The same calls are made for each return type, whether or not it suits the method. A
  // JavaException is an accepted outcome, and one from the first call skips the second for that
  // type.
  for (JavaType t : {JavaType::Void, JavaType::Bool, JavaType::Int, JavaType::Long, JavaType::Float, JavaType::String}) {
    try {
      layer.CallStatic("com.common.game.GameActHelper", "getPackageName", {JavaValue::String("{0}{1}")}, t);
      layer.CallStatic("com.common.game.GameActHelper", "downloadGoogleAsset", {JavaValue::Int(1)}, t);
    } catch (const platform::JavaException&) {
    }
  }
  // The queue outlives this input, so it is drained and reset here. The deliverer is set again
  // because the static block above will not run for the next input.
  platform::JavaMessageQueue::Instance().DeliverDue();
  platform::JavaMessageQueue::Instance().Reset();
  platform::JavaMessageQueue::Instance().SetDeliverer([](const platform::JavaMessage&) { return true; });
  return 0;
}
