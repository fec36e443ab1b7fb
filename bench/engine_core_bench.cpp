// deps: engine
#include <benchmark/benchmark.h>

#include "engine/core/FrameLoop.h"

static void BM_EmptyFrame(benchmark::State& state) {
  auto& loop = engine::FrameLoop::Instance();
  for (auto _ : state) loop.RunFrame(1.0 / 60.0);
}
BENCHMARK(BM_EmptyFrame);
