#include "platform/CrashReporter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace platform {

CrashReporter& CrashReporter::Instance() {
  static CrashReporter* reporter = [] {
    auto* r = new CrashReporter();
    engine::FrameLoop::Instance().AddResetHandler([] { Instance().Reset(); });
    return r;
  }();
  return *reporter;
}

void CrashReporter::EnableExceptionHandler() {
  if (listenerId_ != 0) return;
  listenerId_ = engine::Debug::AddListener(
      [this](const std::string& message, const std::string& stackTrace, engine::LogType type) {
        if (type != engine::LogType::Exception) return;
        Record(CrashReport{"Exception", message, stackTrace, false, engine::Time::FrameCount()});
      });
}

void CrashReporter::ReportException(const std::string& name, const std::string& message,
                                    const std::string& stackTrace) {
  Record(CrashReport{name, message, stackTrace, true, engine::Time::FrameCount()});
}

void CrashReporter::ReportException(const std::exception& e) {
  const char* mangled = typeid(e).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  ReportException(status == 0 && readable ? readable.get() : mangled, e.what());
}

void CrashReporter::Record(CrashReport report) {
  if (reports_.size() >= kMaxReports) reports_.erase(reports_.begin());
  reports_.push_back(std::move(report));
}

void CrashReporter::Reset() {
  if (listenerId_ != 0) engine::Debug::RemoveListener(listenerId_);
  listenerId_ = 0;
  reports_.clear();
}

}  // namespace platform
