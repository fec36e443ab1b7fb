/*
 * Drives the program's frames: Init stores the settings and registers the systems, Run loops over
 * Step, and Step picks a time delta and hands it to the FrameLoop. The settings and the time of
 * the last step are shared statics, so there is one engine per process. A reset forgets the last
 * step time but leaves the systems registered.
 */
#include "engine/host/Engine.h"

#include <chrono>
#include <thread>

#include "engine/core/CoreSystems.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/host/EngineTypes.h"
#include "engine/input/Input.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

namespace {
EngineSettings g_settings;
bool g_systems = false;
using Clock = std::chrono::steady_clock;
Clock::time_point g_lastStep{};
bool g_haveLast = false;
}  // namespace

void Engine::EnsureSystems() {
  if (g_systems) return;
  // Set before the calls below, so a nested call to EnsureSystems returns at once.
  g_systems = true;
  CoreSystems::Ensure();
  Input::EnsureRegistered();
  FrameLoop::Instance().AddResetHandler([] { g_haveLast = false; });
}

void Engine::Init(const EngineSettings& settings) {
  g_settings = settings;
  Debug::SetMainThread();
  Application::Configure(settings.application);
  if (settings.seed) Random::InitState(*settings.seed);
  EnsureSystems();
  RegisterEngineTypes();
  g_haveLast = false;
}

const EngineSettings& Engine::Settings() { return g_settings; }
bool Engine::IsHeadless() { return g_settings.headless; }

void Engine::Step(double realDelta) { FrameLoop::Instance().RunFrame(realDelta); }

void Engine::Step() {
  EnsureSystems();
  if (g_settings.headless || g_settings.fixedStepInWindow) {
    Step(g_settings.fixedStep);
    return;
  }
  auto now = Clock::now();
  // The first step has no earlier time to measure from and uses fixedStep. Init and resets bring
  // this back, so time spent loading or between tests doesn't become one huge delta.
  double delta = g_haveLast ? std::chrono::duration<double>(now - g_lastStep).count() : g_settings.fixedStep;
  g_lastStep = now;
  g_haveLast = true;
  Step(delta);
}

int Engine::Run(int frames) {
  EnsureSystems();
  int ran = 0;
  // Zero frames runs nothing, and a quit requested earlier makes the loop return 0.
  while ((frames < 0 || ran < frames) && !Application::quitRequested()) {
    auto start = Clock::now();
    Step();
    ++ran;
    // A window never spins freely: without a target it keeps to 60 frames a second.
    const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    if (!g_settings.headless) {
      auto budget = std::chrono::duration<double>(1.0 / fps);
      auto spent = Clock::now() - start;
      // At 60 frames a second the budget is about 16.7 ms, so a frame that took 5 ms sleeps about
      // 11.7 ms. A late frame skips the sleep, and the lost time is not made up later.
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  return ran;
}

void Engine::Shutdown() {
  Application::NotifyQuit();
  SceneManager::UnloadAll();
  // Routines still waiting (a loading bar cut off by --frames) free their frames.
  RoutineScheduler::StopAll();
  // Saved after the scenes are unloaded, so preferences set while objects are destroyed are still
  // stored.
  PlayerPrefs::Save();
  shutDown().Invoke();
}

Multicast<>& Engine::shutDown() {
  static Multicast<> hook;
  return hook;
}

void ResetForTests() {
  // Comes first so that the reset handlers are in place when ResetAll runs.
  Engine::EnsureSystems();
  FrameLoop::Instance().ResetAll();
  Input::Reset();
  Debug::Reset();
}

}  // namespace engine
