/*
 * Accepts download requests, hands them to a task pool and turns the agents' callbacks into public
 * events. AddDownload queues a task and records its URI; Update then steps the pool, and the
 * agents report start, progress and the outcome through the OnAgent methods. Success and failure
 * drop the URI records once the handlers have run. Because handlers run inside the pool's step,
 * removals requested meanwhile are held back until that step ends.
 */
#include "net/download/DownloadManager.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequestManager.h"
#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/scene/EngineExtension.h"
#include "net/base/NetSettings.h"
#include "net/base/PersistentComponent.h"

namespace GameFramework {

DownloadManager* DownloadManager::Instance() {
  return PersistentComponent<DownloadManager>::Instance("DownloadManager");
}

DownloadManager* DownloadManager::Existing() { return PersistentComponent<DownloadManager>::Existing(); }

DownloadManager::DownloadManager() : pool_(std::make_unique<TaskPool<DownloadTask>>()) {
  // This sets the budget on the shared request manager, not just for downloads, and the setting is
  // read once, at construction.
  engine::WebRequestManager::Instance().SetPollByteBudget(NetSettings::Instance().bytesPerPoll);
}
DownloadManager::~DownloadManager() = default;

void DownloadManager::AddAgent() {
  auto* helper = Helper::CreateHelper<EngineDownloadAgentHelper>("EngineDownloadAgentHelper");
  auto agent = std::make_unique<DownloadAgent>(helper);
  // The callbacks capture this without owning it; the agents belong to pool_, which this manager
  // owns.
  agent->DownloadAgentStart = [this](DownloadAgent& a) { OnAgentStart(a); };
  agent->DownloadAgentUpdate = [this](DownloadAgent& a, std::int64_t d) { OnAgentUpdate(a, d); };
  agent->DownloadAgentSuccess = [this](DownloadAgent& a, std::int64_t l) { OnAgentSuccess(a, l); };
  agent->DownloadAgentFailure = [this](DownloadAgent& a, const std::string& e) { OnAgentFailure(a, e); };
  pool_->AddAgent(std::move(agent));
}

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority,
                                 std::any userData, std::optional<std::uint64_t> byteLimit) {
  if (downloadPath.empty()) throw GameFrameworkException("Download path is invalid.");
  if (downloadUri.empty()) throw GameFrameworkException("Download uri is invalid.");
  // Agents are made on demand, at most one per call, when the free ones are already spoken for by
  // waiting tasks. With a capacity of 3, totals 0 to 3 pass the test, so a fourth agent can be
  // made but not a fifth.
  if (TotalAgentCount() <= WorkingTaskCapacity() && WaitingTaskCount() >= FreeAgentCount()) AddAgent();
  // Flush size and timeout are taken from the manager as they are now, so set them before adding
  // the download.
  auto task =
      DownloadTask::Create(downloadPath, downloadUri, priority, flushSize_, timeout_, std::move(userData), byteLimit);
  const int id = task->SerialId();
  pool_->AddTask(std::move(task));
  // When the URI is already recorded, try_emplace keeps the earlier id, and that is the one
  // HaveDownTask returns.
  uriMap_.try_emplace(downloadUri, id);
  taskUris_[id] = downloadUri;
  return id;
}

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri) {
  return AddDownload(downloadPath, downloadUri, 0, {});
}
int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority) {
  return AddDownload(downloadPath, downloadUri, priority, {});
}
// An int as third argument selects the priority overload instead of this one; to pass an int as
// user data, use the four-argument form.
int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri, std::any userData) {
  return AddDownload(downloadPath, downloadUri, 0, std::move(userData));
}

bool DownloadManager::HaveDownTask(int serialId) const { return pool_->HaveDownTask(serialId); }

int DownloadManager::HaveDownTask(const std::string& downloadUri) const {
  auto it = uriMap_.find(downloadUri);
  return it == uriMap_.end() ? -1 : it->second;
}

void DownloadManager::ChangeDownTaskPriority(int serialId, int priority) {
  pool_->ChangeTaskPriority(serialId, priority);
}

// Finds the URI through the id, as callers that remove a task know only its serial id.
void DownloadManager::Forget(int serialId) {
  auto it = taskUris_.find(serialId);
  if (it == taskUris_.end()) return;
  uriMap_.erase(it->second);
  taskUris_.erase(it);
}

bool DownloadManager::RemoveDownload(int serialId) {
  // The pool is in the middle of its step, so the id is only noted and Update removes it
  // afterwards. True here means the request was accepted, and the task is still listed until then.
  if (stepping_) {
    if (!pool_->HaveDownTask(serialId)) return false;
    deferredRemovals_.push_back(serialId);
    return true;
  }
  const bool removed = pool_->RemoveTask(serialId);
  // A stale entry would hand out a dead id and the URI would never load again.
  if (removed) Forget(serialId);
  return removed;
}

