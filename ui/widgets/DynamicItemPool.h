#pragma once
// Idle copies of item templates, keyed by template. Copies handed out are
// remembered so that Recycle can put them back; a copy the pool never made
// is destroyed instead. The holder "Pool" exists only once the pool runs as
// a game-logic control (OnInit); before that Recycle does nothing.

#include <list>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "framework/ControlBase.h"
#include "framework/IControl.h"

namespace GameFramework {

class DynamicItemPool : public ControlBase<DynamicItemPool>, public IControl {
 public:
  static DynamicItemPool* I();

  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float, float) override {}
  void OnDispose() override;

  void CreatePool(engine::GameObject* prefab, int count);
  engine::GameObject* Spawn(engine::GameObject* prefab, engine::Transform* parent = nullptr,
                            engine::Vector3 localPosition = {}, engine::Vector3 localScale = {1, 1, 1},
                            engine::Quaternion localRotation = engine::Quaternion::identity());
  engine::GameObject* Spawn(engine::GameObject* prefab, engine::Vector3 localPosition, engine::Vector3 localScale,
                            engine::Quaternion localRotation) {
    return Spawn(prefab, nullptr, localPosition, localScale, localRotation);
  }
  void Recycle(engine::GameObject* copy);

  engine::GameObject* poolRoot() const { return poolRoot_.Get(); }
  int IdleCount(engine::GameObject* prefab) const;

 private:
  friend class ControlBase<DynamicItemPool>;
  DynamicItemPool() = default;
  bool activeUpdate_ = false;
  engine::Ref<engine::GameObject> poolRoot_;
  std::map<const engine::GameObject*, std::list<engine::Ref<engine::GameObject>>> pools_;
  std::map<const engine::GameObject*, const engine::GameObject*> spawned_;
};

}  // namespace GameFramework
