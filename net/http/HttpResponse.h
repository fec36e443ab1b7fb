#pragma once
// The reply handling both routes share: a transport failure, or a reply that
// cannot be read, raises "GF_HttpWebRequestError" and runs no handler; a
// reply with a non-zero code raises "GF_HttpServerErrorCode" and still runs
// the handlers.

#include <functional>
#include <string>

#include "framework/GameFrameworkEventArgs.h"

namespace GameFramework {

class HttpResponse {
 public:
  // The transmitter's id on its route; nullopt-like -1 for the manager route.
  static void Handle(int transmitterId, int protocolId, int code, GameFrameworkEventArgs* args,
                     const std::function<void(const std::string&)>& runHandlers);

 private:
  static void Failed(int transmitterId, int protocolId, const std::string& error, const std::string& url);
};

}  // namespace GameFramework
