#pragma once
// Puts the home screens on the start-up road: registers the screen classes
// and lets the road's screen requests open them through the UI module.

#include <string>

namespace Tolvane {

struct HomeScreens {
  // The title's look, by the namespace its screen opens in: "" or "base" the
  // game's own, "ios" the iOS-style title, "fixed" the fixed-picture title.
  // False for a look there is none of.
  static bool SetTitleLook(const std::string& look);
  static const std::string& TitleNamespace();
  // The settings pop-up the title and the hub open: "" or "new" the game's
  // own, "old" the older layout. False for a layout there is none of.
  static bool SetSettingsLook(const std::string& look);
  static bool OlderSettings();
  static void Install();
  // Registers the screen classes only (tests that drive the UI module).
  static void RegisterScreens();
  // The in-level guide control and its saved record.
  static void InstallGuide();
};

}  // namespace Tolvane
