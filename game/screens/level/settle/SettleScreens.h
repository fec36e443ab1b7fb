#pragma once
// Enters the settle screens in the UI module's class registry, and installs
// the fresh player's answers for the features they call that are not built
// into this game yet (each feature's own install replaces them).

namespace Tolvane {

class SettleScreens {
 public:
  static void Register();
  static void InstallFreshPlayer();
};

}  // namespace Tolvane
