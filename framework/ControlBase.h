#pragma once
// The lazily created singleton of a control class T (which derives from
// ControlBase<T> and implements IControl itself). A control that drops its
// instance (ResetInstance, typically from OnDispose) is created afresh on the
// next access. No virtual operations.

#include <memory>
#include <typeinfo>

#include "framework/services/TestResets.h"

namespace GameFramework {

template <class T>
class ControlBase {
 public:
  static T* I() {
    auto& slot = Slot();
    if (!slot) {
      TestResets::Add(std::string("ControlBase:") + typeid(T).name(), [] {
        Slot().reset();
        Retired().reset();
      });
      slot.reset(new T());
    }
    return slot.get();
  }
  static bool HasInstance() { return Slot() != nullptr; }
  // Drops the instance. Called from the instance's own code, the object is
  // kept until the next reset or the end of the process, so the caller's
  // `this` stays valid.
  static void ResetInstance() {
    auto& slot = Slot();
    if (!slot) return;
    Retired() = std::move(slot);
  }

 protected:
  ControlBase() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
  static std::unique_ptr<T>& Retired() {
    static std::unique_ptr<T> retired;
    return retired;
  }
};

}  // namespace GameFramework
