#include "game/board/control/SolverFrames.h"

#include <functional>
#include <memory>

#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "framework/UpdateManager.h"
#include "framework/services/TestResets.h"
#include "game/board/core/SortArithmetic.h"

namespace Tolvane {
namespace {

// One budget per frame: a search that paused in this frame (the frame that
// asked, or this frame's end) runs on at the end of the next frame, not at
// this frame's end on top of the slice it already ran.
engine::Routine ResumeAtEndOfNextFrame(std::function<void()> resume) {
  const int paused = engine::Time::FrameCount();
  do {
    co_await engine::EndOfFrame();
  } while (engine::Time::FrameCount() == paused);
  resume();
}

}  // namespace

void SolverFrames::Install() {
  // The solver stands below the framework: its engine side registers its reset.
  [[maybe_unused]] static const bool reset =
      GameFramework::TestResets::Add("SortArithmetic", [] { SortArithmetic::ResetInstance(); });
  SortArithmetic::Instance().SetFrameEndScheduler([](std::function<void()> resume) {
    GameFramework::UpdateManager::StartRoutine(ResumeAtEndOfNextFrame(std::move(resume)));
  });
}

}  // namespace Tolvane
