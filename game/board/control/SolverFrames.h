#pragma once
// The solver's pauses run over the engine's frames: a paused search resumes
// at the end of the frame it paused in.

namespace Tolvane {

class SolverFrames {
 public:
  // Hands the solver a scheduler that resumes it at the end of the current frame.
  static void Install();
};

}  // namespace Tolvane
