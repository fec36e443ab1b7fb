#pragma once
// Puts the skin owner on the start-up road: the records of the five kinds and
// of the skin screens, the two logic controls, and the game's skin answers.

#include <memory>

#include "game/foundation/services/SkinServices.h"

namespace Tolvane {

struct SkinInstall {
  static void Install();
  // Only the game's skin answers (the records and controls stand already).
  static void InstallAnswers();
  // The game's skin answers, for an owner that answers the rest of the face
  // (ranks and titles) over them.
  static std::unique_ptr<ISkinServices> Answers();
};

}  // namespace Tolvane
