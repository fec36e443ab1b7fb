#pragma once
// Puts the ad pacing on the start-up road: the ad control and its saved
// counters join the game, and the level hub, the board, the level screens
// and the SDK root ask it from here on. The host calls it once, after the
// start-up road, the level screens and the SDK are installed.

namespace Tolvane {

class AdsInstall {
 public:
  static void Install();
};

}  // namespace Tolvane
