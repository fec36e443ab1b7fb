#pragma once
// The state-machine manager as the game sees it: create, find and destroy
// machines by owner type and name.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Fsm.h"

namespace GameFramework {

class IFsmManager {
 public:
  virtual ~IFsmManager() = default;

  virtual int Count() const = 0;
  template <class T>
  bool HasFsm(const std::string& name = {}) const {
    return FindByKey(KeyOf<T>(name)) != nullptr;
  }
  template <class T>
  IFsm<T>* GetFsm(const std::string& name = {}) const {
    return dynamic_cast<IFsm<T>*>(FindByKey(KeyOf<T>(name)));
  }
  virtual std::vector<FsmBase*> GetAllFsms() const = 0;

  template <class T>
  IFsm<T>* CreateFsm(T* owner, typename Fsm<T>::StateList states) {
    return CreateFsm<T>(std::string(), owner, std::move(states));
  }
  template <class T>
  IFsm<T>* CreateFsm(const std::string& name, T* owner, typename Fsm<T>::StateList states) {
    std::string key = KeyOf<T>(name);
    if (FindByKey(key)) throw GameFrameworkException(FormatMessage("Already exist FSM '{0}'.", key));
    auto fsm = std::make_unique<Fsm<T>>(name, owner, std::move(states), key);
    Fsm<T>* raw = fsm.get();
    Register(std::move(key), std::move(fsm));
    return raw;
  }

  template <class T>
  bool DestroyFsm(const std::string& name = {}) {
    return DestroyByKey(KeyOf<T>(name));
  }
  template <class T>
  bool DestroyFsm(IFsm<T>* fsm) {
    if (!fsm) throw GameFrameworkException("FSM is invalid.");
    return DestroyFsm<T>(fsm->Name());
  }

  // The machine key of (T, name).
  template <class T>
  static std::string KeyOf(const std::string& name) {
    const std::string& owner = TypeName::Of<T>();
    return name.empty() ? owner : owner + "." + name;
  }

 protected:
  virtual FsmBase* FindByKey(const std::string& key) const = 0;
  virtual void Register(std::string key, std::unique_ptr<FsmBase> fsm) = 0;
  virtual bool DestroyByKey(const std::string& key) = 0;
};

// A state list from unique pointers: MakeStates<Owner>(std::make_unique<A>(), ...).
template <class T, class... S>
typename Fsm<T>::StateList MakeStates(std::unique_ptr<S>... states) {
  typename Fsm<T>::StateList list;
  list.reserve(sizeof...(S));
  (list.push_back(std::move(states)), ...);
  return list;
}

}  // namespace GameFramework
