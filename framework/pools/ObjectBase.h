#pragma once
// Base of every pooled object. The target is the thing pooled; the base keeps
// only its identity, the subclass the typed handle and how to dispose of it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/base/GameFrameworkException.h"

namespace GameFramework {

using PoolDateTime = std::chrono::system_clock::time_point;

// The clock of last-use times (local now by default; tests set their own).
class ObjectPoolClock {
 public:
  static PoolDateTime Now();
  static void Set(std::function<PoolDateTime()> clock);
  static void Reset();
};

class ObjectBase {
 public:
  virtual ~ObjectBase() = default;

  const std::string& Name() const { return name_; }
  const void* Target() const { return target_; }
  bool Locked() const { return locked_; }
  void SetLocked(bool locked) { locked_ = locked; }
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  PoolDateTime LastUseTime() const { return lastUseTime_; }
  void SetLastUseTime(PoolDateTime t) { lastUseTime_ = t; }

  // Computed once from the target's identity; 0 means not yet computed.
  virtual int32_t HashCode() {
    if (hashCode_ == 0) {
      auto v = reinterpret_cast<std::uintptr_t>(target_);
      hashCode_ = static_cast<int32_t>(v ^ (v >> 32));
    }
    return hashCode_;
  }
  virtual void OnSpawn() {}
  virtual void OnUnspawn() {}
  // Disposes of the target.
  virtual void Release() = 0;

 protected:
  ObjectBase(std::string name, const void* target, bool locked = false, int priority = 0)
      : name_(std::move(name)), target_(target), locked_(locked), priority_(priority),
        lastUseTime_(ObjectPoolClock::Now()) {
    if (!target_) throw GameFrameworkException("Target '" + name_ + "' is invalid.");
  }
  void SetHashCode(int32_t h) { hashCode_ = h; }

 private:
  std::string name_;
  const void* target_;
  int32_t hashCode_ = 0;
  bool locked_;
  int priority_;
  PoolDateTime lastUseTime_;
};

struct ObjectInfo {
  ObjectInfo(std::string name, bool locked, int priority, PoolDateTime lastUseTime, int spawnCount)
      : Name(std::move(name)), Locked(locked), Priority(priority), LastUseTime(lastUseTime), SpawnCount(spawnCount) {}
  bool IsInUse() const { return SpawnCount > 0; }
  std::string Name;
  bool Locked;
  int Priority;
  PoolDateTime LastUseTime;
  int SpawnCount;
};

}  // namespace GameFramework
