#pragma once
// The generic base of every level mode: a lazily created logic control with
// the mode's table and shuffles (LevelModeBase).

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "framework/services/TestResets.h"
#include "game/level/LevelModeBase.h"

namespace Tolvane {

template <class T>
class LevelModelControl : public GameFramework::ControlBase<T>, public LevelModeBase, public GameFramework::IControl {
 public:
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnDispose() override { GameFramework::ControlBase<T>::ResetInstance(); }

 protected:
  LevelModelControl() {
    GameFramework::TestResets::Add(typeid(T).name(), [] { GameFramework::ControlBase<T>::ResetInstance(); });
  }

 private:
  bool activeUpdate_ = false;
};

}  // namespace Tolvane
