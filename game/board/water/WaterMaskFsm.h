#pragma once
// The mask machine of a hidden layer: cover and icon shown, icon hidden
// while the tube tilts, icon fading back in once it stands upright.

#include <memory>

#include "framework/FsmState.h"
#include "framework/IFsm.h"
#include "game/foundation/util/ComFsmManager.h"

namespace Tolvane {

class WaterItem;

class WaterMaskFsm : public ComFsmManager<WaterMaskFsm> {
 public:
  explicit WaterMaskFsm(WaterItem* item) : item_(item) {}
  void Build();
  WaterItem* item() const { return item_; }

 private:
  WaterItem* item_;
};

class WaterMaskStateBase : public GameFramework::FsmState<WaterMaskFsm> {
 public:
  using Fsm = GameFramework::IFsm<WaterMaskFsm>;
  explicit WaterMaskStateBase(WaterItem* item) : m_waterItem(item) {}
  void OnInit(Fsm* fsm) override { owner = fsm; }
  Fsm* owner = nullptr;
  WaterItem* m_waterItem;

 protected:
  // False when the layer emptied and its machine was destroyed.
  bool BaseUpdate();
};

class MaskShowState : public WaterMaskStateBase {
 public:
  using WaterMaskStateBase::WaterMaskStateBase;
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
};

class MaskNoIconShowState : public WaterMaskStateBase {
 public:
  using WaterMaskStateBase::WaterMaskStateBase;
  float curAngle = 0.0f;
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float dt, float realDt) override;
};

class MaskFadeShowState : public WaterMaskStateBase {
 public:
  using WaterMaskStateBase::WaterMaskStateBase;
  ~MaskFadeShowState() override { *alive_ = false; }
  void OnEnter(Fsm* fsm) override;
  void OnDestroy(Fsm* fsm) override {
    *alive_ = false;
    WaterMaskStateBase::OnDestroy(fsm);
  }
  void OnUpdate(Fsm* fsm, float dt, float realDt) override { BaseUpdate(); }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tolvane
