/*
 * Creates, starts and destroys a state machine through a manager obtained at registration. Regist
 * comes first, since StartState does nothing and GetCurState gives null until fsm_ is set;
 * DestoryFsm brings the object back to that state.
 */
#pragma once
// Owner of one framework state machine whose owner object is T itself.

#include <functional>
#include <string>

#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"
#include "framework/base/GameFrameworkException.h"

namespace Tolvane {

template <class T>
class IFsmManagerBase {
 public:
  virtual ~IFsmManagerBase() = default;
  virtual void DestoryFsm() = 0;
  virtual GameFramework::FsmState<T>* GetCurState() = 0;
};

template <class T>
class ComFsmManager : public IFsmManagerBase<T> {
 public:
  // Which manager Regist uses (the framework's module unless set).
  static inline std::function<GameFramework::IFsmManager*()> managerSource;

  // T must derive from ComFsmManager<T>, because this is cast to T* to become the machine's owner.
  // Throws when either the manager or the machine comes back null.
  void Regist(const std::string& name, typename GameFramework::Fsm<T>::StateList states) {
    manager_ = managerSource ? managerSource() : GameFramework::GameFrameEntry::GetModule<GameFramework::FsmManager>();
    if (!manager_) throw GameFramework::GameFrameworkException("FSM manager is invaild.");
    fsm_ = manager_->template CreateFsm<T>(name, static_cast<T*>(this), std::move(states));
    if (!fsm_) throw GameFramework::GameFrameworkException("FSM is invaild.");
  }
  template <class TState>
  void StartState() {
    if (fsm_) fsm_->template Start<TState>();
  }
  // Clearing both pointers makes a second call do nothing and lets Regist run again.
  void DestoryFsm() override {
    if (manager_ && fsm_) {
      manager_->template DestroyFsm<T>(fsm_);
      fsm_ = nullptr;
    }
    manager_ = nullptr;
  }
  GameFramework::FsmState<T>* GetCurState() override { return fsm_ ? fsm_->CurrentState() : nullptr; }
  GameFramework::IFsm<T>* Fsm() const { return fsm_; }

 protected:
  GameFramework::IFsmManager* manager_ = nullptr;
  GameFramework::IFsm<T>* fsm_ = nullptr;
};

}  // namespace Tolvane
