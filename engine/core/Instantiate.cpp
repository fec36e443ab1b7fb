// Deep copies of object trees.
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
// One source component and its copy, held until the whole tree exists, because a field may refer
// to an object cloned later.
struct CopyJob {
  const Component* src;
  Component* dst;
};

GameObject* CloneTree(const GameObject& src, Transform* parent, std::unordered_map<const Object*, Object*>& copies,
                      std::vector<CopyJob>& jobs) {
  auto& reg = TypeRegistry::Instance();
  const Transform& st = src.transform();
  std::unique_ptr<Transform> t;
  if (typeid(st) != typeid(Transform)) {
    const TypeInfo* info = reg.FindFor(st);
    if (info && info->create) t.reset(dynamic_cast<Transform*>(info->create().release()));
    if (!t) Debug::LogWarning("Instantiate: transform type of '" + src.Name() + "' is not registered");
  }
  // Reached for a plain Transform and also as a fallback, so an unregistered transform type still
  // yields an object, only with the base type.
  if (!t) t = std::make_unique<Transform>();
  GameObject* g = GameObject::Create(src.Name(), parent, std::move(t));
  g->SetTag(src.tag());
  g->SetLayer(src.layer());
  if (!src.activeSelf()) g->SetActive(false);
  g->transform().CopyFrom(st);
  copies[&src] = g;
  copies[&st] = &g->transform();
  jobs.push_back({&st, &g->transform()});
  // Starts at 1 because slot 0 is the transform, which Create has already attached.
  for (int i = 1; i < src.ComponentCount(); ++i) {
    const Component* c = src.ComponentAt(i);
    if (!c->IsAlive()) continue;
    const TypeInfo* info = reg.FindFor(*c);
    if (!info || !info->create) {
      Debug::LogWarning(std::string("Instantiate: component type ") + typeid(*c).name() + " on '" + src.Name() +
                        "' is not registered; not copied");
      continue;
    }
    Component* nc = g->AddComponent(info->create());
    if (auto* sb = dynamic_cast<const Behaviour*>(c))
      if (auto* nb = dynamic_cast<Behaviour*>(nc)) nb->SetEnabled(sb->enabled());
    copies[c] = nc;
    jobs.push_back({c, nc});
  }
  // Parents are made before their children, and the recursion fills the same copies and jobs, so
  // the caller gets one map and one job list for the tree.
  for (int i = 0; i < st.childCount(); ++i) CloneTree(st.GetChild(i)->gameObject(), &g->transform(), copies, jobs);
  return g;
}
}  // namespace

GameObject* InstantiateMapped(const GameObject& original, Transform* parent, bool worldPositionStays,
                              std::unordered_map<const Object*, Object*>& copies) {
  if (!original.IsAlive()) {
    Debug::LogError("Instantiate: the object to copy has been destroyed");
    return nullptr;
  }
  ConstructionScope scope;  // fields are in place before Awake
  std::vector<CopyJob> jobs;
  GameObject* root = CloneTree(original, parent, copies, jobs);
  // Maps a reference into the copied tree to its copy; anything else comes back unchanged, so the
  // copy shares outside objects with the original.
  RemapFn remap = [&copies](Object* o) -> Object* {
    auto it = copies.find(o);
    return it == copies.end() ? o : it->second;
  };
  auto& reg = TypeRegistry::Instance();
  for (auto& job : jobs) reg.CopyFields(*job.dst, *job.src, remap);
  if (parent && worldPositionStays) {
    // Done after CopyFields, so copied transform fields cannot overwrite the world placement, and
    // before scope closes, so Awake sees it.
    root->transform().SetPositionAndRotation(original.transform().position(), original.transform().rotation());
  }
  return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  std::unordered_map<const Object*, Object*> copies;
  return InstantiateMapped(original, parent, worldPositionStays, copies);
}

// The copy is made with worldPositionStays false and then moved to the given pose; a destroyed
// original gives nullptr, which is passed on.
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  GameObject* g = Instantiate(original, parent, false);
  if (g) g->transform().SetPositionAndRotation(position, rotation);
  return g;
}

}  // namespace engine
