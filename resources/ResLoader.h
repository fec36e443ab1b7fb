#pragma once
// The loaders of the legacy resource pipeline: one per bundle name, owned by
// the resources module. Requests add handlers; a completion calls each
// waiting handler once with the loaded record.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "resources/ResourcesInfo.h"

namespace GameFramework {

class ResourcesModule;

using ResourcesInfoPtr = std::shared_ptr<ResourcesInfo>;
using LoadAssetCompleteHandler = std::function<void(const ResourcesInfoPtr&)>;
using LoadProgressHandler = std::function<void(float)>;

class ResLoader : public std::enable_shared_from_this<ResLoader> {
 public:
  ResLoader();
  virtual ~ResLoader() = default;

  virtual void LoadBundle() {}
  virtual void Error();
  virtual void Start(bool sync);
  virtual void Complete();
  virtual bool isComplete() const { return state == LoadState::State_Error || state == LoadState::State_Complete; }
  void FireEvent();

  void AddCompleteHandler(LoadAssetCompleteHandler h) {
    if (h) completeHandler.push_back(std::move(h));
  }
  void AddProgressHandler(LoadProgressHandler h) {
    if (h) progressHandler.push_back(std::move(h));
  }
  int id() const { return id_; }
  static int& nextId();

  ArgList args;
  std::vector<LoadAssetCompleteHandler> completeHandler;
  std::vector<LoadProgressHandler> progressHandler;
  ResourcesInfoPtr result;
  // The owning module; null once it is gone.
  ResourcesModule* module() const {
    auto p = moduleToken.lock();
    return p ? *p : nullptr;
  }
  std::weak_ptr<ResourcesModule*> moduleToken;
  std::string bundleName;
  LoadState state = LoadState::State_None;

 protected:
  void TakeId() { id_ = nextId()++; }
  int id_ = 0;
};

class AssetResLoader : public ResLoader {
 public:
  void LoadBundle() override;
  void Start(bool sync) override;
  void Complete() override;
  virtual void LoadFromEditor() {}
  // The bundle between the end of its load and the completion.
  engine::Ref<engine::AssetBundle> _bundle;

 private:
  static engine::Routine LoadFromPackage(std::shared_ptr<AssetResLoader> self);
  void OnUnloaded();
};

class SceneLoader : public ResLoader {
 public:
  void LoadBundle() override;
  void Start(bool sync) override;
  void Complete() override;
  std::string sceneName;
  bool isAdditive = false;

 private:
  static engine::Routine LoadFromPackage(std::shared_ptr<SceneLoader> self);
};

}  // namespace GameFramework
