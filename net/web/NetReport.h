#pragma once
// The network report of each finished exchange, handed to the SDK's reports
// when they run (nothing when the SDK is not started).

#include <string>

namespace GameFramework {

class NetReport {
 public:
  static void GameNetInfo(int netType, const std::string& url, const std::string& result, int errorCode,
                          const std::string& errorMsg, int timeMs);
};

}  // namespace GameFramework
