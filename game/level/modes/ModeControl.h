#pragma once
// A mode control over a non-generic mode base: the lazily created logic
// control around Base (as LevelModelControl<T> is around LevelModeBase).

#include <typeinfo>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "framework/services/TestResets.h"

namespace Tolvane {

template <class T, class Base>
class ModeControl : public GameFramework::ControlBase<T>, public Base, public GameFramework::IControl {
 public:
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnDispose() override { GameFramework::ControlBase<T>::ResetInstance(); }

 protected:
  ModeControl() {
    GameFramework::TestResets::Add(typeid(T).name(), [] { GameFramework::ControlBase<T>::ResetInstance(); });
  }

 private:
  bool activeUpdate_ = false;
};

}  // namespace Tolvane
