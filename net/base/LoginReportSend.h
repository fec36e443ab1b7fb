#pragma once
// Sends one analytics record of the login and cloud-save code: a cleared
// record of the class, filled by the caller (nothing while the SDK's reports
// do not run).

#include <string>

#include "sdk/services/report/ReportManager.h"

namespace GameFramework {

namespace LoginJP = ZanthSDK::NewReport::JsonProperties;

class LoginReportSend {
 public:
  template <class T, class Fill>
  static void Send(Fill&& fill) {
    auto* reports = ZanthSDK::ReportManager::Instance;
    if (!reports) return;
    T& record = reports->GetNewReportJsonData<T>(true);
    fill(record);
    reports->OnNewEvent(record);
  }
  // A protocol exchange that failed or carried an error code.
  static void NetHttpError(int code, const std::string& what) {
    Send<LoginJP::login_nethttperror>([&](auto& r) {
      r.login_errorcode = code;
      r.login_uid = what;
    });
  }
};

}  // namespace GameFramework
