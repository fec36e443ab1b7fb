/*
 * Keeps one process-wide clock that the getters read and Advance moves on by one frame. Deltas and
 * times stand still between two calls of Advance, and a new scale or maximum delta shapes them
 * from the next call on.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
struct Clock {
  // Sums are kept as doubles, so small deltas still add up after a long run; most getters narrow
  // to float.
  double delta = 0, unscaledDelta = 0;
  double time = 0, unscaledTime = 0, realtime = 0;
  int frame = 0;
  float scale = 1.0f;
  float fixedDelta = 0.02f;
  float maxDelta = 0.3333333f;
};
Clock g_clock;
}  // namespace

float Time::DeltaTime() { return static_cast<float>(g_clock.delta); }
float Time::UnscaledDeltaTime() { return static_cast<float>(g_clock.unscaledDelta); }
float Time::GameTime() { return static_cast<float>(g_clock.time); }
double Time::GameTimeAsDouble() { return g_clock.time; }
float Time::UnscaledTime() { return static_cast<float>(g_clock.unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(g_clock.realtime); }
int Time::FrameCount() { return g_clock.frame; }
float Time::TimeScale() { return g_clock.scale; }
void Time::SetTimeScale(float scale) { g_clock.scale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return g_clock.fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) { g_clock.fixedDelta = std::max(0.0001f, seconds); }
float Time::MaximumDeltaTime() { return g_clock.maxDelta; }
void Time::SetMaximumDeltaTime(float seconds) { g_clock.maxDelta = std::max(0.0001f, seconds); }

void Time::Advance(double realDelta) {
  realDelta = std::max(0.0, realDelta);
  g_clock.realtime += realDelta;
  // With the default limit and scale 0.5, a frame of 1 s adds 1 to realtime, about 0.333 to
  // unscaledTime and about 0.167 to time.
  const double unscaled = std::min<double>(realDelta, g_clock.maxDelta);
  g_clock.unscaledDelta = unscaled;
  g_clock.delta = unscaled * g_clock.scale;
  g_clock.unscaledTime += unscaled;
  g_clock.time += g_clock.delta;
  ++g_clock.frame;
}

void Time::Reset() { g_clock = Clock{}; }

}  // namespace engine
