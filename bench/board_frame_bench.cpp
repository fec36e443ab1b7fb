// deps: game_board engine_sdl
// One frame of a loaded 14-tube level (shipped level 427, twelve colours)
// with the board's modules: idle, and with three pours running; time and heap
// allocations per frame. And the frames from the level's start to levelLoadCom.
#include <benchmark/benchmark.h>

#include "bench/AllocCounter.h"
#ifndef TOLVANE_SOURCE_DIR
#define TOLVANE_SOURCE_DIR TOLVANE_BENCH_SOURCE_DIR
#endif
#include "game/board/pour/PushWaterStrategyBase.h"
#include "tests/game/board/BoardStage.h"

namespace {

using boardtest::BoardStage;
using namespace Tolvane;

struct Stage : BoardStage {
  void LoadLevel() {
    UseShippedLevel(427);
    LoadFrames();
    Settle();
  }
  // Three sources lifted and sent to their first legal targets.
  int StartPours(int wanted) {
    int started = 0;
    std::vector<bool> used(Items().cupItemCtrls.size(), false);
    for (std::size_t s = 0; s < used.size() && started < wanted; ++s) {
      if (used[s] || Tube(static_cast<int>(s)).IsEmptyCup() || Tube(static_cast<int>(s)).IsCom()) continue;
      for (std::size_t t = 0; t < used.size(); ++t) {
        if (t == s || used[t]) continue;
        Items().CurSelectCupItem = nullptr;
        bool tap = false;
        if (!Tube(static_cast<int>(s)).pushWaterStrategy->CheckIsCanPushTo(&Tube(static_cast<int>(t)), tap, false))
          continue;
        Tap(static_cast<int>(s));
        Frames(10);
        Tap(static_cast<int>(t));
        Frames(3);
        used[s] = used[t] = true;
        ++started;
        break;
      }
    }
    return started;
  }
};

void Measure(benchmark::State& state, Stage& stage) {
  long long before = g_allocs.load();
  for (auto _ : state) BoardStage::Frames(1);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(g_allocs.load() - before) / static_cast<double>(state.iterations()));
}

void BM_BoardFrameIdle(benchmark::State& state) {
  Stage stage;
  stage.Up();
  stage.LoadLevel();
  for (int i = 0; i < 30; ++i) BoardStage::Frames(1);
  Measure(state, stage);
  stage.Down();
}
BENCHMARK(BM_BoardFrameIdle)->Unit(benchmark::kMicrosecond);

void BM_BoardFrameThreePours(benchmark::State& state) {
  Stage stage;
  stage.Up();
  // Level 427 with three empty tubes at its end, so that three pours can run at once.
  stage.UseShippedLevel(427);
  auto& waters = stage.level->row.waters;
  for (std::size_t i = waters.size() - 3; i < waters.size(); ++i) waters[i] = "#";
  stage.LoadFrames();
  stage.Settle();
  // Slow pours, so that all three run through the measured frames.
  BoardSettings slow = CupCtrl::Instance().settings();
  slow.waterOriFlowSp = 0.001f;
  CupCtrl::Instance().SetSettings(slow);
  const int started = stage.StartPours(3);
  for (int i = 0; i < 90; ++i) BoardStage::Frames(1);  // lifted, moved beside the targets, pouring
  int pouring = 0;
  for (auto& c : BoardStage::Items().cupItemCtrls)
    if (c->cupStateCtrl && c->cupStateCtrl->curCupState() == CupState::PushWater) ++pouring;
  Measure(state, stage);
  state.counters["pours"] = pouring;
  state.counters["started"] = started;
  stage.Down();
}
BENCHMARK(BM_BoardFrameThreePours)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_FramesToLevelLoadCom(benchmark::State& state) {
  Stage stage;
  stage.Up();
  stage.UseShippedLevel(427);
  int frames = 0;
  long long loadAllocs = 0;
  for (auto _ : state) {
    long long before = g_allocs.load();
    CupCtrl::Instance().LoadLevelCups(stage.area, nullptr);
    frames = 0;
    while (!stage.level->loadCom && frames < 1000) {
      BoardStage::Frames(1);
      ++frames;
    }
    loadAllocs = g_allocs.load() - before;
  }
  state.counters["frames_to_levelLoadCom"] = frames;
  state.counters["allocs_per_load"] = static_cast<double>(loadAllocs);
  stage.Down();
}
BENCHMARK(BM_FramesToLevelLoadCom)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
