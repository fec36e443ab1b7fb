#pragma once
// A state machine as its owner and states see it. The state changes only
// through FsmState<T>::ChangeState.

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "framework/FsmBase.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/Variable.h"

namespace GameFramework {

template <class T>
class FsmState;

template <class T>
class IFsm : public FsmBase {
 public:
  using FsmBase::FsmBase;

  virtual T* Owner() const = 0;
  virtual FsmState<T>* CurrentState() const = 0;

  virtual void Start(const std::type_info& stateType) = 0;
  template <class TState>
  void Start() {
    Start(typeid(TState));
  }
  virtual bool HasState(const std::type_info& stateType) const = 0;
  template <class TState>
  bool HasState() const {
    return HasState(typeid(TState));
  }
  virtual FsmState<T>* GetState(const std::type_info& stateType) const = 0;
  template <class TState>
  TState* GetState() const {
    return dynamic_cast<TState*>(GetState(typeid(TState)));
  }

  virtual void FireEvent(const std::any& sender, int eventId, const std::any& userData) = 0;
  void FireEvent(const std::any& sender, int eventId) { FireEvent(sender, eventId, std::any{}); }

  virtual bool HasData(const std::string& name) const = 0;
  virtual Variable<>* GetData(const std::string& name) const = 0;
  // nullptr for an unknown name; std::bad_cast when the stored value is not a TData.
  template <class TData>
  TData* GetData(const std::string& name) const {
    Variable<>* v = GetData(name);
    if (!v) return nullptr;
    TData* typed = dynamic_cast<TData*>(v);
    if (!typed) throw std::bad_cast();
    return typed;
  }
  virtual void SetData(const std::string& name, std::unique_ptr<Variable<>> data) = 0;
  template <class TData>
  void SetData(const std::string& name, std::unique_ptr<TData> data) {
    SetData(name, std::unique_ptr<Variable<>>(std::move(data)));
  }
  virtual bool RemoveData(const std::string& name) = 0;
};

}  // namespace GameFramework
