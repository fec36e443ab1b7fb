#pragma once
// The dated modes' saved records and logic controls, set on the start-up road.

namespace Tolvane {

struct DatedInstall {
  static void Install();
  // The saved records of the dated modes with the data-manager pool.
  static void RegisterDataManagers();
};

}  // namespace Tolvane
