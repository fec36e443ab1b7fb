#pragma once
// Enters the level screens in the UI module's class registry, and installs
// the desktop's answers for the ads the screens call.

namespace Tolvane {

class LevelScreens {
 public:
  static void Register();
  // The host's road: registration, the play screens' answers to the level
  // hub and the board, and the desktop stand-ins.
  static void Install();
};

}  // namespace Tolvane
