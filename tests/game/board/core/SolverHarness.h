#pragma once

#include <vector>

#include "game/board/core/SortArithmetic.h"

namespace boardtest {

struct SolverAnswer {
  int calls = 0;
  bool stepNull = true;
  bool solved = false;
  int depth = 0;
  int from = 0;
  int to = 0;
  int pauses = 0;  // pauses the search made (after every 1000 steps)
  int frames = 0;  // frame ends it waited for (two pauses run through at one)
};

// Runs one request to its end, resuming at every "end of frame".
inline SolverAnswer RunToEnd(Tolvane::SortArithmetic& solver, std::vector<std::vector<int>>& tubes, int capacity,
                             bool tap) {
  SolverAnswer answer;
  solver.GetSolution(
      tubes, capacity,
      [&](Tolvane::IStep* step, bool solved, int depth) {
        ++answer.calls;
        answer.stepNull = step == nullptr;
        answer.solved = solved;
        answer.depth = depth;
        if (step) {
          answer.from = step->from();
          answer.to = step->to();
        }
      },
      tap);
  answer.frames = solver.ResumeUntilDone();
  answer.pauses = solver.pauseCount() - 1;
  return answer;
}

}  // namespace boardtest
