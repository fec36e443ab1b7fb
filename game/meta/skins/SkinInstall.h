#pragma once
// Puts the skin owner on the start-up road: the records of the five kinds and
// of the skin screens, the two logic controls, and the game's skin answers.

namespace Tolvane {

struct SkinInstall {
  static void Install();
  // Only the game's skin answers (the records and controls stand already).
  static void InstallAnswers();
};

}  // namespace Tolvane
