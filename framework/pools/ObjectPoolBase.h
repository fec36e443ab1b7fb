/*
 * Lets code that doesn't know the pooled type, such as the pool manager, keep pools of different
 * types together and update, trim and shut them down through virtual calls. Only the name is
 * stored here; the rest is left to the typed pool.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/pools/ObjectBase.h"

namespace GameFramework {

class ObjectPoolBase {
 public:
  explicit ObjectPoolBase(std::string name) : name_(std::move(name)) {}
  // Must stay virtual, as the manager deletes pools through a pointer to this class.
  virtual ~ObjectPoolBase() = default;

  const std::string& Name() const { return name_; }
  // "{type}" or "{type}.{name}".
  virtual std::string FullName() const = 0;
  virtual const std::string& ObjectType() const = 0;
  virtual int Count() const = 0;
  virtual int CanReleaseCount() const = 0;
  virtual bool AllowMultiSpawn() const = 0;
  virtual float AutoReleaseInterval() const = 0;
  virtual void SetAutoReleaseInterval(float seconds) = 0;
  virtual int Capacity() const = 0;
  virtual void SetCapacity(int capacity) = 0;
  virtual float ExpireTime() const = 0;
  virtual void SetExpireTime(float seconds) = 0;
  virtual int Priority() const = 0;
  virtual void SetPriority(int priority) = 0;
  virtual void Release() = 0;
  virtual void Release(int toReleaseCount) = 0;
  virtual void ReleaseAllUnused() = 0;
  virtual std::vector<ObjectInfo> GetAllObjectInfos() const = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;

 private:
  std::string name_;
};

}  // namespace GameFramework
