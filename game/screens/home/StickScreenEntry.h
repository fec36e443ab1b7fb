#pragma once
// The hub's ball-line entry: opens the ball line's level selection and
// leaves the hub.

namespace Tolvane {

struct StickScreenEntry {
  static void Open();
};

}  // namespace Tolvane
