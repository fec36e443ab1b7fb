/*
 * An entry pairs an object with a spawn count, and that count together with the object's lock
 * decides whether it may be released. Spawn raises the count and GiveBack lowers it. Register,
 * GiveBack, the capacity and expiry setters and a due Update end in the Release overload that
 * takes a count and a filter. That overload gathers the idle, unlocked objects, lets the filter
 * choose among them and hands the choices to ReleaseEntry. ReleaseAllUnused and Shutdown go
 * straight to ReleaseEntry, so capacity and expiry play no part there. The class takes no lock of
 * its own.
 */
#pragma once
// A typed pool of pooled objects: hands idle ones out again and releases
// surplus and stale ones (expired first, then lowest priority and oldest
// use) down to its capacity. The pool owns its objects.

#include <algorithm>
#include <cfloat>
#include <climits>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/base/TypeName.h"
#include "framework/pools/ObjectPoolBase.h"

namespace GameFramework {

// Chooses what a pool releases. The candidates are idle and unlocked, and the filter may reorder
// or shrink that vector, as it is a scratch list built for the one call. An expireTime of
// PoolDateTime::min() means that nothing expires.
template <class T>
using ReleaseObjectFilterCallback =
    std::function<std::vector<T*>(std::vector<T*>& candidates, int toReleaseCount, PoolDateTime expireTime)>;

// The typed operations of a pool, as its users see it.
template <class T>
class IObjectPool : public ObjectPoolBase {
 public:
  using ObjectPoolBase::ObjectPoolBase;
  using ObjectPoolBase::Release;
  using ObjectPoolBase::SetPriority;

  // Takes the object; a spawned one counts as in use.
  virtual T* Register(std::unique_ptr<T> obj, bool spawned) = 0;
  virtual bool CanSpawn(const std::string& name = "") const = 0;
  virtual T* Spawn(const std::string& name = "") = 0;
  virtual void Unspawn(const void* target) = 0;
  virtual void Unspawn(T* obj) = 0;
  virtual void SetLocked(const void* target, bool locked) = 0;
  virtual void SetLocked(T* obj, bool locked) = 0;
  virtual void SetPriority(const void* target, int priority) = 0;
  virtual void SetPriority(T* obj, int priority) = 0;
  virtual void Release(const ReleaseObjectFilterCallback<T>& filter) = 0;
  virtual void Release(int toReleaseCount, const ReleaseObjectFilterCallback<T>& filter) = 0;
};

template <class T>
class ObjectPool : public IObjectPool<T> {
  static_assert(std::is_base_of_v<ObjectBase, T>);

 public:
  // The auto-release interval starts out equal to the expiry time; a later SetExpireTime leaves
  // the interval as it is.
  ObjectPool(std::string name, bool allowMultiSpawn, int capacity = INT_MAX, float expireTime = FLT_MAX,
             int priority = 0)
      : IObjectPool<T>(std::move(name)), allowMultiSpawn_(allowMultiSpawn), autoReleaseInterval_(expireTime),
        priority_(priority) {
    // Both fields start at -1, a value the setters refuse, so their "unchanged" test can't return
    // early here even for a capacity of 0. The Release each setter triggers finds no entries yet.
    SetCapacity(capacity);
    SetExpireTime(expireTime);
  }

  using ObjectPoolBase::Name;
  // Must give the same string as the manager's FullNameOf, because the manager destroys a pool by
  // looking up this name.
  std::string FullName() const override { return Name().empty() ? ObjectType() : ObjectType() + "." + Name(); }
  const std::string& ObjectType() const override { return TypeName::Of<T>(); }
  int Count() const override { return static_cast<int>(entries_.size()); }
  // Uses the same test as the candidate list in Release, so the two must change together.
  int CanReleaseCount() const override {
    int n = 0;
    for (const auto& e : entries_)
      if (e.spawnCount <= 0 && !e.object->Locked()) ++n;
    return n;
  }
  bool AllowMultiSpawn() const override { return allowMultiSpawn_; }
  float AutoReleaseInterval() const override { return autoReleaseInterval_; }
  void SetAutoReleaseInterval(float s) override { autoReleaseInterval_ = s; }
  int Capacity() const override { return capacity_; }
  void SetCapacity(int capacity) override {
    if (capacity < 0) throw GameFrameworkException("Capacity is invalid.");
    if (capacity == capacity_) return;
    capacity_ = capacity;
    Release();
  }
  float ExpireTime() const override { return expireTime_; }
  void SetExpireTime(float seconds) override {
    if (seconds < 0) throw GameFrameworkException("ExpireTime is invalid.");
    if (seconds == expireTime_) return;
    expireTime_ = seconds;
    Release();
  }
  int Priority() const override { return priority_; }
  void SetPriority(int priority) override { priority_ = priority; }

