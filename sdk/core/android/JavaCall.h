#pragma once
// The one way the SDK's Android classes reach Java: a static call on a helper
// object, then one log line "调用安卓<method>: name[value]…" (no result) or
// "调用安卓<method>:: name[value]… 返回值为：[result]". A failed call is logged
// as an error and passed on to the caller; its log line is not written.

#include <string>
#include <vector>

#include "platform/JavaBridge.h"

namespace ZanthSDK {

enum class JavaLog { SDK, Ads, Report, None };

struct JavaArg {
  const char* name;
  platform::JavaValue value;
};

class JavaCall {
 public:
  static constexpr const char* kPasswordMask = "******";

  static platform::JavaValue Call(const platform::JavaObject& helper, const char* method,
                                  const std::vector<JavaArg>& args, platform::JavaType result, JavaLog log);
  // The line of a call; result is null for a call without one.
  static std::string LogLine(const char* method, const std::vector<JavaArg>& args,
                             const platform::JavaValue* result);
  // Writes a line under the tag, secrets blanked.
  static void Write(JavaLog log, const std::string& line);
};

}  // namespace ZanthSDK
