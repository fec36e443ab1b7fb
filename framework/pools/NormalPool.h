#pragma once
// The game's facade over one object pool of instantiated engine objects,
// keyed by asset name; a new instance is loaded through the resource
// pipeline (the template provider) when no idle one exists.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "framework/pools/ObjectPoolManager.h"
#include "framework/pools/UIFormObject.h"

namespace GameFramework {

// The resource pipeline as the pool sees it. Higher layers install theirs.
class IPoolTemplateProvider {
 public:
  virtual ~IPoolTemplateProvider() = default;
  // The bundle module's load: delivers a ready instance (nullptr on failure),
  // or never calls back when the load fails.
  virtual void LoadInstance(const std::string& assetName, std::function<void(engine::GameObject*)> done) = 0;
  // The resources module's template load: delivers the template to copy.
  virtual void LoadTemplate(const std::string& assetName, std::function<void(const engine::GameObject*)> done) = 0;
  // Unloads what the named templates came from.
  virtual void Unload(const std::string& assetName) {}
};

class NormalPool {
 public:
  using SpawnCallback = std::function<void(engine::GameObject*)>;

  explicit NormalPool(IPoolTemplateProvider* provider, ObjectPoolManager* manager = nullptr);
  ~NormalPool();
  NormalPool(const NormalPool&) = delete;
  NormalPool& operator=(const NormalPool&) = delete;

  void CreateObjectPool(const std::string& poolName, int capacity, float expireTime, engine::Transform* root,
                        bool useResourcesModule);
  void Spawn(const std::string& assetName, SpawnCallback callback);
  // The same search, then the bundle load awaited: the pooled object, or
  // nothing when the load gives none or the pool goes first. A load that never
  // answers keeps the task waiting until its chain is stopped.
  engine::Task<engine::GameObject*> Spawn(std::string assetName);
  void UnSpawn(engine::GameObject* instance);
  void DestroyObjectPool();
  // Gives back the templates of names the pool holds no instance of any more
  // (the pool released them all); a later spawn loads the template again.
  void ReleaseUnusedTemplates();
  static void ReleaseUnusedTemplatesOfAll();
  IObjectPool<UIFormObject>* Pool() const { return pool_; }

 private:
  void RegisterNew(const std::string& assetName, engine::GameObject* instance, const SpawnCallback& callback);

  IPoolTemplateProvider* provider_;
  ObjectPoolManager* manager_;
  IObjectPool<UIFormObject>* pool_ = nullptr;
  engine::Ref<engine::Transform> poolRoot_;
  std::map<std::string, engine::Ref<engine::GameObject>> templateCache_;
  std::set<std::string> loadedNames_;  // templates asked of the provider and not given back
  std::string poolName_;
  bool useResourcesModule_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameFramework
