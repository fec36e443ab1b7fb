#pragma once
// The level hub's test shortcuts, reachable from the overlay's "GM" window
// only (so only in test mode).

namespace Tolvane {

class LevelCheats {
 public:
  // While the in-level screen is open and no settle screen is: opens the
  // success screen of the current level mode. False when nothing opened.
  static bool QucickPassGM();
  // The "GM" window's button text for it.
  static constexpr const char* kQuickPassName = "点击快速PassLevel";
};

}  // namespace Tolvane
