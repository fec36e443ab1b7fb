#include "framework/pools/NormalPool.h"

#include "framework/GameFrameEntry.h"

namespace GameFramework {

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
  if (!instance || !pool_) return;
  pool_->Register(std::make_unique<UIFormObject>(assetName, nullptr, instance, poolRoot_.Get()), true);
  if (callback) callback(instance);
}

void NormalPool::Spawn(const std::string& assetName, SpawnCallback callback) {
  if (!pool_) return;
  if (UIFormObject* idle = pool_->Spawn(assetName)) {
    if (callback) callback(idle->Instance());
    return;
  }
  if (!provider_) return;
  std::weak_ptr<bool> alive = alive_;
  if (useResourcesModule_) {
    auto cached = templateCache_.find(assetName);
    if (cached != templateCache_.end() && cached->second) {
      RegisterNew(assetName, engine::Instantiate(*cached->second.Get()), callback);
      return;
    }
    provider_->LoadTemplate(assetName, [this, alive, assetName, callback](const engine::GameObject* tmpl) {
      if (alive.expired() || !tmpl) return;
      auto& slot = templateCache_[assetName];  // first one wins
      if (!slot) slot = const_cast<engine::GameObject*>(tmpl);
      RegisterNew(assetName, engine::Instantiate(*slot.Get()), callback);
    });
  } else {
    provider_->LoadInstance(assetName, [this, alive, assetName, callback](engine::GameObject* instance) {
      if (alive.expired() || !instance) return;
      RegisterNew(assetName, instance, callback);
    });
  }
}

void NormalPool::UnSpawn(engine::GameObject* instance) {
  if (pool_) pool_->Unspawn(static_cast<const void*>(instance));
}

void NormalPool::DestroyObjectPool() {
  if (manager_ && pool_) manager_->DestroyObjectPool<UIFormObject>(poolName_);
  pool_ = nullptr;
  if (poolRoot_) engine::Object::Destroy(&poolRoot_->gameObject());
  if (provider_)
    for (auto& [name, tmpl] : templateCache_) provider_->Unload(name);
  templateCache_.clear();
}

}  // namespace GameFramework
