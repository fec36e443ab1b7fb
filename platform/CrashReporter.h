#pragma once
// Stand-in for the phone's crash-report service. The SDK switches its
// exception handler on once; from then on every exception line of the engine
// log is recorded as unhandled. Handled exceptions are reported explicitly.

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

namespace platform {

struct CrashReport {
  std::string name;
  std::string message;
  std::string stackTrace;
  bool handled = true;
  int frame = 0;
};

class CrashReporter {
 public:
  static constexpr std::size_t kMaxReports = 200;  // the oldest go first

  static CrashReporter& Instance();

  void EnableExceptionHandler();
  bool IsExceptionHandlerEnabled() const { return listenerId_ != 0; }

  void ReportException(const std::string& name, const std::string& message, const std::string& stackTrace = {});
  void ReportException(const std::exception& e);

  const std::vector<CrashReport>& Reports() const { return reports_; }
  void Reset();

 private:
  CrashReporter() = default;
  void Record(CrashReport report);

  std::vector<CrashReport> reports_;
  int listenerId_ = 0;
};

}  // namespace platform
