#pragma once
// The framework module that keeps and steps every state machine (priority 80).
// Machines are stepped in creation order over the live list: one created
// during the walk is stepped in the same walk; one destroyed during it leaves
// the list at once, so the machine behind it waits for the next frame.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/GameFrameModule.h"
#include "framework/IFsmManager.h"
#include "framework/ModulePriority.h"

namespace GameFramework {

class FsmManager : public GameFrameModule, public IFsmManager {
 public:
  FsmManager();
  ~FsmManager() override;

  int Priority() const override { return ModulePriority::FsmPriority; }
  void Init(const ArgList& args) override;
  void Start() override {}
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  int Count() const override { return static_cast<int>(list_.size()); }
  std::vector<FsmBase*> GetAllFsms() const override;

 protected:
  FsmBase* FindByKey(const std::string& key) const override;
  void Register(std::string key, std::unique_ptr<FsmBase> fsm) override;
  bool DestroyByKey(const std::string& key) override;

 private:
  std::unordered_map<std::string, std::unique_ptr<FsmBase>> byKey_;
  std::vector<FsmBase*> list_;  // creation order
  // Ended machines, freed at the next update: one may still be on the call stack.
  std::vector<std::unique_ptr<FsmBase>> ended_;
};

}  // namespace GameFramework
