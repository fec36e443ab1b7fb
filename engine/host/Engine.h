#pragma once
// The entry that runs frames: registers the engine's per-frame systems with the
// frame loop and steps it, with a fixed step headless and the wall clock in a window.

#include <cstdint>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Multicast.h"

namespace engine {

struct EngineSettings {
  bool headless = true;
  // Seconds per frame headless.
  double fixedStep = 1.0 / 60.0;
  // A window also steps by fixedStep (still paced to the frame rate), so that
  // a script plays the same frames as headless.
  bool fixedStepInWindow = false;
  std::optional<std::uint32_t> seed;
  ApplicationSettings application;
};

class Engine {
 public:
  // Configures the application, seeds Random, registers the systems (once).
  static void Init(const EngineSettings& settings);
  static const EngineSettings& Settings();
  static bool IsHeadless();

  // One frame: the fixed step headless, the wall-clock time since the last
  // step in a window.
  static void Step();
  static void Step(double realDelta);
  // Runs up to frames frames (negative: until Quit); in a window, paced to
  // Application::targetFrameRate. Stops early when Quit was asked. Returns the
  // number of frames run.
  static int Run(int frames);
  // OnApplicationQuit, then every object is destroyed (OnDisable/OnDestroy),
  // then stored preferences are saved.
  static void Shutdown();
  // Called at the end of every Shutdown (the framework's file writer drains
  // there); never cleared by resets.
  static Multicast<>& shutDown();

  // Registers the component walkers, the destroy phase and input (idempotent;
  // called by everything that needs them).
  static void EnsureSystems();
};

// Resets every part of the engine so a test starts clean.
void ResetForTests();

}  // namespace engine
