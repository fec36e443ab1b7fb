/*
 * Keeps the pools in a vector of full name and pool, in order of creation, and passes updates,
 * releases and shutdown on to them. Lookups build the full name and search the vector from the
 * front. Calls that have just a run-time type create pools through a table of makers, which
 * RegisterObjectType fills, so a type must be registered before it can be used that way.
 */
#include "framework/pools/ObjectPoolManager.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "framework/GameFrameEntry.h"

namespace GameFramework {

// Walks pools_ directly, so nothing called from a pool's Update may create or destroy a pool.
void ObjectPoolManager::Update(float elapse, float realElapse) {
  for (auto& [name, pool] : pools_) pool->Update(elapse, realElapse);
}

void ObjectPoolManager::Shutdown() {
  // Destroying a pool doesn't call Release on its objects, so the pools must be shut down before
  // the vector is cleared.
  for (auto& [name, pool] : pools_) pool->Shutdown();
  pools_.clear();
  SetInitialized(false);
}

// Sorting puts low priorities first; the stable sort keeps pools of equal priority in creation
// order.
std::vector<ObjectPoolBase*> ObjectPoolManager::GetAllObjectPools(bool sort) const {
  std::vector<ObjectPoolBase*> out;
  for (auto& [name, pool] : pools_) out.push_back(pool.get());
  if (sort)
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->Priority() < b->Priority(); });
  return out;
}

bool ObjectPoolManager::DestroyObjectPool(ObjectPoolBase* pool) {
  if (!pool) throw GameFrameworkException("Object pool is invalid.");
  return DestroyByFullName(pool->FullName());
}

void ObjectPoolManager::Release() {
  for (auto* p : GetAllObjectPools(true)) p->Release();
}

void ObjectPoolManager::ReleaseAllUnused() {
  for (auto* p : GetAllObjectPools(true)) p->ReleaseAllUnused();
}

ObjectPoolBase* ObjectPoolManager::Find(const std::string& fullName) const {
  for (auto& [name, pool] : pools_)
    if (name == fullName) return pool.get();
  return nullptr;
}

// The pool leaves the vector before its Shutdown, so callbacks from its objects no longer find it
// by name. It is destroyed on return.
bool ObjectPoolManager::DestroyByFullName(const std::string& fullName) {
  auto it = std::find_if(pools_.begin(), pools_.end(), [&](auto& p) { return p.first == fullName; });
  if (it == pools_.end()) return false;
  std::unique_ptr<ObjectPoolBase> pool = std::move(it->second);
  pools_.erase(it);
  pool->Shutdown();
  return true;
}

namespace {
// Created on first use and not deleted, so it works during static initialization and destruction
// alike. It is shared by all managers.
std::map<std::type_index, ObjectPoolManager::Maker>& Makers() {
  static auto* makers = new std::map<std::type_index, ObjectPoolManager::Maker>();
  return *makers;
}
// A type named "Enemy" gives "Enemy" without a name and "Enemy.boss" with the name "boss".
std::string FullNameOf(const std::type_info& type, const std::string& name) {
  return name.empty() ? TypeName::Of(type) : TypeName::Of(type) + "." + name;
}
}  // namespace

// The first maker for a type stays; the typed create call registers again each time, with no
// effect.
void ObjectPoolManager::RegisterMaker(const std::type_info& type, Maker maker) {
  Makers().try_emplace(std::type_index(type), std::move(maker));
}

const ObjectPoolManager::Maker& ObjectPoolManager::CheckedMaker(const std::type_info* type) {
  if (!type) throw GameFrameworkException("Object type is invalid.");
  auto it = Makers().find(std::type_index(*type));
  if (it == Makers().end()) throw GameFrameworkException("Object type '" + TypeName::Of(*type) + "' is invalid.");
  // The reference stays valid as more makers are added, since map nodes don't move and none are
  // erased.
  return it->second;
}

bool ObjectPoolManager::HasObjectPool(const std::type_info* type) const {
  if (!type) throw GameFrameworkException("Object type is invalid.");
  return Find(FullNameOf(*type, "")) != nullptr;
}

bool ObjectPoolManager::HasObjectPool(const std::type_info* type, const std::string& name) const {
  return type && Find(FullNameOf(*type, name)) != nullptr;
}

ObjectPoolBase* ObjectPoolManager::GetObjectPool(const std::type_info* type) const {
  return type ? Find(FullNameOf(*type, "")) : nullptr;
}

ObjectPoolBase* ObjectPoolManager::GetObjectPool(const std::type_info* type, const std::string& name) const {
  // Called just for its exceptions; the maker itself isn't needed.
  CheckedMaker(type);
  return Find(FullNameOf(*type, name));
}

bool ObjectPoolManager::DestroyObjectPool(const std::type_info* type, const std::string& name) {
  CheckedMaker(type);
  return DestroyByFullName(FullNameOf(*type, name));
}

ObjectPoolBase* ObjectPoolManager::InternalCreateObjectPool(const std::type_info* type, const std::string& name,
                                                            bool multi, int capacity, float expire, int priority) {
  const Maker& make = CheckedMaker(type);
  const std::string full = FullNameOf(*type, name);
  // The name is checked before the maker runs, so a duplicate fails without building a pool.
  if (Find(full)) throw GameFrameworkException("Already exist object pool '" + full + "'.");
  pools_.emplace_back(full, make(name, multi, capacity, expire, priority));
  return pools_.back().second.get();
}

void RegisterPoolModules() { GameFrameEntry::RegisterModuleType<ObjectPoolManager>(); }

}  // namespace GameFramework
