// deps: engine
// Frame cost of routines and tweens, alone and in a scene of 10,000 objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TransformTweens.h"

namespace {

using namespace engine;

// Measures what routines, tweens and nested awaited tasks cost, both per frame and per start and
// stop. Ticker gives the routine benchmarks a coroutine that never finishes and counts its
// wake-ups through a pointer the caller must keep alive. Clean runs before and after each
// benchmark. The combined scene steps the whole engine, while the routine-only and tween-only
// benchmarks drive the frame loop directly.
Routine Ticker(int* ticks, bool timed) {
  for (;;) {
    ++*ticks;
    if (timed) {
      // At 1/60 s a frame this wait spans about three frames, so timed tickers sleep through most
      // frames while the others wake on each one.
      co_await WaitForSeconds(0.05f);
    } else {
      co_await NextFrame();
    }
  }
}

void Clean() {
  Debug::SetConsoleEnabled(false);
  ResetForTests();
}

// The whole frame: 10,000 objects, 1,000 tweens on their transforms and
// 1,000 routines hosted on them.
void BM_FrameWithObjectsTweensAndRoutines(benchmark::State& state) {
  Clean();
  std::vector<GameObject*> objects;
  objects.reserve(10000);
  for (int i = 0; i < 10000; ++i) objects.push_back(GameObject::Create("o"));
  int ticks = 0;
  for (int i = 0; i < 1000; ++i) {
    // Durations run from 1 to 7 seconds (i = 8 gives 1 + 1 = 2), so the tweens do not all turn
    // round together. Endless loops keep the load constant however long the benchmark runs.
    TweenLocalMove(&objects[i]->transform(), {float(i), 1, 0}, 1.0f + i % 7).SetLoops(-1, LoopType::Yoyo);
    RoutineScheduler::Start(Ref<Object>(objects[i]), Ticker(&ticks, i % 2 == 0));
  }
  for (auto _ : state) Engine::Step(1.0 / 60.0);
  benchmark::DoNotOptimize(ticks);
  // Runs while ticks is still alive, because the routines hold its address.
  Clean();
}
BENCHMARK(BM_FrameWithObjectsTweensAndRoutines);

void BM_RoutinesPerFrame(benchmark::State& state) {
  Clean();
  int ticks = 0;
  for (int i = 0; i < state.range(0); ++i) RoutineScheduler::Start(Ticker(&ticks, i % 2 == 0));
  for (auto _ : state) FrameLoop::Instance().RunFrame(1.0 / 60.0);
  benchmark::DoNotOptimize(ticks);
  Clean();
}
BENCHMARK(BM_RoutinesPerFrame)->Arg(1000)->Arg(10000);

void BM_TweensPerFrame(benchmark::State& state) {
  Clean();
  std::vector<float> values(static_cast<size_t>(state.range(0)));
  for (auto& v : values) {
    // The vector has its full size before the loop and never grows, so this address stays valid
    // for the tween's whole life.
    float* p = &v;
    Tweens::To([p] { return *p; }, [p](float x) { *p = x; }, 1.0f, 2.0f).SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) FrameLoop::Instance().RunFrame(1.0 / 60.0);
  benchmark::DoNotOptimize(values.data());
  Clean();
}
BENCHMARK(BM_TweensPerFrame)->Arg(1000)->Arg(10000);

void BM_StartAndStopRoutine(benchmark::State& state) {
  Clean();
  int ticks = 0;
  for (auto _ : state) RoutineScheduler::Start(Ticker(&ticks, false)).Stop();
  benchmark::DoNotOptimize(ticks);
  Clean();
}
BENCHMARK(BM_StartAndStopRoutine);

void BM_CreateAndKillTween(benchmark::State& state) {
  Clean();
  float v = 0;
  for (auto _ : state) {
    Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::OutBack);
    t.Kill();
  }
  Clean();
}
BENCHMARK(BM_CreateAndKillTween);

Task<int> Nest(int depth) {
  // Each level adds one to the result below it: Nest(3) is 1 + 1 + 1 + 0 = 3.
  if (depth == 0) co_return 0;
  co_return 1 + co_await Nest(depth - 1);
}

// A chain of 10,000 awaited tasks, run to its end.
void BM_NestedAwaits(benchmark::State& state) {
  Clean();
  int result = 0;
  auto root = [](int* out) -> Routine { *out = co_await Nest(10000); };
  // Nothing in the chain waits for a frame, so no frame is run between starts.
  for (auto _ : state) RoutineScheduler::Start(root(&result));
  benchmark::DoNotOptimize(result);
  Clean();
}
BENCHMARK(BM_NestedAwaits);

}  // namespace
