#pragma once
// The frame clock. The frame loop advances it once per frame: by a fixed step
// headless (deterministic), by the wall clock in a window.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Seconds of the last frame, scaled by TimeScale.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // Seconds since start-up, scaled / unscaled, counted in frames advanced.
  static float GameTime();
  static double GameTimeAsDouble();
  static float UnscaledTime();
  // Seconds since start-up as the real clock of the loop tells them (the fixed
  // step headless, so headless runs stay deterministic).
  static float RealtimeSinceStartup();
  static int FrameCount();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  // Largest scaled delta one frame may report.
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);

  // --- driven by the frame loop ---
  // Starts a new frame that lasted realDelta seconds.
  static void Advance(double realDelta);
  // Back to frame 0, time 0, scale 1 (tests and restarts).
  static void Reset();
};

}  // namespace engine
