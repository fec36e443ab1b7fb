// deps: e2e_driver
// The whole game played headless by the playthrough driver: whole levels (and
// frames) per second from a fresh data folder, and the resident memory after
// 100 levels against after 10 and after 200 against after 20 (what grows
// beyond the level record's own).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "tests/e2e/driver/PlaySummary.h"

namespace {

namespace fs = std::filesystem;

e2e::ChildPlay Play(int levels, std::vector<int> memoryAt, int flow = 0) {
  const fs::path dir = fs::temp_directory_path() / ("tolvane-playbench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = levels;
  o.memoryAt = std::move(memoryAt);
  o.flow = flow;
  auto c = e2e::PlayInChild(o, dir.string());
  fs::remove_all(dir);
  return c;
}

void BM_WholeLevelsPerSecond(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  double seconds = 0;
  long frames = 0, played = 0;
  for (auto _ : state) {
    auto c = Play(levels, {});
    if (!c.summarised || c.result.stop != "done") {
      state.SkipWithError(("the playthrough stopped: " + c.result.stop).c_str());
      return;
    }
    seconds += c.result.playSeconds;
    frames += c.result.playFrames;
    played += static_cast<long>(c.result.lines.size());
  }
  if (seconds > 0) {
    state.counters["levels_per_s"] = static_cast<double>(played) / seconds;
    state.counters["frames_per_s"] = static_cast<double>(frames) / seconds;
  }
}
BENCHMARK(BM_WholeLevelsPerSecond)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

// The resident memory (and the heap in use) after `late` levels against after
// `early`. The argument is the release flow (0: the desktop's own); flow 2001
// runs the race in place of the championship.
void MemoryGrowth(benchmark::State& state, int early, int late) {
  const std::string e = std::to_string(early), l = std::to_string(late);
  for (auto _ : state) {
    auto c = Play(late, {early, late}, static_cast<int>(state.range(0)));
    if (!c.summarised || c.result.stop != "done" || c.result.rssKb.size() != 2) {
      std::string why = "the playthrough stopped after " + std::to_string(c.result.lines.size()) + " levels: " + c.result.stop;
      for (const auto& line : c.result.tail) why += "\n  " + line;
      state.SkipWithError(why.c_str());
      return;
    }
    const double atEarly = static_cast<double>(c.result.rssKb[0].second) / 1024.0;
    const double atLate = static_cast<double>(c.result.rssKb[1].second) / 1024.0;
    state.counters["rss_" + e + "_levels_MB"] = atEarly;
    state.counters["rss_" + l + "_levels_MB"] = atLate;
    state.counters["growth_MB"] = atLate - atEarly;
    // Goal: at most 1.05.
    state.counters["rss_" + l + "_over_" + e] = atEarly > 0 ? atLate / atEarly : 0;
    if (c.result.heapKb.size() == 2) {
      state.counters["heap_" + e + "_levels_MB"] = static_cast<double>(c.result.heapKb[0].second) / 1024.0;
      state.counters["heap_" + l + "_levels_MB"] = static_cast<double>(c.result.heapKb[1].second) / 1024.0;
    }
  }
}

void BM_MemoryAfterHundredLevelsAgainstTen(benchmark::State& state) { MemoryGrowth(state, 10, 100); }
BENCHMARK(BM_MemoryAfterHundredLevelsAgainstTen)->Arg(0)->Arg(2001)->ArgName("flow")->Iterations(1)->Unit(benchmark::kSecond);

// On the race flow, whose activities a long run meets most often.
void BM_MemoryAfterTwoHundredLevelsAgainstTwenty(benchmark::State& state) { MemoryGrowth(state, 20, 200); }
BENCHMARK(BM_MemoryAfterTwoHundredLevelsAgainstTwenty)->Arg(2001)->ArgName("flow")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
