#pragma once
// The engine's seeded random source (xorshift128): the same seed gives the same
// numbers on every machine.

#include <cstdint>

#include "engine/core/Vector2.h"

namespace engine {

class Random {
 public:
  struct State {
    std::uint32_t s0, s1, s2, s3;
  };

  static void InitState(std::uint32_t seed);
  static State state();
  static void SetState(const State& s);

  // [0, 1] inclusive.
  static float value();
  // min ≤ r ≤ max (floats); min ≤ r < max (ints; min when max ≤ min).
  static float Range(float min, float max);
  static int Range(int min, int max);
  static Vector2 insideUnitCircle();
  static std::uint32_t NextUInt();

  // Back to the default seed.
  static void Reset();
};

}  // namespace engine
