#pragma once
// Enters the settle screens in the UI module's class registry, and installs
// what they call: the mode controls' own answers, and the fresh player's for
// the features not built into this game yet (each feature's own install
// replaces them).

namespace Tolvane {

class SettleScreens {
 public:
  static void Register();
  static void InstallServices();
};

}  // namespace Tolvane
