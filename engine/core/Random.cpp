/*
 * Produces pseudo-random numbers from one four-word state shared by all callers, so every draw
 * shifts what later callers get. NextUInt is the single step that advances the state; the float,
 * range and circle methods are built on it. Without an explicit seed or state, the first use seeds
 * with 0.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

namespace {
Random::State g_state;
bool g_seeded = false;

void Seed(std::uint32_t seed) {
  // Spread the seed over the four words, as a linear congruential warm-up.
  g_state.s0 = seed;
  g_state.s1 = g_state.s0 * 1812433253u + 1u;
  g_state.s2 = g_state.s1 * 1812433253u + 1u;
  g_state.s3 = g_state.s2 * 1812433253u + 1u;
  // An all-zero state would yield zeros forever, since the step only shifts and XORs.
  if ((g_state.s0 | g_state.s1 | g_state.s2 | g_state.s3) == 0) g_state.s3 = 1;
  g_seeded = true;
}
void Ensure() {
  if (!g_seeded) Seed(0);
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Seed(seed); }
Random::State Random::state() {
  Ensure();
  return g_state;
}
void Random::SetState(const State& s) {
  g_state = s;
  if ((g_state.s0 | g_state.s1 | g_state.s2 | g_state.s3) == 0) g_state.s3 = 1;
  g_seeded = true;
}

std::uint32_t Random::NextUInt() {
  Ensure();
  std::uint32_t t = g_state.s0 ^ (g_state.s0 << 11);
  g_state.s0 = g_state.s1;
  g_state.s1 = g_state.s2;
  g_state.s2 = g_state.s3;
  g_state.s3 = g_state.s3 ^ (g_state.s3 >> 19) ^ t ^ (t >> 8);
  return g_state.s3;
}

float Random::value() {
  // 23 random bits over [0, 1] inclusive.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
  // Returns without drawing, so an empty range leaves the sequence where it was.
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow int. For Range(-2, 3) the span is 5, and a
  // draw of 7 gives -2 + 2 = 0.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

Vector2 Random::insideUnitCircle() {
  float a = value() * 6.28318530718f;
  // The square root spreads points evenly over the area; a plain radius would crowd the centre.
  float r = std::sqrt(value());
  return {std::cos(a) * r, std::sin(a) * r};
}

void Random::Reset() { g_seeded = false; }

}  // namespace engine
