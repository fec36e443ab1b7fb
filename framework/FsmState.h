#pragma once
// Base of every state of a machine owned by a T. The machine calls OnInit once
// at creation, OnEnter / OnUpdate / OnLeave while the state is current and
// OnDestroy when the machine ends. Event handlers are subscribed per state;
// only the current state hears events.

#include <any>
#include <typeinfo>
#include <unordered_map>

#include "framework/Delegate.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/IFsm.h"

namespace GameFramework {

template <class T>
class Fsm;

template <class T>
using FsmEventHandler = Delegate<void(IFsm<T>* fsm, const std::any& sender, const std::any& userData)>;

template <class T>
class FsmState {
 public:
  FsmState() = default;
  virtual ~FsmState() = default;
  FsmState(const FsmState&) = delete;
  FsmState& operator=(const FsmState&) = delete;

  virtual void OnInit(IFsm<T>* fsm) {}
  virtual void OnEnter(IFsm<T>* fsm) {}
  virtual void OnUpdate(IFsm<T>* fsm, float elapseSeconds, float realElapseSeconds) {}
  virtual void OnLeave(IFsm<T>* fsm, bool isShutdown) {}
  // Overrides must call the base: it empties the event-handler table.
  virtual void OnDestroy(IFsm<T>* fsm) { eventHandlers_.clear(); }

  // Framework-internal: the machine passes an event to its current state.
  void OnEvent(IFsm<T>* fsm, const std::any& sender, int eventId, const std::any& userData) {
    auto it = eventHandlers_.find(eventId);
    if (it == eventHandlers_.end() || it->second.Empty()) return;
    auto chain = it->second;  // handlers may (un)subscribe while the chain runs
    chain.Invoke(fsm, sender, userData);
  }

 protected:
  void SubscribeEvent(int eventId, const FsmEventHandler<T>& handler) {
    if (!handler) throw GameFrameworkException("Event handler is invalid.");
    eventHandlers_[eventId].Add(handler);
  }
  void UnsubscribeEvent(int eventId, const FsmEventHandler<T>& handler) {
    if (!handler) throw GameFrameworkException("Event handler is invalid.");
    auto it = eventHandlers_.find(eventId);
    if (it != eventHandlers_.end()) it->second.RemoveLast(handler);
  }

  template <class TState>
  void ChangeState(IFsm<T>* fsm) {
    ChangeState(fsm, typeid(TState));
  }
  void ChangeState(IFsm<T>* fsm, const std::type_info& stateType);

 private:
  using Chain = MulticastDelegate<void(IFsm<T>*, const std::any&, const std::any&)>;
  std::unordered_map<int, Chain> eventHandlers_;
};

}  // namespace GameFramework
