#pragma once
// A pooled engine object: shown and moved back under its last parent when
// spawned, hidden under the pool root when given back, destroyed on release.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/pools/ObjectBase.h"

namespace GameFramework {

// Makes and disposes of the instances a pool of engine objects holds.
struct UIFormHelper {
  // A copy of the asset (nullptr for no asset).
  static engine::GameObject* InstantiateUIForm(const engine::GameObject* asset);
  // Destroys the instance; the asset it came from stays.
  static void ReleaseUIForm(const engine::GameObject* asset, engine::GameObject* instance);
};

class UIFormObject : public ObjectBase {
 public:
  UIFormObject(std::string name, const engine::GameObject* formAsset, engine::GameObject* target,
               engine::Transform* poolRoot)
      : ObjectBase(std::move(name), target), formAsset_(formAsset), target_(target), poolRoot_(poolRoot) {}

  engine::GameObject* Instance() const { return target_.Get(); }
  void OnSpawn() override;
  void OnUnspawn() override;
  void Release() override;

 private:
  const engine::GameObject* formAsset_;
  engine::Ref<engine::GameObject> target_;
  engine::Ref<engine::Transform> lastParent_;
  engine::Ref<engine::Transform> poolRoot_;
};

}  // namespace GameFramework
