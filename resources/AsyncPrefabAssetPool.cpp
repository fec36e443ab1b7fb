/*
 * Shows instances of asset templates by path. A component first asks the pool; if the path has no
 * template yet, it shares one load request and polls it every frame until the template is
 * registered, then takes an instance. AsyncGameObject is driven by Setup and Recycle,
 * AsyncEffectNode by OnEnable and OnDisable, and both give the instance back to the pool when it
 * is no longer shown. All of them use the single pool behind PoolRef.
 */
#include "resources/AsyncPrefabAssetPool.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Transform.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"
#include "resources/ResLoadHelper.h"
#include "resources/package/NewResLoadHelper.h"
#include "framework/text/TextHelpers.h"

namespace Tolvane_Resource {

using GameFramework::CLog;

namespace {

engine::Ref<AsyncPrefabAssetPool>& PoolRef() {
  static engine::Ref<AsyncPrefabAssetPool> pool;
  return pool;
}

void SetLayerRecursively(engine::GameObject& go, int layer) {
  go.SetLayer(layer);
  for (auto* child : go.GetComponentsInChildren<engine::Transform>(true)) child->gameObject().SetLayer(layer);
}

using GameFramework::Text::Lower;

}  // namespace

AsyncPrefabAssetPool* AsyncPrefabAssetPool::Instance() {
  auto& ref = PoolRef();
  if (!ref) {
    auto* go = engine::GameObject::Create("AsyncGameObjectPool");
    // Whatever is parked below this object is inactive through its parent, so Put need not
    // deactivate instances one by one.
    go->SetActive(false);
    ref = go->AddComponent<AsyncPrefabAssetPool>();
  }
  return ref.Get();
}

// Null means that the path is not registered yet or its template is gone. Otherwise the newest
// parked instance is reused and a clone is made only when none is left: with two live parked
// instances, the third Take clones.
engine::GameObject* AsyncPrefabAssetPool::Take(const std::string& path) {
  auto it = freeInstances_.find(path);
  if (it == freeInstances_.end()) return nullptr;
  auto& stack = it->second;
  while (!stack.empty()) {
    engine::Ref<engine::GameObject> top = stack.back();
    stack.pop_back();
    if (top) return top.Get();  // a parked instance destroyed meanwhile is skipped
  }
  auto t = templates_.find(path);
  if (t == templates_.end() || !t->second) return nullptr;
  return t->second->Instantiate();
}

void AsyncPrefabAssetPool::Put(const std::string& path, engine::GameObject* instance) {
  auto it = freeInstances_.find(path);
  if (it == freeInstances_.end() || !instance) return;
  it->second.push_back(instance);
  instance->transform().SetParent(&gameObject().transform(), true);
}

// Requests stay in the map after they finish, so later callers for the same path get the finished
// one and no second load starts.
std::shared_ptr<AsyncAssetRequest> AsyncPrefabAssetPool::GetOrCreateRequest(const std::string& path) {
  auto it = requests_.find(path);
  if (it != requests_.end()) return it->second;
  auto request = std::make_shared<AsyncAssetRequest>(path);
  requests_[path] = request;
  return request;
}

void AsyncPrefabAssetPool::Register(const std::string& path, engine::ObjectTemplate* templ) {
  templates_.try_emplace(path, templ);
  freeInstances_.try_emplace(path);
}

std::size_t AsyncPrefabAssetPool::FreeCount(const std::string& path) const {
  auto it = freeInstances_.find(path);
  return it == freeInstances_.end() ? 0 : it->second.size();
}

AsyncAssetRequest::AsyncAssetRequest(std::string p) : path(std::move(p)) {
  // With an empty path the state stays None and never becomes finished, so a waiter would not end;
  // both components test for an empty path before they ask for a request.
  if (path.empty()) {
    CLog::Error("资源路径为空错误");
    return;
  }
  if (state != RequestState::None) return;
  state = RequestState::Loading;
  // The load can end after this request was destroyed; the weak pointer has then expired and the
  // callback does not touch the dangling this.
  std::weak_ptr<bool> alive = alive_;
  if (GameFramework::AppSetting::UseNewRes()) {
    packageHandle_ = GameFramework::NewResLoadHelper::LoadAsset(path, [this, alive](const auto& h) {
      if (!alive.expired()) Loaded(h ? h->AssetObject() : nullptr);
    });
    return;
  }
  GameFramework::ResLoadHelper::LoadAsset(path, [this, alive](const GameFramework::ResourcesInfoPtr& info) {
    if (!alive.expired()) Loaded(info ? info->mainObject() : nullptr);
  });
}

// A null asset, or one that is not a template, still finishes the request: an "error" template is
// registered in its place, so waiters get an instance. The pool has to own that template, because
// the unique_ptr here would otherwise delete it.
void AsyncAssetRequest::Loaded(engine::Object* asset) {
  auto* pool = AsyncPrefabAssetPool::Instance();
  auto* t = dynamic_cast<engine::ObjectTemplate*>(asset);
  if (!t) {
    CLog::Error("加载错误:" + path);
    auto error = std::make_unique<engine::ObjectTemplate>("error", nlohmann::json{{"name", "error"}}, "");
    t = error.get();
    pool->errorTemplatesKeep(std::move(error));
  }
  templ = t;
  pool->Register(path, t);
  // Set last, since Wait calls Take as soon as it sees this state and Take needs the registration.
  state = RequestState::LoadFinished;
}

// --- AsyncGameObject ---
void AsyncGameObject::Setup(const std::string& path, std::function<void(engine::GameObject*)> onLoaded) {
  onLoaded_ = std::move(onLoaded);
  Setup(path);
}

void AsyncGameObject::Setup(const std::string& path0) {
  std::string path = Lower(path0);
  if (path == path_) return;
  // Recycle parks the old instance under the old path_, so the new path may be stored only
  // afterwards.
  Recycle();
  path_ = path;
  Load();
}

void AsyncGameObject::Load() {
  if (path_.empty()) {
    CLog::Error("资源路径为空错误");
    return;
  }
  if (instance_) return;
  if (waitRoutine_.IsRunning()) waitRoutine_.Stop();
  waitRoutine_ = {};
  auto* pool = AsyncPrefabAssetPool::Instance();
  if (engine::GameObject* got = pool->Take(path_)) {
    instance_ = got;
    Attach(got);
    return;
  }
  request_ = pool->GetOrCreateRequest(path_);
  waitRoutine_ = engine::RoutineScheduler::Start(engine::Ref<engine::Object>(this),
                                                 Wait(engine::Ref<AsyncGameObject>(this), request_));
}

// The coroutine keeps its own copies of self and request across frames; self is tested after the
// wait because the component may have been destroyed meanwhile.
engine::Routine AsyncGameObject::Wait(engine::Ref<AsyncGameObject> self, std::shared_ptr<AsyncAssetRequest> request) {
  while (!request->IsLoadFinished()) co_await engine::NextFrame();
  if (!self) co_return;
  auto* pool = AsyncPrefabAssetPool::Instance();
  engine::GameObject* got = pool->Take(request->path);
  if (!got) co_return;
  if (self->path_ != request->path) {
    // Recycled while it was loading: the instance goes back to the pool.
    pool->Put(request->path, got);
    co_return;
  }
  self->instance_ = got;
  self->Attach(got);
}

void AsyncGameObject::Attach(engine::GameObject* inst) {
  if (inst->layer() != gameObject().layer()) SetLayerRecursively(*inst, gameObject().layer());
  auto& t = inst->transform();
  t.SetParent(&gameObject().transform(), false);
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalRotation(engine::Quaternion::identity());
  t.SetLocalScale({1, 1, 1});
  if (onLoaded_) {
    // Moved out first, so the callback runs once and may itself call Setup with a new callback
    // without losing it.
    auto cb = std::move(onLoaded_);
    onLoaded_ = nullptr;
    cb(inst);
  }
}

void AsyncGameObject::Recycle() {
  if (!instance_) {
    // A load still under way is not shown any more when it arrives.
    if (waitRoutine_.IsRunning()) path_.clear();
    return;
  }
  AsyncPrefabAssetPool::Instance()->Put(path_, instance_.Get());
  instance_.Reset();
  // Clearing the path also lets a later Setup with the same path pass its equality test and load
  // again.
  path_.clear();
}

// --- AsyncEffectNode ---
void AsyncEffectNode::OnEnable() {
  if (!node_) {
    auto* n = engine::GameObject::Create("node");
    n->transform().SetParent(&gameObject().transform(), false);
    node_ = n;
  }
  if (LoadPath.empty()) {
    CLog::Error("资源路径为空错误");
    return;
  }
  auto* pool = AsyncPrefabAssetPool::Instance();
  if (engine::GameObject* got = pool->Take(LoadPath)) {
    instance_ = got;
    Attach(got);
    return;
  }
  request_ = pool->GetOrCreateRequest(LoadPath);
  engine::RoutineScheduler::Start(engine::Ref<engine::Object>(this), Wait(engine::Ref<AsyncEffectNode>(this), request_));
}

engine::Routine AsyncEffectNode::Wait(engine::Ref<AsyncEffectNode> self, std::shared_ptr<AsyncAssetRequest> request) {
  while (!request->IsLoadFinished()) co_await engine::NextFrame();
  if (!self) co_return;
  auto* pool = AsyncPrefabAssetPool::Instance();
  engine::GameObject* got = pool->Take(self->LoadPath);
  if (!got) co_return;
  if (self->isActiveAndEnabled()) {
    self->instance_ = got;
    self->Attach(got);
  } else {
    pool->Put(self->LoadPath, got);
  }
}

void AsyncEffectNode::OnDisable() {
  if (!instance_) return;
  // Goes through PoolRef, not Instance, so that a disable after the pool is gone does not create a
  // new one.
  if (auto* pool = PoolRef().Get()) pool->Put(LoadPath, instance_.Get());
  instance_.Reset();
}

void AsyncEffectNode::Attach(engine::GameObject* inst) {
  if (inst->layer() != gameObject().layer()) SetLayerRecursively(*inst, gameObject().layer());
  auto& t = inst->transform();
  t.SetParent(node_ ? &node_->transform() : &gameObject().transform(), false);
  t.SetLocalPosition(KeepOriTransProp ? OriLocalPos : engine::Vector3{0, 0, 0});
  t.SetLocalRotation(KeepOriTransProp ? OriLocalRotation : engine::Quaternion::identity());
  t.SetLocalScale(KeepOriTransProp ? OriLocalScale : engine::Vector3{1, 1, 1});
}

// The objects are collected before the first Recycle, because Recycle moves instances out of the
// tree being searched. AsyncEffectNode is not an IAsyncObj and is not collected; it parks its
// instance in OnDisable.
void AsyncAssetUtil::RecycleChildren(engine::GameObject* root) {
  static std::vector<IAsyncObj*> recycleBuffer;
  recycleBuffer.clear();
  if (!root) return;
  for (auto* b : root->GetComponentsInChildren<engine::Behaviour>(true))
    if (auto* obj = dynamic_cast<IAsyncObj*>(b)) recycleBuffer.push_back(obj);
  for (auto* obj : recycleBuffer) obj->Recycle();
}

}  // namespace Tolvane_Resource
