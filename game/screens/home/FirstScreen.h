#pragma once
// The first screen after loading: a new player's sound settings first, then
// the home hub, the title screen, or a new player's first level.

namespace Tolvane {

struct FirstScreen {
  // Returns true when it opened the title screen (which then closes the
  // loading screen itself).
  static bool Open();
  static void OpenHomeHub();
  // Reads and parses the hub's layout off the frame while the title shows.
  static void WarmHomeHub();
  static void OpenTitle();
};

}  // namespace Tolvane
