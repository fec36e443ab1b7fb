#pragma once
// One queued web request of the web request manager, and the status and
// defaults the manager uses.

#include <any>
#include <map>
#include <optional>
#include <string>

#include "framework/pools/PoolTaskBase.h"
#include "net/web/WebRequestEventArgs.h"

namespace GameFramework {

enum class WebRequestTaskStatus : unsigned char { Todo = 0, Doing = 1, Done = 2, Error = 3 };

struct WebRequestDefine {
  static constexpr int DefaultPriority = 0;
};

using PostData = std::optional<ByteArray>;
using HeaderMap = std::map<std::string, std::string>;

class WebRequestTask final : public PoolTaskBase {
 public:
  WebRequestTaskStatus Status = WebRequestTaskStatus::Todo;
  std::string WebRequestUri;
  PostData PostDatas;
  float Timeout = 0;
  std::any UserData;
  std::optional<HeaderMap> HttpHead;

  static std::unique_ptr<WebRequestTask> Create(std::string uri, PostData postData, int priority, float timeout,
                                                std::any userData, ResultCallBack callback,
                                                std::optional<HeaderMap> headers);
  // The next serial id; ids start at 1 and are never reused.
  static int NextSerialId();

  std::string Description() const override { return WebRequestUri; }
  void Clear() override;
};

}  // namespace GameFramework
