#pragma once
// The one list of the game's logic controls, in registration order (which is
// also their per-frame order). A control whose subsystem is not built yet
// has no accessor and is skipped; each later subsystem fills in its entry.

#include <functional>
#include <string>
#include <vector>

#include "framework/IControl.h"

namespace Tolvane {

struct LogicControlEntry {
  std::string name;
  // Whether the control belongs to this start (feature switches); empty: always.
  std::function<bool()> condition;
  // The control's singleton; empty while the control does not exist.
  std::function<GameFramework::IControl*()> control;
};

class LogicControlList {
 public:
  // The entries in order, conditions as the switches say.
  static std::vector<LogicControlEntry>& Entries();
  // Installs the accessor of a named entry; false for an unknown name.
  static bool SetControl(const std::string& name, std::function<GameFramework::IControl*()> control);
  // The names whose condition holds now, in order.
  static std::vector<std::string> ActiveNames();
  // Registers every existing control whose condition holds, none initialised.
  static void RegisterAll();
};

}  // namespace Tolvane
