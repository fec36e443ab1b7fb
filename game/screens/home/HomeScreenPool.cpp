/*
 * Keeps one shared pool of list nodes on top of NormalPool. Spawn and UnSpawn pass straight to it,
 * and UITemplates supplies new nodes by loading a layout through the UI asset loader and
 * instantiating it. The pool is built on the first Instance() call and lives until the test reset
 * deletes it.
 */
#include "game/screens/home/HomeScreenPool.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "framework/pools/NormalPool.h"
#include "framework/services/TestResets.h"
#include "ui/core/UIAssetLoader.h"

namespace Tolvane {

namespace {
HomeScreenPool*& Slot() {
  static HomeScreenPool* pool = nullptr;
  return pool;
}

// Nodes are copies of the layouts the UI loads its screens from.
struct UITemplates final : GameFramework::IPoolTemplateProvider {
  // A layout that did not load is passed on as null, so done is called on that path too.
  void LoadInstance(const std::string& name, std::function<void(engine::GameObject*)> done) override {
    GameFramework::UIAssets::Loader().LoadTemplate(name, [done](const engine::ObjectTemplate* t, const std::string&) {
      if (done) done(t ? t->Instantiate() : nullptr);
    });
  }
  void LoadTemplate(const std::string&, std::function<void(const engine::GameObject*)> done) override {
    if (done) done(nullptr);
  }
  void Unload(const std::string& name) override { GameFramework::UIAssets::Loader().UnloadLayout(name + ".prefab"); }
};
}  // namespace

struct HomeScreenPool::Impl {
  Impl() : pool(&templates) {
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("HomePool");
    // Nodes parented under an inactive root are neither drawn nor updated.
    root->SetActive(false);
    engine::Object::DontDestroyOnLoad(root);
    pool.CreateObjectPool("HomePool", 100, 600.0f, &root->transform(), false);
  }
  // Must stay declared before pool, which is given a pointer to it: members are built in
  // declaration order and destroyed in reverse.
  UITemplates templates;
  GameFramework::NormalPool pool;
};

HomeScreenPool& HomeScreenPool::Instance() {
  if (!Slot()) {
    Slot() = new HomeScreenPool();
    // After a reset the next Instance() builds a new pool; references taken earlier dangle.
    GameFramework::TestResets::Add("HomeScreenPool", [] {
      delete Slot();
      Slot() = nullptr;
    });
  }
  return *Slot();
}

HomeScreenPool::HomeScreenPool() : impl_(std::make_unique<Impl>()) {}
HomeScreenPool::~HomeScreenPool() = default;

void HomeScreenPool::Spawn(const std::string& path, std::function<void(engine::GameObject*)> done) {
  impl_->pool.Spawn(path, std::move(done));
}

void HomeScreenPool::UnSpawn(engine::GameObject* go) { impl_->pool.UnSpawn(go); }

}  // namespace Tolvane
