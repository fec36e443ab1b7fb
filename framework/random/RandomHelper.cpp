/*
 * Draws numbers from one engine that is built on first use and also serves the header's templates.
 * Next, with its exclusive upper bound, underlies the index and percentage draws, so any draw
 * shifts the results of later ones.
 */
#include "framework/random/RandomHelper.h"

#include "framework/logging/UtilLog.h"

namespace GameFramework {
namespace {
uint32_t SystemSeed() {
  std::random_device rd;
  uint32_t bytes[4] = {rd() & 0xFF, rd() & 0xFF, rd() & 0xFF, rd() & 0xFF};
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}
}  // namespace

RandomHelper::Engine& RandomHelper::Generator() {
  static Engine engine(SystemSeed());
  return engine;
}

// Repeating a run needs the same seed and the same draws in the same order.
void RandomHelper::Seed(uint32_t seed) { Generator().seed(seed); }

int RandomHelper::Next(int a, int b) {
  if (b <= a) return a;
  std::uniform_int_distribution<int64_t> d(a, static_cast<int64_t>(b) - 1);
  return static_cast<int>(d(Generator()));
}

int RandomHelper::Random(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int64_t> d(min, max);
  return static_cast<int>(d(Generator()));
}

// Reads the list as bounds, not as items: {3, 7} gives 3 to 7 inclusive, one entry is returned as
// is, and entries after the second are ignored.
int RandomHelper::Random(const std::vector<int>& range) {
  if (range.empty()) return 0;
  if (range.size() == 1) return range[0];
  return Random(range[0], range[1]);
}

// Next gives 0 to 99, so 30 succeeds for 30 of 100 values, 0 never and 100 always.
bool RandomHelper::RandomPercent(int percent) { return Next(0, 100) < percent; }

std::optional<std::vector<int>> RandomHelper::Randoms(int count, int min, int max) {
  int64_t width = static_cast<int64_t>(max) - min;
  if (width < count) {
    UtilLog::FrameworkLog("随机次数[" + std::to_string(count) + "]大于区间值[" + std::to_string(width) + "]");
    return std::nullopt;
  }
  if (max < min) {
    UtilLog::FrameworkLog("随机区间值错误[" + std::to_string(max) + "]小于[" + std::to_string(min) + "]");
    return std::nullopt;
  }
  std::vector<int> pool;
  pool.reserve(static_cast<size_t>(width));
  for (int64_t v = min; v < max; ++v) pool.push_back(static_cast<int>(v));
  std::vector<int> out;
  for (int i = 0; i < count; ++i) {
    int index = Next(0, static_cast<int>(pool.size()));
    out.push_back(pool[static_cast<size_t>(index)]);
    // Removing the drawn value prevents repeats: from 5, 6, 7, drawing index 1 takes 6 and leaves
    // 5, 7.
    pool.erase(pool.begin() + index);
  }
  return out;
}

void RandomHelper::LogEmptyWeightList() { UtilLog::Error("权重随机集合不能为空"); }

}  // namespace GameFramework
