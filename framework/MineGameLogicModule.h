#pragma once
// The framework module that holds the game's logic controls (priority 12):
// registered at start-up, initialised with the save-data managers, updated
// every frame in registration order, disposed of at shutdown. The registry
// does not own the controls (they are singletons of their own classes).

#include <vector>

#include "framework/GameFrameModule.h"
#include "framework/IControl.h"
#include "framework/ModulePriority.h"

namespace GameFramework {

class MineGameLogicModule : public GameFrameModule {
 public:
  int Priority() const override { return ModulePriority::GameModuleLogicModule; }
  void Init(const ArgList& args) override;
  void Start() override {}
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  void RegisterLogicCtr(IControl* control, bool initNow);
  void InitCtrl(bool initControls);
  const std::vector<IControl*>& Controls() const { return controls_; }

 private:
  std::vector<IControl*> controls_;
  int walking_ = 0;
  std::vector<IControl*> late_;  // registered during the per-frame pass
};

}  // namespace GameFramework
