/*
 * Forwards the figures of an exchange unchanged to the SDK's report manager, and drops them while
 * its instance pointer is null.
 */
#include "net/web/NetReport.h"

#include "sdk/services/report/ReportManager.h"

namespace GameFramework {

void NetReport::GameNetInfo(int netType, const std::string& url, const std::string& result, int errorCode,
                            const std::string& errorMsg, int timeMs) {
  if (auto* reports = ZanthSDK::ReportManager::Instance)
    reports->ReportGameNetInfo(netType, url, result, errorCode, errorMsg, timeMs);
}

}  // namespace GameFramework
