#include "sdk/core/android/JavaCall.h"

#include "framework/CLog.h"
#include "sdk/core/util/SecretMask.h"

namespace ZanthSDK {

using GameFramework::CLog;

std::string JavaCall::LogLine(const char* method, const std::vector<JavaArg>& args,
                              const platform::JavaValue* result) {
  std::string line = std::string("调用安卓") + method + (result ? ":: " : ": ");
  for (const auto& a : args) line += std::string(a.name) + "[" + a.value.ToText() + "]";
  // The phone's own ids stay out of the log, as its secrets do.
  const std::string m = method;
  const bool id = m == "getDeviceId" || m == "getUUID" || m == "getAndroidId" || m == "getIMEI";
  if (result) line += " 返回值为：[" + (id && !result->ToText().empty() ? std::string("***") : result->ToText()) + "]";
  return line;
}

void JavaCall::Write(JavaLog log, const std::string& line) {
  const std::string safe = SecretMask::Blank(line);
  switch (log) {
    case JavaLog::SDK: CLog::SDKLog(safe); break;
    case JavaLog::Ads: CLog::AdsLog(safe); break;
    case JavaLog::Report: CLog::ReportLog(safe); break;
    case JavaLog::None: break;
  }
}

platform::JavaValue JavaCall::Call(const platform::JavaObject& helper, const char* method,
                                   const std::vector<JavaArg>& args, platform::JavaType result, JavaLog log) {
  std::vector<platform::JavaValue> values;
  values.reserve(args.size());
  for (const auto& a : args) values.push_back(a.value);
  platform::JavaValue answer;
  try {
    answer = helper.CallStatic(method, values, result);
  } catch (const platform::JavaException& e) {
    CLog::Error(SecretMask::Blank(std::string("调用安卓") + method + "失败: " + e.what()));
    throw;
  }
  if (log != JavaLog::None)
    Write(log, LogLine(method, args, result == platform::JavaType::Void ? nullptr : &answer));
  return answer;
}

}  // namespace ZanthSDK
