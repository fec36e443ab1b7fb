// deps: engine
// Every screen of tests/screens/Screens.txt in the host program, headless:
// the median wall time of its last 60 frames, once the screen has come up
// (the host's --frame-times). The benchmark's time is the heaviest screen's;
// each screen's median is a counter in microseconds. Goal: under 2 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ScreenList.h"

namespace {

namespace fs = std::filesystem;

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The median of the last frames of one screen's run; negative when the run failed.
double ScreenFrameMedian(const testsupport::ListedScreen& s, const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const fs::path times = dir / "frames.txt";
  const std::string exe = std::string(TOLVANE_BENCH_BINARY_DIR) + "/app/tolvane";
  const std::string cmd = "LC_ALL=" + Quote(s.locale) + " " + Quote(exe) + " --headless --seed 1 --today 2026-12-31 --frames " + s.frames +
                          " --data-dir " + Quote((dir / "data").string()) + " --frame-times " + Quote(times.string()) +
                          " " + s.options + " >/dev/null 2>&1 </dev/null";
  if (std::system(cmd.c_str()) != 0) return -1;
  std::vector<double> us;
  std::ifstream in(times);
  for (double v; in >> v;) us.push_back(v);
  if (us.size() > 60) us.erase(us.begin(), us.end() - 60);
  if (us.empty()) return -1;
  std::sort(us.begin(), us.end());
  return us[us.size() / 2];
}

void BM_HeaviestScreenFrame(benchmark::State& state) {
  const auto screens = testsupport::ReadScreenList(TOLVANE_BENCH_SOURCE_DIR);
  const fs::path dir = fs::temp_directory_path() / ("tolvane-screensbench-" + std::to_string(::getpid()));
  for (auto _ : state) {
    double heaviest = 0;
    std::string which;
    for (const auto& s : screens) {
      const double median = ScreenFrameMedian(s, dir);
      if (median < 0) {
        state.SkipWithError(("the host failed on screen " + s.name).c_str());
        fs::remove_all(dir);
        return;
      }
      state.counters[s.name + "_us"] = median;
      if (median > heaviest) heaviest = median, which = s.name;
    }
    state.SetLabel("heaviest: " + which);
    state.SetIterationTime(heaviest / 1e6);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_HeaviestScreenFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
