#pragma once
// One playing effect: an instance of its table row's template placed under a
// parent, sorted above the screen it belongs to, kept for the row's duration
// and then destroyed. Every effect takes a run-wide id (UID) from 1.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "ui/effects/EffectData.h"

namespace GameFramework {

class BaseEffect : public std::enable_shared_from_this<BaseEffect> {
 public:
  BaseEffect(const EffectData& config, engine::Vector3 pos, engine::Vector3 rot, engine::Transform* parent,
             bool autoSort);
  virtual ~BaseEffect() = default;
  BaseEffect(const BaseEffect&) = delete;
  BaseEffect& operator=(const BaseEffect&) = delete;

  virtual void Dispose();
  virtual void SetComponent();
  virtual engine::Routine Play();
  // Loads the instance, waits for it and plays (the module calls it once).
  virtual void Start();
  virtual bool Await() const { return m_IsLoad || m_isDispose; }

  void Stop() { Dispose(); }
  void SetActive(bool on);
  void SetPosition(engine::Vector3 pos);
  void SetWorldPosition(engine::Vector3 pos);
  void SetOrder(const std::string& layerName, int order);
  std::string getEffectFolder() const;
  std::string TemplatePath() const { return "Effect/" + getEffectFolder() + Config.res; }

  int UID = 0;
  EffectData Config;
  engine::Ref<engine::Transform> m_parent;
  engine::Vector3 m_pos, m_rot;
  bool m_isActive = true;
  bool m_IsLoad = true;
  bool m_isDispose = false;
  std::function<void(BaseEffect*)> onComplete;
  bool m_autoSort = true;
  int m_sortingOrder = -1;
  std::string m_sortingLayer;
  bool m_orderPending = false;

  engine::GameObject* instance() const { return instance_.Get(); }

 protected:
  void LoadInstance();
  void OnInstance(engine::GameObject* go);
  void Finish();
  static engine::Routine Run(std::shared_ptr<BaseEffect> self);
  engine::Ref<engine::GameObject> instance_;
};

class UIEffect : public BaseEffect {
 public:
  using BaseEffect::BaseEffect;
};

class FlyEffect : public BaseEffect {
 public:
  FlyEffect(const EffectData& config, engine::Vector3 pos, engine::Vector3 rot, engine::Transform* parent,
            bool autoSort, engine::Vector3 target, float flyTime)
      : BaseEffect(config, pos, rot, parent, autoSort), m_target(target), m_flyTime(flyTime) {}
  engine::Routine Play() override;
  engine::Vector3 m_target;
  float m_flyTime = 0;
};

class LineEffect : public BaseEffect {
 public:
  LineEffect(const EffectData& config, engine::Vector3 pos, engine::Vector3 rot, engine::Transform* parent,
             bool autoSort, engine::Vector3 start, engine::Vector3 target)
      : BaseEffect(config, pos, rot, parent, autoSort), m_start(start), m_target(target) {}
  engine::Routine Play() override;
  engine::Vector3 m_start, m_target;
};

// Turns a transform so its up axis points along a direction in the screen plane.
void PointUpAlong(engine::Transform& t, engine::Vector3 direction);

}  // namespace GameFramework
