/*
 * Builds, links, searches and tears down the object tree. Create puts the transform in
 * components_[0] and hands ownership to the parent's children_ or the scene's roots_, and
 * DestroyObject later takes the object out of that same list. Being active in the hierarchy is a
 * cached flag, recomputed down the subtree by SetActive before Lifecycle reconciles the objects
 * that changed. Searches and BroadcastMessage share the walk in VisitImpl, and messages go to a
 * list of receivers gathered before the first call.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/CoreSystems.h"
#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace detail {
TypeAnswers* KeepTypeAnswers() {
  // Every thread's maps stay reachable from here, never freed.
  static auto* mutex = new std::mutex();
  // Both statics are heap objects that are never deleted, so lookups from destructors at process
  // exit still work. Holding each map by unique_ptr keeps its address fixed when the vector grows;
  // the lock covers only this list, not the maps.
  static auto* all = new std::vector<std::unique_ptr<TypeAnswers>>();
  std::lock_guard lock(*mutex);
  all->push_back(std::make_unique<TypeAnswers>());
  return all->back().get();
}
}  // namespace detail

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

// pop_back deletes the newest child first. The transform_ check covers an object whose constructor
// ran but which Create has not yet given a transform.
GameObject::~GameObject() {
  // Children first, then components newest first, the transform last, so a
  // component's destructor still finds its object whole.
  if (transform_) {
    while (!transform_->children_.empty()) transform_->children_.pop_back();
  }
  while (components_.size() > 1) components_.pop_back();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Create(std::move(name), parent, std::make_unique<Transform>());
}

// A null transform gets a plain one, and a null or dead parent puts the object at the root of the
// active scene. OnAttached runs only once the owner, scene and active flag are set, so it sees the
// object in place.
GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
  CoreSystems::Ensure();
  if (!transform) transform = std::make_unique<Transform>();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* g = owned.get();
  g->transform_ = transform.get();
  transform->gameObject_ = g;
  g->components_.push_back(std::move(transform));
  if (parent && parent->IsAlive() && parent->gameObject_) {
    g->transform_->parent_ = parent;
    g->scene_ = parent->gameObject_->scene_;
    parent->children_.push_back(std::move(owned));
    // A new object has activeSelf_ true, so its effective state is simply the parent's.
    g->activeInHierarchy_ = parent->gameObject_->activeInHierarchy_;
    g->transform_->OnAttached();
    parent->NotifyChildrenChanged();
  } else {
    Scene* scene = SceneManager::GetActiveScene();
    g->scene_ = scene;
    scene->roots_.push_back(std::move(owned));
    g->activeInHierarchy_ = true;
    g->transform_->OnAttached();
  }
  return g;
}

// Under an inactive parent this changes only activeSelf_: the effective flag stays false and no
// callbacks follow. An object being destroyed can be switched off but not on again.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  if (destroying_ && active) return;
  activeSelf_ = active;
  GameObject* p = ParentObject();
  UpdateActiveInHierarchy(p ? p->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  // Flags first for the whole subtree, then callbacks, so each callback sees
  // the final state.
  std::vector<Ref<GameObject>> changed;
  // An object is active only if its own switch and its parent's effective state both are. With a
  // parent turned off, a child with activeSelf_ true gets true && false = false and is recorded; a
  // child already switched off stays false and is not.
  std::function<void(GameObject&, bool)> walk = [&](GameObject& g, bool pa) {
    bool now = g.activeSelf_ && pa;
    if (now != g.activeInHierarchy_) {
      g.activeInHierarchy_ = now;
      changed.emplace_back(&g);
    }
    for (size_t i = 0; i < g.transform_->children_.size(); ++i) walk(*g.transform_->children_[i], now);
  };
  walk(*this, parentActive);
  for (auto& r : changed)
    if (r) Lifecycle::ReconcileObject(*r);
}

// Changes only the scene pointers; moving the root between the scenes' roots_ lists is the
// caller's task.
void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : transform_->children_) c->SetSceneRecursive(scene);
}

GameObject* GameObject::ParentObject() const {
  return transform_->parent_ ? transform_->parent_->gameObject_ : nullptr;
}

// Takes ownership and returns a raw pointer that is valid while the object keeps the component.
// Null in gives null out.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* c = component.get();
  c->gameObject_ = this;
  if (auto* nt = dynamic_cast<Transform*>(c)) {
    // The new transform takes the place of the current one.
    Transform* old = transform_;
    nt->CopyFrom(*old);
    nt->parent_ = old->parent_;
    nt->children_ = std::move(old->children_);
    old->children_.clear();
    // Children point at their parent's transform, so they must be redirected before the old one is
    // deleted by the assignment to components_[0]. The parent's list needs no change, because it
    // holds GameObjects, not transforms.
    for (auto& child : nt->children_) child->transform_->parent_ = nt;
    nt->hasChanged = true;
    old->MarkDestroyed();
    transform_ = nt;
    components_[0] = std::move(component);
    nt->OnAttached();
    return nt;
  }
  components_.push_back(std::move(component));
  c->OnAttached();
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    // Registered before it is reconciled, and after OnAttached, so the behaviour is already part
    // of its object by then.
    Lifecycle::Register(b);
    Lifecycle::Reconcile(b);
  }
  return c;
}

Component* GameObject::AddComponent(const std::string& typeName) {
  const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
  // A type that is registered without a create function is treated like an unknown name.
  if (!info || !info->create) {
    Debug::LogError("AddComponent: unknown component type '" + typeName + "'");
    return nullptr;
  }
  return AddComponent(info->create());
}

// The result means "keep going": a skipped inactive subtree returns true so its siblings are still
// visited, while false from the visitor unwinds the whole walk. Indexing with a fresh size check
// tolerates children being appended during a visit.
bool GameObject::VisitImpl(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
  if (!includeInactive && !activeInHierarchy_) return true;
  if (!visit(*this)) return false;
  for (size_t i = 0; i < transform_->children_.size(); ++i)
    if (!transform_->children_[i]->VisitImpl(includeInactive, visit)) return false;
  return true;
}

void GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
  VisitImpl(includeInactive, visit);
}

void GameObject::VisitAll(bool includeInactive, const std::function<bool(const GameObject&)>& visit) {
  for (Scene* s : SceneManager::AllScenes())
    for (size_t i = 0; i < s->roots_.size(); ++i)
      if (!s->roots_[i]->VisitImpl(includeInactive, visit)) return;
}

// For "/a/b" the slash is dropped and rootOnly set, first becomes "a" and rest "b". Each active
// root named "a" is then asked for "b", and one without an active match does not end the search,
// so a later "a" can still supply it.
GameObject* GameObject::Find(std::string_view path) {
  if (path.empty()) return nullptr;
  const bool rootOnly = path.front() == '/';
  if (rootOnly) path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  const GameObject* found = nullptr;
  VisitAll(false, [&](const GameObject& g) {
    if (rootOnly && g.ParentObject()) return true;
    if (g.Name() != first) return true;
    if (rest.empty()) {
      found = &g;
      return false;
    }
    Transform* t = g.transform().Find(rest);
    if (t && t->gameObject().activeInHierarchy()) {
      found = &t->gameObject();
      return false;
    }
    return true;
  });
  return const_cast<GameObject*>(found);
}

// Returns the first match in walk order, or nullptr; inactive objects are not considered.
GameObject* GameObject::FindWithTag(const std::string& tag) {
  const GameObject* found = nullptr;
  VisitAll(false, [&](const GameObject& g) {
    if (g.tag_ != tag) return true;
    found = &g;
    return false;
  });
  return const_cast<GameObject*>(found);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  VisitAll(false, [&](const GameObject& g) {
    if (g.tag_ == tag) out.push_back(const_cast<GameObject*>(&g));
    return true;
  });
  return out;
}

namespace {
// Behaviours of the listed objects that have the method, gathered before any
// call so handlers may destroy or add objects freely.
std::vector<Ref<Behaviour>> Receivers(const std::vector<GameObject*>& objects, const std::string& method) {
  std::vector<Ref<Behaviour>> out;
  for (GameObject* g : objects) {
    if (!g->activeInHierarchy()) continue;
    // Tests activity and the presence of the method, not whether the behaviour is enabled.
    for (int i = 0; i < g->ComponentCount(); ++i)
      if (auto* b = dynamic_cast<Behaviour*>(g->ComponentAt(i)); b && b->IsAlive() && b->HasMessage(method))
        out.emplace_back(b);
  }
  return out;
}

void Deliver(const std::vector<GameObject*>& objects, const std::string& method, const std::any& arg,
             SendMessageOptions options) {
  auto receivers = Receivers(objects, method);
  if (receivers.empty()) {
    if (options == SendMessageOptions::RequireReceiver) Debug::LogWarning("SendMessage " + method + " has no receiver!");
    return;
  }
  // An earlier handler may have destroyed a later receiver; its Ref then tests false and it is
  // skipped.
  for (auto& r : receivers)
    if (r) r->ReceiveMessage(method, arg);
}
}  // namespace

void GameObject::SendMessage(const std::string& method, const std::any& arg, SendMessageOptions options) {
  Deliver({this}, method, arg, options);
}

void GameObject::BroadcastMessage(const std::string& method, const std::any& arg, SendMessageOptions options) {
  std::vector<GameObject*> objects;
  VisitHierarchy(false, [&](const GameObject& g) {
    objects.push_back(const_cast<GameObject*>(&g));
    return true;
  });
  Deliver(objects, method, arg, options);
}

void GameObject::SendMessageUpwards(const std::string& method, const std::any& arg, SendMessageOptions options) {
  std::vector<GameObject*> objects;
  // Collects inactive ancestors too, but Receivers leaves them out.
  for (GameObject* g = this; g; g = g->ParentObject()) objects.push_back(g);
  Deliver(objects, method, arg, options);
}

// Works in passes over the whole tree: mark, OnDisable, OnDestroy, unregister, mark dead, then
// release. Callbacks therefore run while every object in the tree still exists, and destroying_
// turns a nested call on any of them into a no-op.
void GameObject::DestroyObject() {
  if (destroying_) return;
  Ref<GameObject> self(this);
  // Everything below goes too; mark it first so nothing re-enters.
  std::vector<Ref<GameObject>> objects;
  std::vector<Ref<Behaviour>> behaviours;
  VisitHierarchy(true, [&](const GameObject& cg) {
    auto& g = const_cast<GameObject&>(cg);
    g.destroying_ = true;
    objects.emplace_back(&g);
    for (auto& c : g.components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        b->destroying_ = true;
        behaviours.emplace_back(b);
      }
    return true;
  });
  // Logs an exception from one callback and carries on, so the remaining callbacks and the
  // teardown still happen.
  auto guarded = [](auto&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  };
  for (auto& r : behaviours) {
    if (r && r->enableSent_) {
      // Cleared before the call, so the behaviour no longer counts as enabled even if OnDisable
      // throws.
      r->enableSent_ = false;
      guarded([&] { r->OnDisable(); });
    }
  }
  for (auto& r : behaviours) {
    // A behaviour that never awoke gets no OnDestroy.
    if (r && r->awoken_) {
      guarded([&] { r->OnDestroy(); });
    }
  }
  for (auto& r : behaviours)
    if (r) Lifecycle::Unregister(r.Get());
  // From here every Ref to the tree tests false.
  for (auto& r : objects) {
    GameObject* g = r.Get();
    if (!g) continue;
    for (auto& c : g->components_) c->MarkDestroyed();
    g->MarkDestroyed();
  }
  // Leave the owner; the unique_ptr going out of scope deletes the tree.
  std::unique_ptr<GameObject> doomed;
  Transform* parent = transform_->parent_;
  auto& list = parent ? parent->children_ : scene_->roots_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == this) {
      // Moving ownership into doomed keeps this object alive past the erase and the parent's
      // notification; deletion comes when the function returns.
      doomed = std::move(*it);
      list.erase(it);
      break;
    }
  }
  if (parent && parent->gameObject_ && parent->gameObject_->IsAlive()) parent->NotifyChildrenChanged();
}

ConstructionScope::ConstructionScope() { Lifecycle::EnterScope(); }
// Being a destructor, it also closes the scope when an exception leaves the block.
ConstructionScope::~ConstructionScope() { Lifecycle::LeaveScope(); }
bool ConstructionScope::Active() { return Lifecycle::InScope(); }

}  // namespace engine
