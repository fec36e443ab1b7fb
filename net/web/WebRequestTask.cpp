#include "net/web/WebRequestTask.h"

#include "framework/pools/ReferencePool.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
int& Serial() {
  static int serial = 0;
  [[maybe_unused]] static const bool reset = TestResets::Add("WebRequestTask.Serial", [] { serial = 0; });
  return serial;
}
}  // namespace

int WebRequestTask::NextSerialId() { return ++Serial(); }

std::unique_ptr<WebRequestTask> WebRequestTask::Create(std::string uri, PostData postData, int priority, float timeout,
                                                       std::any userData, ResultCallBack callback,
                                                       std::optional<HeaderMap> headers) {
  // Retired tasks go back to the reference pool; take one from there.
  auto t = ReferencePool::Acquire<WebRequestTask>();
  t->Initialize(NextSerialId(), priority, std::move(callback));
  t->WebRequestUri = std::move(uri);
  t->PostDatas = std::move(postData);
  t->Timeout = timeout;
  t->UserData = std::move(userData);
  t->HttpHead = std::move(headers);
  return t;
}

void WebRequestTask::Clear() {
  PoolTaskBase::Clear();
  Status = WebRequestTaskStatus::Todo;
  WebRequestUri.clear();
  PostDatas.reset();
  Timeout = 0;
  UserData.reset();
  HttpHead.reset();
}

}  // namespace GameFramework
