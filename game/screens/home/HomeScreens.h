#pragma once
// Puts the home screens on the start-up road: registers the screen classes
// and lets the road's screen requests open them through the UI module.

namespace Tolvane {

struct HomeScreens {
  static void Install();
  // Registers the screen classes only (tests that drive the UI module).
  static void RegisterScreens();
  // The in-level guide control and its saved record.
  static void InstallGuide();
};

}  // namespace Tolvane
