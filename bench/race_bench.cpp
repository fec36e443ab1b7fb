// deps: game_meta
// The race's ranking of its field after a step of progress: a field of
// thousands with many ties. Goal: n log n (the time per participant grows
// only with log n; at 5,000 it was 71 ms when it was quadratic).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "game/meta/activities/race/RaceJointData.h"

namespace {

void BM_RaceRanking(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Tolvane::RaceJoints joints;
  for (int i = 0; i < n; ++i) {
    joints.push_back(std::make_unique<Tolvane::RaceJointData>());
    joints.back()->isPlayer = i == n / 2;
    joints.back()->infoName = "p" + std::to_string(i);
  }
  Tolvane::RaceJointData temp;
  std::mt19937 random(7);
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& j : joints) j->racePro = std::uniform_int_distribution<int>(0, 40)(random);
    state.ResumeTiming();
    Tolvane::RankJoints(joints, temp, 40);
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_RaceRanking)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
