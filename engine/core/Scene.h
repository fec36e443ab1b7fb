#pragma once
// A loaded scene: a name and the root objects it owns.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

class Scene : public Object {
 public:
  explicit Scene(std::string name, int buildIndex = -1);
  ~Scene() override;

  const std::string& name() const { return Name(); }
  int buildIndex() const { return buildIndex_; }
  int handle() const { return GetInstanceID(); }
  bool isLoaded() const { return loaded_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;

  // --- for the scene manager ---
  // Destroys every root object (OnDisable, OnDestroy).
  void DestroyAll();
  void SetLoaded(bool loaded) { loaded_ = loaded; }

 private:
  friend class Object;
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  friend struct Lifecycle;
  std::vector<std::unique_ptr<GameObject>> roots_;
  int buildIndex_;
  bool loaded_ = false;
};

}  // namespace engine