void DownloadManager::RemoveAllDownloads() {
  // Takes effect at the end of the step, so a download that a handler adds after this call but
  // within the same step is removed as well.
  if (stepping_) {
    deferredRemoveAll_ = true;
    return;
  }
  pool_->RemoveAllTasks();
  for (const auto& [id, uri] : taskUris_) uriMap_.erase(uri);
  taskUris_.clear();
}

std::vector<TaskInfo> DownloadManager::GetAllDownloadInfos() const { return pool_->GetAllTaskInfos(); }

void DownloadManager::Update() {
  const float elapse = engine::Time::DeltaTime(), real = engine::Time::UnscaledDeltaTime();
  // While this is set, RemoveDownload and RemoveAllDownloads called from event handlers only
  // record the request, leaving the pool's lists alone while it walks them.
  stepping_ = true;
  pool_->Update(elapse, real);
  // Must be cleared before the deferred work below, or those calls would merely defer themselves
  // again.
  stepping_ = false;
  if (deferredRemoveAll_) {
    deferredRemoveAll_ = false;
    // Removing everything covers the single removals, so their list is dropped.
    deferredRemovals_.clear();
    RemoveAllDownloads();
  }
  auto removals = std::move(deferredRemovals_);
  deferredRemovals_.clear();
  for (int id : removals) RemoveDownload(id);
  // Runs after the pool, so bytes reported in this frame are already in the counter when its speed
  // is computed.
  counter_.Update(elapse, real);
}

void DownloadManager::Shutdown() {
  pool_->Shutdown();
  uriMap_.clear();
  taskUris_.clear();
  counter_.Reset();
  // The singleton is unregistered before its object is destroyed, so that it no longer refers to
  // this component.
  PersistentComponent<DownloadManager>::Forget(this);
  if (IsAttached()) engine::Object::Destroy(&gameObject());
}

void DownloadManager::OnDestroy() {
  pool_->Shutdown();
  PersistentComponent<DownloadManager>::Forget(this);
}

// Delivers one event and contains whatever a handler throws, so the calling OnAgent method always
// goes on to its own cleanup. The record is emptied afterwards, which means handlers must not keep
// references into it.
template <class Args>
void DownloadManager::Raise(const MulticastDelegate<void(DownloadManager&, const Args&)>& event, Args& args) {
  if (event.Empty()) return;
  // A failing handler must not keep the agent busy or stop the frame.
  try {
    event.Invoke(*this, args);
  } catch (const std::exception& e) {
    CLog::Error("Download event handler failed for " + args.DownloadUri + ": " + e.what());
  } catch (...) {
    CLog::Error("Download event handler failed for " + args.DownloadUri);
  }
  args.Clear();
}

void DownloadManager::OnAgentStart(DownloadAgent& agent) {
  const DownloadTask& t = *agent.Task();
  if (DownloadStart.Empty()) return;
  auto e =
      DownloadStartEventArgs::Create(t.SerialId(), t.DownloadPath, t.DownloadUri, agent.CurrentLength(), t.UserData);
  Raise(DownloadStart, *e);
}

void DownloadManager::OnAgentUpdate(DownloadAgent& agent, std::int64_t delta) {
  // Counted before the check for listeners, so CurrentSpeed works even when nobody subscribes to
  // DownloadUpdate.
  counter_.RecordDownloadedLength(delta);
  const DownloadTask& t = *agent.Task();
  if (DownloadUpdate.Empty()) return;
  auto e =
      DownloadUpdateEventArgs::Create(t.SerialId(), t.DownloadPath, t.DownloadUri, agent.CurrentLength(), t.UserData);
  Raise(DownloadUpdate, *e);
}

void DownloadManager::OnAgentSuccess(DownloadAgent& agent, std::int64_t) {
  const DownloadTask& t = *agent.Task();
  // Id and URI are copied first, so the cleanup at the end does not depend on the task after
  // handlers have run.
  const int id = t.SerialId();
  const std::string uri = t.DownloadUri;
  if (!DownloadSuccess.Empty()) {
    auto e = DownloadSuccessEventArgs::Create(id, t.DownloadPath, uri, agent.CurrentLength(), t.UserData);
    Raise(DownloadSuccess, *e);
  }
  // The records go only after the handlers return, so during the event the URI still counts as
  // being fetched.
  uriMap_.erase(uri);
  taskUris_.erase(id);
}

void DownloadManager::OnAgentFailure(DownloadAgent& agent, const std::string& error) {
  const DownloadTask& t = *agent.Task();
  // Copied for the same reason as on success. A failed URI is forgotten too, which lets a later
  // HaveDownTask report -1 and the caller request it again.
  const int id = t.SerialId();
  const std::string uri = t.DownloadUri;
  if (!DownloadFailure.Empty()) {
    auto e = DownloadFailureEventArgs::Create(id, t.DownloadPath, uri, error, t.UserData);
    Raise(DownloadFailure, *e);
  }
  uriMap_.erase(uri);
  taskUris_.erase(id);
}

}  // namespace GameFramework
