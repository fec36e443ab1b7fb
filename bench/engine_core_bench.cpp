// deps: engine
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/host/Engine.h"

static void BM_EmptyFrame(benchmark::State& state) {
  auto& loop = engine::FrameLoop::Instance();
  for (auto _ : state) loop.RunFrame(1.0 / 60.0);
}
BENCHMARK(BM_EmptyFrame);

// A UI object asked for a component it lacks (its canvas, mask, group), as
// the UI walk asks every object each frame: one look per component.
namespace {
struct LookA : engine::Behaviour {};
struct LookB : engine::Behaviour {};
struct LookC : LookB {};
struct LookD : engine::Behaviour {};
struct LookE : LookD {};
struct Absent : engine::Behaviour {};
}  // namespace

static void BM_GetComponentOfAnAbsentType(benchmark::State& state) {
  engine::ResetForTests();
  auto* g = engine::GameObject::CreateWith<engine::RectTransform>("ui");
  g->AddComponent<LookA>();
  g->AddComponent<LookC>();
  g->AddComponent<LookE>();
  g->AddComponent<LookB>();
  g->AddComponent<LookD>();
  for (auto _ : state) benchmark::DoNotOptimize(g->GetComponent<Absent>());
  engine::ResetForTests();
}
BENCHMARK(BM_GetComponentOfAnAbsentType);
