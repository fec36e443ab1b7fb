#include "framework/pools/ObjectPoolManager.h"

#include <algorithm>

#include "framework/GameFrameEntry.h"

namespace GameFramework {

void ObjectPoolManager::Update(float elapse, float realElapse) {
  for (auto& [name, pool] : pools_) pool->Update(elapse, realElapse);
}

void ObjectPoolManager::Shutdown() {
  for (auto& [name, pool] : pools_) pool->Shutdown();
  pools_.clear();
  SetInitialized(false);
}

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

bool ObjectPoolManager::DestroyByFullName(const std::string& fullName) {
  auto it = std::find_if(pools_.begin(), pools_.end(), [&](auto& p) { return p.first == fullName; });
  if (it == pools_.end()) return false;
  std::unique_ptr<ObjectPoolBase> pool = std::move(it->second);
  pools_.erase(it);
  pool->Shutdown();
  return true;
}

void RegisterPoolModules() { GameFrameEntry::RegisterModuleType<ObjectPoolManager>(); }

}  // namespace GameFramework
