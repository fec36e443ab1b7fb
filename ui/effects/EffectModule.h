#pragma once
// The framework module that plays visual effects by table id: it reads
// "EffectConfig", loads the effect's template under "Effect/", places an
// instance under a parent (or one of its own roots), sorts it above its
// screen, keeps it for its table duration and destroys it. Show returns the
// effect's UID, or -1 when no effect was made.

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "framework/GameFrameModule.h"
#include "game/foundation/config/ConfigTable.h"
#include "ui/effects/BaseEffect.h"

namespace GameFramework {

class EffectModule : public GameFrameModule {
 public:
  static constexpr int NoSorting = -9999;

  int Priority() const override { return 20; }
  void Init(const ArgList& args) override;
  void Start() override {}
  void Update(float, float) override {}
  void Shutdown() override;

  int Show(int id, engine::Transform* parent);
  int Show(int id, engine::Vector3 pos, engine::Transform* parent, int layerId, int order);
  int Show(int id, engine::Vector3 pos, engine::Vector3 rot, engine::Transform* parent, int layerId, int order);
  int Show(int id, engine::Vector3 pos, engine::Vector3 rot, engine::Vector3 target, float flyTime,
           engine::Transform* parent, int layerId, int order);
  // Builds (and starts) an effect without registering it; null when none was made.
  std::shared_ptr<BaseEffect> CreateEffect(int id, engine::Vector3 pos, engine::Vector3 rot, engine::Vector3 target,
                                           float flyTime, engine::Transform* parent, int layerId, int order);

  void Close(int uid);
  void CloseAll();
  BaseEffect* Get(int uid) const;
  double GetEffectDuration(int uid) const;
  const EffectData* GetEffectDataById(int id);
  void ReadEffectData();
  void SetEffectData(const std::vector<EffectData>* rows);
  size_t PlayingCount() const { return playing_.size(); }

  // A world point in the local space of the line root.
  static engine::Vector2 WorldToRectLocalPoint(engine::Vector3 world);
  // The sorting layer named by an id; -1 is "Top".
  static std::string LayerName(int layerId);

  engine::Transform* UIEffectRoot();
  engine::RectTransform* LineEffectRoot();
  engine::Transform* WorldEffectRoot();

 private:
  std::map<int, std::shared_ptr<BaseEffect>> playing_;
  ConfigTable<EffectData> table_;
  bool loaded_ = false;
  engine::Ref<engine::GameObject> uiRoot_, lineRoot_, worldRoot_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameFramework
