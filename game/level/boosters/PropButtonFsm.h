#pragma once
// The booster button's five-state machine: one state per look, run every
// frame, moving between the looks from the booster's flags and count and
// keeping the click mask in step with IsCanClickItem.

#include <memory>
#include <string>

#include "game/level/boosters/ItemType.h"

namespace Tolvane {

class PropControlBase;

// The button as the machine drives it (MainFunPropItem).
class IPropButtonView {
 public:
  virtual ~IPropButtonView() = default;
  // Shows exactly the sub-object of the look and refreshes the count texts.
  virtual void RefreshCurItemState(ItemState state) = 0;
  virtual void SetMask(bool block) = 0;
  virtual void RefreshTipGuideAima() = 0;
  // The booster it shows is gone (the level control was reset first).
  virtual void ForgetControl() = 0;
};

class PropButtonFsm {
 public:
  PropButtonFsm(PropControlBase& control, std::string name);
  // Starts in the look InitFsmState picks.
  void Start();
  // One frame of the current state.
  void Update();
  ItemState Current() const { return current_; }
  const std::string& Name() const { return name_; }
  // What the level screen does every frame beside the booster states (CheckFullMask).
  static inline void (*onFrame)() = nullptr;

 private:
  void Enter(ItemState state);
  ItemState Next() const;

  PropControlBase& control_;
  std::string name_;
  ItemState current_ = ItemState::None;
};

}  // namespace Tolvane
