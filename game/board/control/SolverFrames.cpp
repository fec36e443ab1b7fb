#include "game/board/control/SolverFrames.h"

#include <functional>
#include <memory>

#include "engine/routine/Wait.h"
#include "framework/UpdateManager.h"
#include "framework/services/TestResets.h"
#include "game/board/core/SortArithmetic.h"

namespace Tolvane {
namespace {

engine::Routine ResumeAtEndOfFrame(std::function<void()> resume) {
  co_await engine::EndOfFrame();
  resume();
}

}  // namespace

void SolverFrames::Install() {
  // The solver stands below the framework: its engine side registers its reset.
  [[maybe_unused]] static const bool reset =
      GameFramework::TestResets::Add("SortArithmetic", [] { SortArithmetic::ResetInstance(); });
  SortArithmetic::Instance().SetFrameEndScheduler([](std::function<void()> resume) {
    GameFramework::UpdateManager::StartRoutine(ResumeAtEndOfFrame(std::move(resume)));
  });
}

}  // namespace Tolvane
