#pragma once
// The solver's pauses run over the engine's frames: a paused search resumes
// at the end of the frame after the one it paused in, so that no frame runs
// more than one frame end's budget of it.

namespace Tolvane {

class SolverFrames {
 public:
  // Hands the solver a scheduler that resumes it at the end of the next frame.
  static void Install();
};

}  // namespace Tolvane
