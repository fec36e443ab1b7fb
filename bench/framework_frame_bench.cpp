// deps: framework
// One framework frame: 500 state machines, 200 timers and 200 frame handles;
// time per frame and heap allocations per frame (counted by a replaced operator new).
#include <benchmark/benchmark.h>

#include "bench/AllocCounter.h"
#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"
#include "framework/MsgDispatcher.h"
#include "framework/TimeModule.h"
#include "framework/UpdateManager.h"
#include "framework/services/TestResets.h"

namespace benchfw {
// Measures the time and heap allocations of one steady framework frame. State machines that flip
// between Idle and Busy, long countdowns, repeating timers and per-frame handles are all created
// first. A few untimed frames then let them settle, and the timed loop calls the same frame
// function. The machines and callbacks point at locals of the benchmark, so these must outlive
// them.
struct Tube {
  int steps = 0;
};
class Idle : public GameFramework::FsmState<Tube> {
 public:
  void OnUpdate(GameFramework::IFsm<Tube>* fsm, float, float) override;
};
class Busy : public GameFramework::FsmState<Tube> {
 public:
  void OnUpdate(GameFramework::IFsm<Tube>* fsm, float, float) override;
};
// Defined after both classes because each state names the other. The step count lives on the Tube
// and is not reset on a change: Idle leaves at 120, Busy at 180, Idle again at 240, so after the
// first stretch each state lasts 60 updates.
void Idle::OnUpdate(GameFramework::IFsm<Tube>* fsm, float, float) {
  if (++fsm->Owner()->steps % 120 == 0) ChangeState<Busy>(fsm);
}
void Busy::OnUpdate(GameFramework::IFsm<Tube>* fsm, float, float) {
  if (++fsm->Owner()->steps % 60 == 0) ChangeState<Idle>(fsm);
}
}  // namespace benchfw

namespace {
using namespace GameFramework;

void BM_FrameworkFrame(benchmark::State& state) {
  engine::ResetForTests();
  engine::Debug::SetConsoleEnabled(false);
  CLog::SetIsShowLog(false);
  GameFramework::TestResets::Run("GameFrameEntry");
  MsgDispatcher::ClearEvent();

  // The modules are fetched, initialised and started before any machine or timer is added to them.
  auto* fsm = GameFrameEntry::GetModule<FsmManager>();
  auto* time = GameFrameEntry::GetModule<TimeModule>();
  GameFrameEntry::Initialize(fsm, nullptr);
  GameFrameEntry::Initialize(time, nullptr);
  GameFrameEntry::Start();

  // Sized once and never grown, since each machine keeps a pointer to its element.
  std::vector<benchfw::Tube> tubes(500);
  for (int i = 0; i < 500; ++i) {
    auto* m = fsm->CreateFsm<benchfw::Tube>(std::to_string(i), &tubes[i],
                                             MakeStates<benchfw::Tube>(std::make_unique<benchfw::Idle>(),
                                                                        std::make_unique<benchfw::Busy>()));
    m->Start<benchfw::Idle>();
  }
  long long fired = 0;
  for (int i = 0; i < 50; ++i) time->SetCountDown(1000000, [&](int) { ++fired; }, [&](int, int) { ++fired; });
  // A billion milliseconds is a million seconds, or 60 million frames at this step, so these
  // countdowns stay live throughout.
  for (int i = 0; i < 50; ++i) time->SetCountDownByMillisecond(1000000000, [&](int) { ++fired; }, [&](int, int) { ++fired; });
  for (int i = 0; i < 50; ++i) time->AddLoopTimer(1, [&](int) { ++fired; }, true, false);
  for (int i = 0; i < 50; ++i) time->AddEngineEverySecondTimer(false, [&] { ++fired; });

  int counter = 0;
  auto* host = UpdateManager::Instance();
  for (int i = 0; i < 200; ++i) UpdateManager::AddHandle([&counter] { ++counter; });

  auto frame = [&] {
    // Time moves first, so the deltas passed to the modules belong to this frame.
    engine::Time::Advance(1.0 / 60.0);
    GameFrameEntry::Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    host->FrameStep();
  };
  for (int i = 0; i < 3; ++i) frame();  // pending timers join, buffers reach their size

  // Taken after set-up and warm-up, so the difference covers only the timed frames.
  long long before = g_allocs.load();
  for (auto _ : state) frame();
  long long allocs = g_allocs.load() - before;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
  benchmark::DoNotOptimize(fired);
  benchmark::DoNotOptimize(counter);

  // Shut down while tubes and fired still exist, because machines and timers refer to them.
  GameFrameEntry::Shutdown();
  GameFramework::TestResets::Run("GameFrameEntry");
  engine::ResetForTests();
}
BENCHMARK(BM_FrameworkFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
