/*
 * Hooks the core's walkers, deferred destroys, log delivery and reset into the frame loop. Fixed
 * steps are paced by an accumulator that carries unused time from frame to frame.
 */
#include "engine/core/CoreSystems.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
bool g_registered = false;
double g_fixedAccumulator = 0;

void FixedSteps() {
  // Start has to run before a behaviour's first FixedUpdate.
  Lifecycle::RunStarts();
  // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01. The small tolerance
  // below keeps rounding error from delaying a step that is due.
  g_fixedAccumulator += Time::DeltaTime();
  const double step = Time::FixedDeltaTime();
  // A bounded number of steps per frame, so a slow frame cannot snowball.
  for (int n = 0; g_fixedAccumulator + 1e-9 >= step && n < 8; ++n) {
    g_fixedAccumulator -= step;
    Lifecycle::Walk(&Behaviour::FixedUpdate);
  }
  // More than a step left after eight means the loop fell behind; that time is dropped rather than
  // caught up.
  if (g_fixedAccumulator > step) g_fixedAccumulator = 0;
}
}  // namespace

void CoreSystems::Ensure() {
  if (g_registered) return;
  g_registered = true;
  auto& loop = FrameLoop::Instance();
  loop.AddSystem(FramePhase::FixedUpdate, FixedSteps, -100);
  loop.AddSystem(FramePhase::Update, [] {
    // Run again for behaviours that became ready during the fixed steps.
    Lifecycle::RunStarts();
    Lifecycle::Walk(&Behaviour::Update);
  }, -100);
  loop.AddSystem(FramePhase::LateUpdate, [] { Lifecycle::Walk(&Behaviour::LateUpdate); }, -100);
  loop.AddSystem(FramePhase::Destroy, [] { Lifecycle::RunDueDestroys(); }, 0);
  loop.AddSystem(FramePhase::EarlyUpdate, [] { Debug::DeliverQueued(); }, -1000);
  loop.AddResetHandler([] {
    SceneManager::Reset();
    Lifecycle::Reset();
    Application::Reset();
    PlayerPrefs::Reset();
    Random::Reset();
    g_fixedAccumulator = 0;
  });
}

}  // namespace engine
