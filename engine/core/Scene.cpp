/*
 * Owns a scene's root objects and destroys them, either by plain deletion in the destructor or
 * through DestroyImmediate in DestroyAll.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : Object(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Newest root first, mirroring creation.
  while (!roots_.empty()) roots_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

void Scene::DestroyAll() {
  // Weak handles, because destroying one root may run code that destroys another or changes
  // roots_.
  std::vector<Ref<GameObject>> roots;
  for (auto& r : roots_) roots.emplace_back(r.get());
  for (auto& r : roots)
    if (r) Object::DestroyImmediate(r.Get());
}

}  // namespace engine
