#pragma once
// Puts the tester's overlay on the start-up road: the overlay object is made
// with the first scene and kept, the game's test functions go to its "GM"
// window, and in a window it is drawn over the game every frame. The host
// calls it once, after the start-up road and the SDK are installed.

namespace Tolvane {

class DebugInstall {
 public:
  // "1" in this variable makes the desktop a test build (a tester's run): the
  // overlay opens at start and its cheats work. Without it the desktop is a
  // release build, where the hidden gesture asks the local test-mode setting.
  static constexpr const char* kTestModeVariable = "TOLVANE_TEST_MODE";
  static bool TestModeRequested();
  static void Install();
  // The overlay object on its own (tests): made now, unless it exists.
  static void CreateOverlay();
};

}  // namespace Tolvane
