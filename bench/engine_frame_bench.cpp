// deps: engine
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

// Times an engine step over many live behaviours, and a step that follows a burst of objects
// created and destroyed. Both attach Spinner, whose Update writes a new rotation, so the first
// benchmark also pays for transform changes.
struct Spinner : engine::Behaviour {
  float angle = 0;
  void Update() override {
    angle += 90.0f * engine::Time::DeltaTime();
    transform().SetLocalEulerAngles({0, 0, angle});
  }
};

// Frame cost with many live behaviours, half of them nested under a parent.
void BM_FrameWithBehaviours(benchmark::State& state) {
  engine::ResetForTests();
  engine::Debug::SetConsoleEnabled(false);
  const int count = static_cast<int>(state.range(0));
  engine::GameObject* parent = nullptr;
  for (int i = 0; i < count; ++i) {
    // Even indexes become roots and odd ones go under the latest parent: 1, 3 and so on to 99 sit
    // under object 0, then 101 to 199 under object 100.
    auto* g = engine::GameObject::Create("spinner", (i % 2 && parent) ? &parent->transform() : nullptr);
    g->AddComponent<Spinner>();
    if (i % 100 == 0) parent = g;
  }
  for (auto _ : state) engine::Engine::Step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * count);
  engine::ResetForTests();
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(10000)->Unit(benchmark::kMillisecond);

// Creating and destroying objects each frame (pooled effects, list items).
void BM_CreateDestroyChurn(benchmark::State& state) {
  engine::ResetForTests();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      auto* g = engine::GameObject::Create("fx");
      g->AddComponent<Spinner>();
      engine::Object::Destroy(g);
    }
    // The step is inside the timed loop, so frame work caused by the 100 objects is counted with
    // them.
    engine::Engine::Step(1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * 100);
  engine::ResetForTests();
}
BENCHMARK(BM_CreateDestroyChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
