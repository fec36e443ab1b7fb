#pragma once
// Puts the online chapter activity and the daily activity into the game:
// their data managers and their logic controls.

namespace Tolvane {

struct OnlineInstall {
  static void Install();
};

}  // namespace Tolvane
