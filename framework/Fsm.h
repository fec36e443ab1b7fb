/*
 * Runs one owner's state machine by name lookup: a state class is resolved through TypeName to a
 * table entry, which supplies both the current state and its name. FsmState<T>::ChangeState,
 * defined at the end because it needs the whole Fsm type, leads back into the machine, which
 * leaves the old state and enters the new one. The constructor fills the table, Start must come
 * before events and changes, and Shutdown empties the table for good. The named data is shared by
 * all states of the machine.
 */
#pragma once
// The state machine of an owner of type T: a fixed set of states (one per
// state class, given at creation), at most one current, the time spent in it,
// and per-frame time and events passed to it. Only FsmManager creates one.

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/FsmState.h"
#include "framework/IFsm.h"
#include "framework/base/TypeName.h"

namespace GameFramework {

template <class T>
class Fsm final : public IFsm<T> {
 public:
  using StateList = std::vector<std::unique_ptr<FsmState<T>>>;

  // Checks owner and states and initialises each state in order; throws on the
  // first fault (the states initialised before it stay initialised).
  Fsm(std::string name, T* owner, StateList states, const std::string& key) : IFsm<T>(std::move(name)), owner_(owner) {
    if (!owner) throw GameFrameworkException("FSM owner is invalid.");
    if (states.empty()) throw GameFrameworkException("FSM states is invalid.");
    states_.reserve(states.size());
    for (auto& s : states) {
      if (!s) throw GameFrameworkException("FSM states is invalid.");
      FsmState<T>& state = *s;
      // typeid on a reference gives the concrete class, so two objects of the same class count as
      // a duplicate.
      const std::string& stateName = TypeName::Of(typeid(state));
      // The message uses key because FullName() is still empty here; FsmManager::Register fills it
      // in after construction.
      if (Find(stateName)) throw GameFrameworkException(FormatMessage("FSM '{0}' state '{1}' is already exist.", key, stateName));
      // The entry keeps the address of the name, so the string that TypeName::Of returns must
      // outlive the machine.
      states_.push_back({&stateName, std::move(s)});
      // The state is in the table before its OnInit runs, but the ones after it are not: with
      // states A, B and C, a GetState for C from B's OnInit gives null.
      states_.back().state->OnInit(this);
    }
  }

  T* Owner() const override { return owner_; }
  const std::type_info& OwnerType() const override { return typeid(T); }
  int FsmStateCount() const override { return static_cast<int>(states_.size()); }
  bool IsRunning() const override { return current_ != nullptr; }
  bool IsDestroyed() const override { return destroyed_; }
  FsmState<T>* CurrentState() const override { return current_; }
  std::string CurrentStateName() const override { return current_ ? *currentName_ : std::string(); }
  float CurrentStateTime() const override { return time_; }

  void Start(const std::type_info& stateType) override {
    if (current_) throw GameFrameworkException("FSM is running, can not start again.");
    const std::string& name = TypeName::Of(stateType);
    Entry* e = Find(name);
    if (!e)
      throw GameFrameworkException(
          FormatMessage("FSM '{0}' can not start state '{1}' which is not exist.", this->FullName(), name));
    // Time, state and name are all set before OnEnter, so a query or a further ChangeState made
    // from OnEnter works on the new state.
    time_ = 0;
    current_ = e->state.get();
    currentName_ = e->name;
    current_->OnEnter(this);
  }

  bool HasState(const std::type_info& stateType) const override { return Find(TypeName::Of(stateType)) != nullptr; }
  FsmState<T>* GetState(const std::type_info& stateType) const override {
    const Entry* e = Find(TypeName::Of(stateType));
    return e ? e->state.get() : nullptr;
  }

  void FireEvent(const std::any& sender, int eventId, const std::any& userData) override {
    if (!current_) throw GameFrameworkException("Current state is invalid.");
    current_->OnEvent(this, sender, eventId, userData);
  }

