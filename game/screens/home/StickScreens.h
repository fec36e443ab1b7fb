#pragma once
// Puts the ball line's screens on the start-up road: the level selection,
// the unlock pop-up and the ball-mode home, and the answers their level
// nodes get about activities while those are not in the game.

namespace Tolvane {

struct StickScreens {
  static void Install();
  static void RegisterScreens();
};

}  // namespace Tolvane
