#include "net/download/DownloadTask.h"

#include "framework/pools/ReferencePool.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
// The first task gets 1, and a reused object gets a new number each time it is handed out.
int& Serial() {
  static int serial = 0;
  [[maybe_unused]] static const bool reset = TestResets::Add("DownloadTask.Serial", [] { serial = 0; });
  return serial;
}
}  // namespace

std::unique_ptr<DownloadTask> DownloadTask::Create(std::string path, std::string uri, int priority,
                                                   std::int64_t flushSize, float timeout, std::any userData,
                                                   std::optional<std::uint64_t> byteLimit) {
  // Retired tasks go back to the reference pool; take one from there.
  auto t = ReferencePool::Acquire<DownloadTask>();
  t->Initialize(++Serial(), priority, nullptr);
  t->DownloadPath = std::move(path);
  t->DownloadUri = std::move(uri);
  t->FlushSize = flushSize;
  t->Timeout = timeout;
  t->UserData = std::move(userData);
  t->ByteLimit = byteLimit;
  return t;
}

// A field added to the task has to be reset here too, or its old value lives on in the pooled
// object.
void DownloadTask::Clear() {
  PoolTaskBase::Clear();
  Status = DownloadTaskStatus::Todo;
  DownloadPath.clear();
  DownloadUri.clear();
  FlushSize = 0;
  Timeout = 0;
  UserData.reset();
  ByteLimit.reset();
}

}  // namespace GameFramework