  bool HasData(const std::string& name) const override {
    CheckDataName(name);
    return data_.count(name) > 0;
  }
  Variable<>* GetData(const std::string& name) const override {
    CheckDataName(name);
    auto it = data_.find(name);
    return it == data_.end() ? nullptr : it->second.get();
  }
  using IFsm<T>::GetData;
  void SetData(const std::string& name, std::unique_ptr<Variable<>> data) override {
    CheckDataName(name);
    // Replaces and frees an earlier value of that name. A null pointer is stored too: HasData then
    // answers true while GetData returns null.
    data_[name] = std::move(data);
  }
  using IFsm<T>::SetData;
  bool RemoveData(const std::string& name) override {
    CheckDataName(name);
    return data_.erase(name) > 0;
  }

  // Reached through FsmState<T>::ChangeState.
  void ChangeState(const std::type_info& stateType) {
    if (!current_) throw GameFrameworkException("Current state is invalid.");
    const std::string& name = TypeName::Of(stateType);
    Entry* e = Find(name);
    if (!e)
      throw GameFrameworkException(
          FormatMessage("FSM '{0}' can not change state to '{1}' which is not exist.", this->FullName(), name));
    // OnLeave runs while the old state is still current, so it can read its final
    // CurrentStateTime(). The target was looked up first, so an unknown state throws with nothing
    // changed. A change to the current state itself also runs OnLeave and OnEnter and restarts the
    // time.
    current_->OnLeave(this, false);
    time_ = 0;
    current_ = e->state.get();
    currentName_ = e->name;
    current_->OnEnter(this);
  }

 protected:
  void Update(float elapseSeconds, float realElapseSeconds) override {
    if (!current_) return;
    // Added before OnUpdate: after frames of 0.5 and 0.25 the second OnUpdate reads 0.75. Real
    // time is passed on but not summed.
    time_ += elapseSeconds;
    current_->OnUpdate(this, elapseSeconds, realElapseSeconds);
  }

  void Shutdown() override {
    if (current_) {
      current_->OnLeave(this, true);
      current_ = nullptr;
      currentName_ = nullptr;
      time_ = 0;
    }
    // States that were never entered get OnDestroy too, in creation order and with the named data
    // still present.
    for (auto& e : states_) e.state->OnDestroy(this);
    // The states may still be on the call stack (a state that ended its own
    // machine): they live on until the machine itself is freed.
    for (auto& e : states_) ended_.push_back(std::move(e.state));
    states_.clear();
    data_.clear();
    destroyed_ = true;
  }

 private:
  struct Entry {
    const std::string* name;
    std::unique_ptr<FsmState<T>> state;
  };
  // Compares addresses first as a shortcut, then the text, so an equal name held in a different
  // string still matches.
  Entry* Find(const std::string& name) {
    for (auto& e : states_)
      if (e.name == &name || *e.name == name) return &e;
    return nullptr;
  }
  const Entry* Find(const std::string& name) const { return const_cast<Fsm*>(this)->Find(name); }
  static void CheckDataName(const std::string& name) {
    if (name.empty()) throw GameFrameworkException("Data name is invalid.");
  }

  T* owner_;
  std::vector<Entry> states_;
  std::unordered_map<std::string, std::unique_ptr<Variable<>>> data_;
  FsmState<T>* current_ = nullptr;
  const std::string* currentName_ = nullptr;
  float time_ = 0;
  bool destroyed_ = false;
  std::vector<std::unique_ptr<FsmState<T>>> ended_;
};

template <class T>
void FsmState<T>::ChangeState(IFsm<T>* fsm, const std::type_info& stateType) {
  if (!fsm) throw GameFrameworkException("FSM is invalid.");
  // ChangeState is called on the concrete class, so another implementation of IFsm<T> fails with
  // the same message as a null pointer.
  auto* machine = dynamic_cast<Fsm<T>*>(fsm);
  if (!machine) throw GameFrameworkException("FSM is invalid.");
  machine->ChangeState(stateType);
}

}  // namespace GameFramework
