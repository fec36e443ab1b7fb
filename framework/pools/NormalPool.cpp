/*
 * Serves instances by asset name from an object pool and turns to the provider when none is idle.
 * CreateObjectPool must succeed first, since without pool_ both Spawn forms give nothing. A miss
 * either copies a cached template or asks for a ready instance, and the result is registered in
 * the pool before the caller gets it. Provider answers may come late, so they check alive_ before
 * touching the pool. A list of live pools lets one static call release unused templates in all of
 * them.
 */
#include "framework/pools/NormalPool.h"

#include "framework/GameFrameEntry.h"

#include "engine/routine/Wait.h"

#include <algorithm>
#include <vector>

namespace GameFramework {

namespace {
// Never destroyed: pools held by other statics are destroyed at exit, after this
// list would be.
std::vector<NormalPool*>& LivePools() {
  static auto* pools = new std::vector<NormalPool*>();
  return *pools;
}
}  // namespace

NormalPool::NormalPool(IPoolTemplateProvider* provider, ObjectPoolManager* manager)
    : provider_(provider), manager_(manager) {
  LivePools().push_back(this);
}

NormalPool::~NormalPool() {
  auto& pools = LivePools();
  pools.erase(std::remove(pools.begin(), pools.end(), this), pools.end());
}

void NormalPool::ReleaseUnusedTemplatesOfAll() {
  auto pools = LivePools();  // a provider's unload may make or drop a pool
  // Works through a copy, so each entry is looked up in the live list again before it is used; a
  // pool destroyed by an earlier step is skipped.
  for (NormalPool* p : pools)
    if (std::find(LivePools().begin(), LivePools().end(), p) != LivePools().end()) p->ReleaseUnusedTemplates();
}

// With A and B loaded and only A among the pool's objects, B is unloaded. Without a pool nothing
// counts as held, so every loaded name is given back. Unused names are gathered first because
// erasing from loadedNames_ while looping over it would break the loop.
void NormalPool::ReleaseUnusedTemplates() {
  if (!provider_) return;
  std::set<std::string> held;
  if (pool_)
    for (const auto& info : pool_->GetAllObjectInfos()) held.insert(info.Name);
  std::vector<std::string> unused;
  for (const auto& name : loadedNames_)
    if (!held.count(name)) unused.push_back(name);
  for (const auto& name : unused) {
    loadedNames_.erase(name);
    templateCache_.erase(name);
    provider_->Unload(name);
  }
}

void NormalPool::CreateObjectPool(const std::string& poolName, int capacity, float expireTime,
                                  engine::Transform* root, bool useResourcesModule) {
  if (!manager_) {
    try {
      manager_ = GameFrameEntry::GetModule<ObjectPoolManager>();
    } catch (const std::exception&) {
      return;
    }
  }
  poolName_ = poolName;
  poolRoot_ = root;
  useResourcesModule_ = useResourcesModule;
  pool_ = manager_->CreateSingleSpawnObjectPool<UIFormObject>(poolName);
  pool_->SetAutoReleaseInterval(expireTime);
  pool_->SetCapacity(capacity);
  pool_->SetExpireTime(expireTime);
  pool_->SetPriority(0);
  templateCache_.clear();
}

void NormalPool::RegisterNew(const std::string& assetName, engine::GameObject* instance,
                             const SpawnCallback& callback) {
  // pool_ is null if DestroyObjectPool ran while the load was under way; alive_ covers only the
  // end of the NormalPool itself.
  if (!instance || !pool_) return;
  pool_->Register(std::make_unique<UIFormObject>(assetName, nullptr, instance, poolRoot_.Get()), true);
  // Called after registering, so the callback may already hand the instance back through UnSpawn.
  if (callback) callback(instance);
}

void NormalPool::Spawn(const std::string& assetName, SpawnCallback callback) {
  if (!pool_) return;
  if (UIFormObject* idle = pool_->Spawn(assetName)) {
    if (callback) callback(idle->Instance());
    return;
  }
  if (!provider_) return;
  // The callbacks below capture a raw this. alive_ is destroyed with the pool, so an expired
  // pointer tells them to return before they touch any member.
  std::weak_ptr<bool> alive = alive_;
  if (useResourcesModule_) {
    auto cached = templateCache_.find(assetName);
    // The Ref can be empty although the name is in the map; the template is then loaded again and
    // the slot refilled.
    if (cached != templateCache_.end() && cached->second) {
      RegisterNew(assetName, UIFormHelper::InstantiateUIForm(cached->second.Get()), callback);
      return;
    }
    provider_->LoadTemplate(assetName, [this, alive, assetName, callback](const engine::GameObject* tmpl) {
      if (alive.expired() || !tmpl) return;
      loadedNames_.insert(assetName);
      auto& slot = templateCache_[assetName];  // first one wins
      if (!slot) slot = const_cast<engine::GameObject*>(tmpl);
      RegisterNew(assetName, UIFormHelper::InstantiateUIForm(slot.Get()), callback);
    });
  } else {
    provider_->LoadInstance(assetName, [this, alive, assetName, callback](engine::GameObject* instance) {
      if (alive.expired() || !instance) return;
      loadedNames_.insert(assetName);
      RegisterNew(assetName, instance, callback);
    });
  }
}

namespace {
// What an awaited load delivers, and whether its pool still stands.
struct Arrival {
  // Tells an answer of null from no answer yet; the instance alone could not.
  bool done = false;
  engine::Ref<engine::GameObject> instance;
  std::weak_ptr<bool> alive;
};
}  // namespace

// The name is taken by value so that the coroutine frame owns it; a reference could dangle while
// the load is awaited.
engine::Task<engine::GameObject*> NormalPool::Spawn(std::string assetName) {
  auto arrival = std::make_shared<Arrival>();
  arrival->alive = alive_;
  engine::GameObject* result = nullptr;
  if (UIFormObject* idle = pool_ ? pool_->Spawn(assetName) : nullptr) {
    result = idle->Instance();
  } else if (pool_ && provider_) {
    provider_->LoadInstance(assetName, [arrival](engine::GameObject* instance) {
      arrival->instance = instance;
      arrival->done = true;
    });
    // The frame owns `arrival`; a lambda temporary in a co_await must not own it too (a compiler fault frees
    // such a capture twice).
    Arrival* waiting = arrival.get();
    co_await engine::WaitUntil([waiting] { return waiting->done || waiting->alive.expired(); });
    // After the wait the pool is touched only while it stands.
    if (!arrival->alive.expired() && pool_ && arrival->instance) {
      result = arrival->instance.Get();
      loadedNames_.insert(assetName);
      pool_->Register(std::make_unique<UIFormObject>(assetName, nullptr, result, poolRoot_.Get()), true);
    }
  }
  co_return result;
}

void NormalPool::UnSpawn(engine::GameObject* instance) {
  if (pool_) pool_->Unspawn(static_cast<const void*>(instance));
}

// The object pool and the root object go first, the templates last. The NormalPool stays usable:
// CreateObjectPool can set up a new pool, with manager_ already known.
void NormalPool::DestroyObjectPool() {
  if (manager_ && pool_) manager_->DestroyObjectPool<UIFormObject>(poolName_);
  pool_ = nullptr;
  if (poolRoot_) engine::Object::Destroy(&poolRoot_->gameObject());
  if (provider_)
    for (auto& [name, tmpl] : templateCache_) provider_->Unload(name);
  templateCache_.clear();
  loadedNames_.clear();
}

}  // namespace GameFramework
