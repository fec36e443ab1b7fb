#pragma once
// The game's pool of object-template instances: each path's template is
// loaded once through the legacy pipeline, instances are cloned from it and
// parked per path below an inactive object when no longer shown.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace GameFramework {
class YOAssetHandle;
}

namespace Tolvane_Resource {

enum class RequestState { None = 0, Loading = 1, LoadFinished = 2 };

class AsyncAssetRequest {
 public:
  // Starts the load at once.
  explicit AsyncAssetRequest(std::string path);
  bool IsLoadFinished() const { return state == RequestState::LoadFinished; }

  std::string path;
  engine::Ref<engine::ObjectTemplate> templ;
  RequestState state = RequestState::None;

 private:
  void Loaded(engine::Object* asset);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // On the package pipeline the handle holds the template's bundle for the pool.
  std::shared_ptr<GameFramework::YOAssetHandle> packageHandle_;
};

class AsyncPrefabAssetPool : public engine::Behaviour {
 public:
  // The pool, made on first use (and again after a scene change destroyed it).
  static AsyncPrefabAssetPool* Instance();

  engine::GameObject* Take(const std::string& path);
  void Put(const std::string& path, engine::GameObject* instance);
  std::shared_ptr<AsyncAssetRequest> GetOrCreateRequest(const std::string& path);
  void Register(const std::string& path, engine::ObjectTemplate* templ);

  std::size_t FreeCount(const std::string& path) const;
  std::size_t RequestCount() const { return requests_.size(); }
  void errorTemplatesKeep(std::unique_ptr<engine::ObjectTemplate> t) { errorTemplates_.push_back(std::move(t)); }

 private:
  std::map<std::string, std::shared_ptr<AsyncAssetRequest>> requests_;
  std::map<std::string, engine::Ref<engine::ObjectTemplate>> templates_;
  std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> freeInstances_;
  // Templates made for paths that failed to load.
  std::vector<std::unique_ptr<engine::ObjectTemplate>> errorTemplates_;
};

class IAsyncObj {
 public:
  virtual ~IAsyncObj() = default;
  virtual void Setup(const std::string& path) = 0;
  virtual void Setup(const std::string& path, std::function<void(engine::GameObject*)> onLoaded) = 0;
  virtual void Recycle() = 0;
};

class AsyncGameObject : public engine::Behaviour, public IAsyncObj {
 public:
  void Setup(const std::string& path) override;
  void Setup(const std::string& path, std::function<void(engine::GameObject*)> onLoaded) override;
  void Recycle() override;

  const std::string& path() const { return path_; }
  engine::GameObject* instance() const { return instance_.Get(); }

 private:
  void Load();
  void Attach(engine::GameObject* instance);
  static engine::Routine Wait(engine::Ref<AsyncGameObject> self, std::shared_ptr<AsyncAssetRequest> request);

  std::string path_;
  std::function<void(engine::GameObject*)> onLoaded_;
  engine::Ref<engine::GameObject> instance_;
  std::shared_ptr<AsyncAssetRequest> request_;
  engine::RoutineHandle waitRoutine_;
};

class AsyncEffectNode : public engine::Behaviour {
 public:
  std::string LoadPath;
  bool KeepOriTransProp = true;
  engine::Vector3 OriLocalPos{0, 0, 0};
  engine::Quaternion OriLocalRotation = engine::Quaternion::identity();
  engine::Vector3 OriLocalScale{1, 1, 1};

  void OnEnable() override;
  void OnDisable() override;
  engine::GameObject* instance() const { return instance_.Get(); }

 private:
  void Attach(engine::GameObject* instance);
  static engine::Routine Wait(engine::Ref<AsyncEffectNode> self, std::shared_ptr<AsyncAssetRequest> request);

  engine::Ref<engine::GameObject> instance_;
  engine::Ref<engine::GameObject> node_;
  std::shared_ptr<AsyncAssetRequest> request_;
};

struct AsyncAssetUtil {
  static void RecycleChildren(engine::GameObject* root);
};

}  // namespace Tolvane_Resource
