/*
 * Runs registered callbacks from the engine's frame and fixed-step calls, through one host
 * component found or made on demand. Adding puts a shared handle into one of three lists and into
 * an id index at once, while removing only queues the request. FrameStep drains those queues
 * before it walks the force list and then the normal list, so the lists are not shrunk under a
 * running walk. The static calls, apart from Existing and StopRoutine, go through Instance and so
 * may create the host.
 */
#include "framework/UpdateManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/CLog.h"

namespace GameFramework {

namespace {
engine::Ref<UpdateManager>& Cached() {
  static engine::Ref<UpdateManager> ref;
  return ref;
}

// Matches by delegate equality, not by pointer, and drops one entry only: a handle added twice
// stays once.
bool EraseFirst(std::vector<std::shared_ptr<const UpdateManager::UpdateHandle>>& list,
                const UpdateManager::UpdateHandle& h) {
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p && *p == h; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}
}  // namespace

UpdateManager* UpdateManager::Instance() {
  auto& ref = Cached();
  if (ref) return ref.Get();
  engine::GameObject* go = engine::GameObject::Find("UpdateManager");
  if (!go) go = engine::GameObject::Create("UpdateManager");
  UpdateManager* host = go->GetComponent<UpdateManager>();
  if (!host) host = go->AddComponent<UpdateManager>();
  engine::Object::DontDestroyOnLoad(go);
  ref = engine::Ref<UpdateManager>(host);
  return host;
}

UpdateManager* UpdateManager::Existing() { return Cached().Get(); }

// Restarts from 0 near the top of the int range, so ++id cannot overflow there: after handing out
// 2147483646 the search begins again at 1, and the loop steps over ids still in use.
int UpdateManager::NewId() {
  int id = lastId_;
  do {
    ++id;
  } while (ids_.count(id));
  lastId_ = id > 0x7FFFFFFD ? 0 : id;
  return id;
}

int UpdateManager::Add(std::vector<Shared>& list, const UpdateHandle& handle) {
  int id = NewId();
  auto shared = std::make_shared<const UpdateHandle>(handle);
  list.push_back(shared);
  ids_[id] = std::move(shared);
  return id;
}

int UpdateManager::AddHandle(const UpdateHandle& handle) {
  auto* self = Instance();
  return self->Add(self->handles_, handle);
}
int UpdateManager::AddForceHandle(const UpdateHandle& handle) {
  auto* self = Instance();
  return self->Add(self->force_, handle);
}
int UpdateManager::AddFixedHandle(const UpdateHandle& handle) {
  auto* self = Instance();
  return self->Add(self->fixed_, handle);
}

void UpdateManager::RemoveHandle(const UpdateHandle& handle) {
  auto* self = Instance();
  auto& q = self->removeHandles_;
  if (std::find(q.begin(), q.end(), handle) == q.end()) q.push_back(handle);
}

void UpdateManager::RemoveHandleById(int id) {
  auto* self = Instance();
  auto& q = self->removeIds_;
  if (std::find(q.begin(), q.end(), id) == q.end()) q.push_back(id);
}

void UpdateManager::AddUpdateData(int id, const std::string& actionName, const std::string& handleName) {
  auto* self = Instance();
  if (self->debug_.count(id)) {
    CLog::Error("重复添加：" + std::to_string(id));
    return;
  }
  self->debug_[id] = UpdateData{actionName, handleName};
}

// Takes at most one entry from handles_ or, failing that, from force_, then one from fixed_, and
// drops the lowest id with an equal handle.
void UpdateManager::RemoveNow(const UpdateHandle& handle) {
  if (!EraseFirst(handles_, handle)) EraseFirst(force_, handle);
  EraseFirst(fixed_, handle);
  for (auto it = ids_.begin(); it != ids_.end(); ++it) {
    if (it->second && *it->second == handle) {
      ids_.erase(it);
      break;
    }
  }
}

void UpdateManager::Walk(std::vector<Shared>& list) {
  // The count is fixed per list, so a handle added to this list waits for the next walk, but a
  // normal handle added by a force handle still runs in the same frame.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    Shared h = list[i];  // the list may grow (and move) while the handle runs
    if (h && *h) (*h)();
  }
}

void UpdateManager::FrameStep() {
  // Queued removals also wait while paused.
  if (isPause) return;
  if (!removeIds_.empty()) {
    std::vector<int> queue;
    queue.swap(removeIds_);
    for (int id : queue) {
      auto it = ids_.find(id);
      if (it == ids_.end()) continue;
      // This copy keeps the delegate alive, since RemoveNow erases the index entry that it points
      // to.
      Shared handle = it->second;
      if (handle) RemoveNow(*handle);
      debug_.erase(id);
    }
  }
  if (!removeHandles_.empty()) {
    std::vector<UpdateHandle> queue;
    queue.swap(removeHandles_);
    for (auto& h : queue) RemoveNow(h);
  }
  Walk(force_);
  Walk(handles_);
}

// Does not drain the removal queues, so a removed fixed handle may still be called until the next
// FrameStep.
void UpdateManager::FixedStep() {
  if (isPause) return;
  Walk(fixed_);
}

engine::RoutineHandle UpdateManager::StartRoutine(engine::Routine routine) {
  return engine::RoutineScheduler::Start(engine::Ref<engine::Object>(Instance()), std::move(routine));
}

void UpdateManager::StopRoutine(const engine::RoutineHandle& handle) { engine::RoutineScheduler::Stop(handle); }

void UpdateManager::StopAllRoutines() {
  engine::RoutineScheduler::StopAll(engine::Ref<engine::Object>(Instance()));
}

}  // namespace GameFramework