  // The spawn count of 1 is stored before Release runs; without it a full pool could pick the
  // object just handed out as surplus.
  T* Register(std::unique_ptr<T> obj, bool spawned) override {
    if (!obj) throw GameFrameworkException("Object is invalid.");
    T* raw = obj.get();
    entries_.push_back(ObjectEntry{std::move(obj), spawned ? 1 : 0});
    if (spawned) raw->OnSpawn();
    Release();
    return raw;
  }

  bool CanSpawn(const std::string& name = "") const override {
    for (const auto& e : entries_)
      if (e.object->Name() == name && (allowMultiSpawn_ || e.spawnCount <= 0)) return true;
    return false;
  }
  // Returns the first match in registration order, or null when there is none. With multi-spawn
  // the same first match comes back on each call, its count going 1, 2, 3, and it needs as many
  // give-backs to become idle.
  T* Spawn(const std::string& name = "") override {
    for (auto& e : entries_) {
      if (e.object->Name() == name && (allowMultiSpawn_ || e.spawnCount <= 0)) {
        e.spawnCount++;
        e.object->SetLastUseTime(ObjectPoolClock::Now());
        e.object->OnSpawn();
        return e.object.get();
      }
    }
    return nullptr;
  }

  void Unspawn(const void* target) override {
    if (!target) throw GameFrameworkException("Target is invalid.");
    GiveBack(FindByTarget(target));
  }
  // Finds the entry by hash code, not by address or target as the other calls do; a hash of 0 is
  // refused.
  void Unspawn(T* obj) override {
    if (!obj) throw GameFrameworkException("Object is invalid.");
    int32_t hash = obj->HashCode();
    if (hash == 0) throw GameFrameworkException("Target is invalid.");
    for (auto& e : entries_) {
      if (e.object->HashCode() == hash) {
        GiveBack(e);
        // The loop has to stop here: GiveBack may have erased the entry that the iterator stands
        // on.
        return;
      }
    }
    throw NotFound();
  }

  // A locked object is skipped by Release and ReleaseAllUnused, but not by Shutdown. Unlocking
  // releases nothing by itself; the object becomes a candidate at the next release.
  void SetLocked(const void* target, bool locked) override {
    if (!target) throw GameFrameworkException("Target is invalid.");
    ObjectEntry& e = FindByTarget(target);
    CLog::FrameworkLog("Object pool '" + FullName() + "' set locked '" + e.object->Name() + "' to '" +
                       (locked ? "True" : "False") + ".");
    e.object->SetLocked(locked);
  }
  void SetLocked(T* obj, bool locked) override {
    if (!obj) throw GameFrameworkException("Object is invalid.");
    SetLocked(obj->Target(), locked);
  }
  void SetPriority(const void* target, int priority) override {
    if (!target) throw GameFrameworkException("Target is invalid.");
    ObjectEntry& e = FindByTarget(target);
    CLog::FrameworkLog("Object pool '" + FullName() + "' set priority '" + e.object->Name() + "' to '" +
                       std::to_string(priority) + ".");
    e.object->SetPriority(priority);
  }
  void SetPriority(T* obj, int priority) override {
    if (!obj) throw GameFrameworkException("Object is invalid.");
    SetPriority(obj->Target(), priority);
  }

  // Capacity counts objects in use too, though these can't be released. With 10 entries, 9 of them
  // in use, and a capacity of 8, two are asked for but one goes.
  void Release() override { Release(Count() - capacity_, DefaultReleaseObjectFilterCallback); }
  void Release(int toReleaseCount) override { Release(toReleaseCount, DefaultReleaseObjectFilterCallback); }
  void Release(const ReleaseObjectFilterCallback<T>& filter) override { Release(Count() - capacity_, filter); }
  void Release(int toReleaseCount, const ReleaseObjectFilterCallback<T>& filter) override {
    if (!filter) throw GameFrameworkException("Release object filter callback is invalid.");
    // Any pass through here restarts the auto-release wait, whether it came from Update or from a
    // give-back.
    autoReleaseTime_ = 0;
    // A pool below capacity gives a negative count, such as 3 - 10 = -7. It becomes 0 and the
    // filter still runs, so expired objects go even when there is room.
    if (toReleaseCount < 0) toReleaseCount = 0;
    // With an expiry of 60 the limit is now minus 60 seconds. The cap of 1e9 seconds keeps the
    // cast in range: even in nanoseconds that is 1e18, which fits in 64 bits. FLT_MAX turns expiry
    // off.
    PoolDateTime expire = expireTime_ < FLT_MAX
                              ? ObjectPoolClock::Now() - std::chrono::duration_cast<PoolDateTime::duration>(
                                                             std::chrono::duration<double>(std::min(expireTime_, 1e9f)))
                              : PoolDateTime::min();
    std::vector<T*> candidates;
    for (auto& e : entries_)
      if (e.spawnCount <= 0 && !e.object->Locked()) candidates.push_back(e.object.get());
    std::vector<T*> result = filter(candidates, toReleaseCount, expire);
    // A custom filter must choose from the candidates and list an object once. A repeated one is
    // no longer found the second time and throws, with those before it already released.
    for (T* obj : result) {
      if (!obj) throw GameFrameworkException("Can not release null object.");
      auto it = entries_.begin();
      while (it != entries_.end() && it->object.get() != obj) ++it;
      if (it == entries_.end()) throw GameFrameworkException("Can not release object which is not found.");
      ReleaseEntry(it);
    }
  }

