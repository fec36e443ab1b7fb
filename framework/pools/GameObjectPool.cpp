/*
 * Keeps idle engine objects in per-name lists and hands them out again, the longest idle first.
 * GetObj searches the list that RecycleObj fills and falls back to copying a template, which it
 * loads on first need and then keeps by name.
 */
#include "framework/pools/GameObjectPool.h"

#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "framework/services/TestResets.h"

namespace GameFramework {
namespace {
std::unique_ptr<GameObjectPool>& Holder() {
  static std::unique_ptr<GameObjectPool> p;
  // Registered once, on the first call; after the reset the next GetInstance builds a fresh pool.
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("GameObjectPool", [] { Holder().reset(); });
  return p;
}
}  // namespace

GameObjectPool& GameObjectPool::GetInstance() {
  if (!Holder()) Holder() = std::make_unique<GameObjectPool>();
  return *Holder();
}

void GameObjectPool::RecycleObj(engine::GameObject* go) {
  if (!go) return;
  go->SetActive(false);
  idle_[go->Name()].push_back(go);
}

engine::GameObject* GameObjectPool::GetObj(const std::string& name, engine::Vector3 position,
                                           const std::string& pathPrefix) {
  auto& list = idle_[name];
  while (!list.empty()) {
    engine::Ref<engine::GameObject> ref = list.front();
    list.erase(list.begin());
    if (!ref) continue;  // destroyed while idle
    ref->SetActive(true);
    ref->transform().SetPosition(position);
    return ref.Get();
  }
  auto& tmpl = templates_[name];
  if (!tmpl) tmpl = engine::Resources::Load<engine::ObjectTemplate>(pathPrefix + name);
  if (!tmpl) return nullptr;
  engine::GameObject* go = tmpl->Instantiate();
  if (!go) return nullptr;
  go->transform().SetPosition(position);
  // RecycleObj files objects by Name(), so the copy must bear the name that GetObj searches for.
  go->SetName(name);
  return go;
}

}  // namespace GameFramework
