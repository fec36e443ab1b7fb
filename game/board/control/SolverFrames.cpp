#include "game/board/control/SolverFrames.h"

#include <functional>
#include <memory>

#include "engine/routine/Wait.h"
#include "framework/UpdateManager.h"
#include "game/board/core/SortArithmetic.h"

namespace Tolvane {
namespace {

engine::Routine ResumeAtEndOfFrame(std::function<void()> resume) {
  co_await engine::EndOfFrame();
  resume();
}

}  // namespace

void SolverFrames::Install() {
  SortArithmetic::Instance().SetFrameEndScheduler([](std::function<void()> resume) {
    GameFramework::UpdateManager::StartRoutine(ResumeAtEndOfFrame(std::move(resume)));
  });
}

}  // namespace Tolvane
