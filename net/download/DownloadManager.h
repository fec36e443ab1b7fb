#pragma once
// The framework's background downloads: prioritised tasks streamed to disk on
// up to capacity + 1 agents, a URI map that tells whether a URI is being
// fetched, the current speed, and start, update, success and failure events.
// A singleton component on the persistent object "DownloadManager".

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/Delegate.h"
#include "framework/pools/TaskPool.h"
#include "net/download/DownloadAgent.h"
#include "net/download/DownloadCounter.h"
#include "net/download/DownloadEventArgs.h"
#include "net/download/DownloadTask.h"

namespace GameFramework {

class DownloadManager : public engine::Behaviour {
 public:
  template <class Args>
  using Handler = Delegate<void(DownloadManager&, const Args&)>;

  static DownloadManager* Instance();
  static DownloadManager* Existing();

  DownloadManager();
  ~DownloadManager() override;

  bool Paused() const { return pool_->Paused(); }
  void SetPaused(bool paused) { pool_->SetPaused(paused); }
  std::int64_t FlushSize() const { return flushSize_; }
  void SetFlushSize(std::int64_t bytes) { flushSize_ = bytes; }
  float Timeout() const { return timeout_; }
  void SetTimeout(float seconds) { timeout_ = seconds; }
  float CurrentSpeed() const { return counter_.CurrentSpeed(); }
  DownloadCounter& Counter() { return counter_; }
  int WorkingTaskCapacity() const { return pool_->Capacity(); }
  void SetWorkingTaskCapacity(int capacity) { pool_->SetCapacity(capacity); }
  int TotalAgentCount() const { return pool_->TotalAgentCount(); }
  int FreeAgentCount() const { return pool_->FreeAgentCount(); }
  int WorkingAgentCount() const { return pool_->WorkingAgentCount(); }
  int WaitingTaskCount() const { return pool_->WaitingTaskCount(); }

  // byteLimit: the most bytes the file may have (none by default).
  int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority, std::any userData,
                  std::optional<std::uint64_t> byteLimit = std::nullopt);
  int AddDownload(const std::string& downloadPath, const std::string& downloadUri);
  int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority);
  int AddDownload(const std::string& downloadPath, const std::string& downloadUri, std::any userData);

  bool HaveDownTask(int serialId) const;
  // The serial id recorded for the URI, or -1.
  int HaveDownTask(const std::string& downloadUri) const;
  void ChangeDownTaskPriority(int serialId, int priority);
  bool RemoveDownload(int serialId);
  void RemoveAllDownloads();
  std::vector<TaskInfo> GetAllDownloadInfos() const;

  MulticastDelegate<void(DownloadManager&, const DownloadStartEventArgs&)> DownloadStart;
  MulticastDelegate<void(DownloadManager&, const DownloadUpdateEventArgs&)> DownloadUpdate;
  MulticastDelegate<void(DownloadManager&, const DownloadSuccessEventArgs&)> DownloadSuccess;
  MulticastDelegate<void(DownloadManager&, const DownloadFailureEventArgs&)> DownloadFailure;

  void Shutdown();
  void Update() override;
  void OnDestroy() override;

 private:
  void AddAgent();
  void OnAgentStart(DownloadAgent& agent);
  void OnAgentUpdate(DownloadAgent& agent, std::int64_t delta);
  void OnAgentSuccess(DownloadAgent& agent, std::int64_t length);
  void OnAgentFailure(DownloadAgent& agent, const std::string& error);
  void Forget(int serialId);
  template <class Args>
  void Raise(const MulticastDelegate<void(DownloadManager&, const Args&)>& event, Args& args);

  std::unique_ptr<TaskPool<DownloadTask>> pool_;
  DownloadCounter counter_{1.0f, 10.0f};
  std::int64_t flushSize_ = 1048576;
  float timeout_ = 300.0f;
  std::map<std::string, int> uriMap_;
  // The URI of every task the pool holds, so a removal can clear its entry.
  std::map<int, std::string> taskUris_;
  bool stepping_ = false;
  std::vector<int> deferredRemovals_;
  bool deferredRemoveAll_ = false;
};

}  // namespace GameFramework