  void ReleaseAllUnused() override {
    for (auto it = entries_.begin(); it != entries_.end();) {
      // Steps on before releasing, since erasing from a list invalidates just the iterator of the
      // erased entry.
      auto cur = it++;
      if (cur->spawnCount <= 0 && !cur->object->Locked()) ReleaseEntry(cur);
    }
  }

  std::vector<ObjectInfo> GetAllObjectInfos() const override {
    std::vector<ObjectInfo> out;
    for (const auto& e : entries_)
      out.emplace_back(e.object->Name(), e.object->Locked(), e.object->Priority(), e.object->LastUseTime(),
                       e.spawnCount);
    return out;
  }

  // Counts real elapsed time, not the first argument, and releases once the sum reaches the
  // interval. Release sets the sum back to 0.
  void Update(float, float realElapse) override {
    autoReleaseTime_ += realElapse;
    if (autoReleaseTime_ < autoReleaseInterval_) return;
    CLog::FrameworkLog("Object pool '" + FullName() + "' auto release start.");
    Release();
    CLog::FrameworkLog("Object pool '" + FullName() + "' auto release complete.");
  }

  // Releases objects in use and locked ones as well, so pointers handed out by Spawn are dead
  // afterwards.
  void Shutdown() override {
    while (!entries_.empty()) ReleaseEntry(entries_.begin());
  }

  static std::vector<T*> DefaultReleaseObjectFilterCallback(std::vector<T*>& candidates, int toReleaseCount,
                                                           PoolDateTime expireTime) {
    std::vector<T*> result;
    if (expireTime > PoolDateTime::min()) {
      for (auto it = candidates.begin(); it != candidates.end();) {
        if ((*it)->LastUseTime() <= expireTime) {
          result.push_back(*it);
          // Expired objects leave the candidates so that the second stage can't pick them again.
          it = candidates.erase(it);
        } else {
          ++it;
        }
      }
      // Expired objects count towards the request: 3 wanted and 1 expired leaves 2 to pick. The
      // result may drop below 0, which skips the loop below.
      toReleaseCount -= static_cast<int>(result.size());
    }
    // A selection sort that stops once enough are picked. For priorities 2, 0, 1 and two to
    // release, the first pass moves 0 to the front and the second moves 1 next to it; 2 stays.
    for (size_t i = 0; toReleaseCount > 0 && i < candidates.size(); ++i) {
      for (size_t j = i + 1; j < candidates.size(); ++j) {
        if (candidates[i]->Priority() > candidates[j]->Priority() ||
            (candidates[i]->Priority() == candidates[j]->Priority() &&
             candidates[i]->LastUseTime() > candidates[j]->LastUseTime()))
          std::swap(candidates[i], candidates[j]);
      }
      result.push_back(candidates[i]);
      toReleaseCount--;
    }
    return result;
  }

 private:
  struct ObjectEntry {
    std::unique_ptr<T> object;
    int spawnCount = 0;
  };

  GameFrameworkException NotFound() const {
    return GameFrameworkException("Can not find target in object pool '" + FullName() + "'.");
  }
  ObjectEntry& FindByTarget(const void* target) {
    for (auto& e : entries_)
      if (e.object->Target() == target) return e;
    throw NotFound();
  }
  // Release comes last because it may destroy this very entry; e must not be touched after it. The
  // use time is set before, so the filter judges the object by its return and not by its spawn.
  void GiveBack(ObjectEntry& e) {
    if (e.spawnCount <= 0) {
      // A second give-back must not make an object in use look idle.
      CLog::Warning("Object pool '" + FullName() + "' unspawn '" + e.object->Name() + "' which is not in use.");
      return;
    }
    e.object->OnUnspawn();
    e.object->SetLastUseTime(ObjectPoolClock::Now());
    e.spawnCount--;
    Release();
  }
  void ReleaseEntry(typename std::list<ObjectEntry>::iterator it) {
    // The object is moved out and its entry erased before its own Release runs, so a callback from
    // there no longer finds it in the pool. It is destroyed on return, after its name has been
    // logged.
    std::unique_ptr<T> obj = std::move(it->object);
    entries_.erase(it);
    obj->Release();
    CLog::FrameworkLog("Object pool '" + FullName() + "' release '" + obj->Name() + "'.");
  }

  // A list, so that references and iterators to other entries stay valid when one is erased.
  std::list<ObjectEntry> entries_;
  bool allowMultiSpawn_;
  float autoReleaseInterval_;
  int capacity_ = -1;
  float expireTime_ = -1;
  int priority_;
  float autoReleaseTime_ = 0;
};

}  // namespace GameFramework
