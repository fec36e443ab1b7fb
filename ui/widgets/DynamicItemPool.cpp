/*
 * Reuses copies of templates instead of creating and destroying them each time. A template takes
 * part only after CreatePool: its copies then move from the idle list to the record of spawned
 * ones in Spawn, and back in Recycle. A template without a pool still spawns, but its copy goes
 * unrecorded and Recycle destroys it.
 */
#include "ui/widgets/DynamicItemPool.h"

#include "framework/CLog.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

DynamicItemPool* DynamicItemPool::I() {
  // Tested before the base call below can create the instance, so the reset is added when there is
  // none yet rather than on every access.
  if (!HasInstance()) TestResets::Add("DynamicItemPool", [] { ResetInstance(); });
  return ControlBase<DynamicItemPool>::I();
}

void DynamicItemPool::OnInit() {
  if (poolRoot_) return;
  auto* root = engine::GameObject::Create("Pool");
  engine::Object::DontDestroyOnLoad(root);
  // The inactive holder keeps whatever is parented to it out of play.
  root->SetActive(false);
  poolRoot_ = root;
}

void DynamicItemPool::OnDispose() {
  // Idle copies under the holder go with it. Copies already handed out stay alive but are
  // forgotten.
  if (auto* root = poolRoot_.Get()) engine::Object::Destroy(root);
  poolRoot_ = nullptr;
  pools_.clear();
  spawned_.clear();
  ResetInstance();
}

int DynamicItemPool::IdleCount(engine::GameObject* prefab) const {
  auto it = pools_.find(prefab);
  return it == pools_.end() ? 0 : static_cast<int>(it->second.size());
}

void DynamicItemPool::CreatePool(engine::GameObject* prefab, int count) {
  if (!prefab) {
    CLog::Error("prefab 加载错误，请检查");
    return;
  }
  // An existing pool is left alone, so a second call cannot enlarge it.
  if (pools_.count(prefab)) return;
  auto& idle = pools_[prefab];
  // A count of zero still leaves an empty pool registered, which is enough for Spawn to record its
  // copies and Recycle to keep them.
  if (count <= 0) return;
  bool wasActive = prefab->activeSelf();
  // Switched off while it is copied so that the copies start inactive; its own state is put back
  // afterwards.
  prefab->SetActive(false);
  engine::Transform* holder = poolRoot_ ? &poolRoot_->transform() : nullptr;
  while (static_cast<int>(idle.size()) < count) idle.emplace_back(engine::Instantiate(*prefab, holder, false));
  prefab->SetActive(wasActive);
}

engine::GameObject* DynamicItemPool::Spawn(engine::GameObject* prefab, engine::Transform* parent,
                                           engine::Vector3 localPosition, engine::Vector3 localScale,
                                           engine::Quaternion localRotation) {
  if (!prefab) return nullptr;
  auto place = [&](engine::GameObject* copy) {
    copy->transform().SetParent(parent, true);
    copy->transform().SetLocalPosition(localPosition);
    copy->transform().SetLocalScale(localScale);
    copy->transform().SetLocalRotation(localRotation);
    // Activated last, so that the copy is already in place when it comes alive.
    copy->SetActive(true);
    return copy;
  };
  auto it = pools_.find(prefab);
  if (it == pools_.end()) return place(engine::Instantiate(*prefab, nullptr, false));
  engine::GameObject* copy = nullptr;
  auto& idle = it->second;
  while (!copy && !idle.empty()) {
    copy = idle.front().Get();  // copies destroyed while idle are dropped
    idle.pop_front();
  }
  if (!copy) copy = engine::Instantiate(*prefab, nullptr, false);
  spawned_[copy] = prefab;
  return place(copy);
}

void DynamicItemPool::Recycle(engine::GameObject* copy) {
  if (!poolRoot_ || !copy) return;
  auto it = spawned_.find(copy);
  // A copy recycled twice has no entry the second time and is destroyed as well; Spawn later skips
  // the dead reference left in the idle list.
  if (it == spawned_.end()) {
    CLog::Warning("没回收物体，请检查代码" + copy->Name());
    engine::Object::Destroy(copy);
    return;
  }
  pools_[it->second].emplace_back(copy);
  spawned_.erase(it);
  copy->transform().SetParent(&poolRoot_->transform(), false);
  copy->SetActive(false);
}

}  // namespace GameFramework
