// deps: engine
// Every screen of tests/screens/Screens.txt in the host program, headless:
// the median wall time of its last 60 frames, once the screen has come up
// (the host's --frame-times). The benchmark's time is the heaviest screen's;
// each screen's median is a counter in microseconds. Goal: under 2 ms.
//
// BM_ScreenOpenFrame: the frames that open a screen from the hub on (the hub
// itself, then each screen an input script taps open): for every
// "UIModule.Open" the log shows, the heaviest of that frame and the three
// after it (the layout arrives, is built, and is shown two frames later).
// Each listed screen runs three times; per screen opened, the median and the
// least of its openings over all runs are counters (a busy machine's other
// work lands in a few of them); the benchmark's time is the heaviest median.
// Goal: 2 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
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

// One headless run of a listed screen: each frame's wall time in microseconds
// (empty when the run failed), its log in logFile when one is asked for.
std::vector<double> RunScreen(const testsupport::ListedScreen& s, const fs::path& dir, const std::string& logFile = {}) {
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const fs::path times = dir / "frames.txt";
  const std::string exe = std::string(TOLVANE_BENCH_BINARY_DIR) + "/app/tolvane";
  const std::string cmd = "LC_ALL=" + Quote(s.locale) + " " + Quote(exe) + " --headless --seed 1 --today 2026-12-31 --frames " + s.frames +
                          " --data-dir " + Quote((dir / "data").string()) + " --frame-times " + Quote(times.string()) +
                          " " + s.options + " >" + (logFile.empty() ? std::string("/dev/null") : Quote(logFile)) +
                          " 2>&1 </dev/null";
  std::vector<double> us;
  if (std::system(cmd.c_str()) != 0) return us;
  std::ifstream in(times);
  for (double v; in >> v;) us.push_back(v);
  return us;
}

// The median of the last frames of one screen's run; negative when the run failed.
double ScreenFrameMedian(const testsupport::ListedScreen& s, const fs::path& dir) {
  std::vector<double> us = RunScreen(s, dir);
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

// The screens an input script opens from the hub on.
bool OpensFromTheHub(const testsupport::ListedScreen& s) {
  return s.name.rfind("home-", 0) == 0 && s.options.find("--input") != std::string::npos &&
         s.options.find("--window") == std::string::npos && s.locale == "C.UTF-8";
}

// Each "UIModule.Open" of the run's log from the hub's on: "<frame> <screen>" -> the
// heaviest of that frame and the three after it, in microseconds.
std::map<std::string, double> OpenFrames(const std::vector<double>& us, const std::string& logFile) {
  static const std::regex open(R"(^\[(\d+)\].*UIModule\.Open: (?:\S+\.)?(\S+))");
  std::map<std::string, double> out;
  std::ifstream in(logFile);
  bool hub = false;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, open)) continue;
    const std::string screen = m[2];
    hub = hub || screen.rfind("HomeMenu", 0) == 0;
    if (!hub) continue;
    // Line k of the frame times is frame k of the log.
    const std::size_t frame = std::stoul(m[1]);
    double worst = 0;
    for (std::size_t f = frame; f < frame + 4 && f >= 1 && f <= us.size(); ++f) worst = std::max(worst, us[f - 1]);
    out[m[1].str() + " " + screen] = worst;
  }
  return out;
}

void BM_ScreenOpenFrame(benchmark::State& state) {
  const auto screens = testsupport::ReadScreenList(TOLVANE_BENCH_SOURCE_DIR);
  const fs::path dir = fs::temp_directory_path() / ("tolvane-screensopen-" + std::to_string(::getpid()));
  const std::string log = (fs::temp_directory_path() / ("tolvane-screensopen-" + std::to_string(::getpid()) + ".log")).string();
  constexpr int kRuns = 3;
  for (auto _ : state) {
    // Every opening of a screen, by the screen, over the runs of every listed screen.
    std::map<std::string, std::vector<double>> byScreen;
    for (const auto& s : screens) {
      if (!OpensFromTheHub(s)) continue;
      for (int run = 0; run < kRuns; ++run) {
        const auto us = RunScreen(s, dir, log);
        if (us.empty()) {
          state.SkipWithError(("the host failed on screen " + s.name).c_str());
          fs::remove_all(dir);
          fs::remove(log);
          return;
        }
        for (const auto& [open, worst] : OpenFrames(us, log)) byScreen[open.substr(open.find(' ') + 1)].push_back(worst);
      }
    }
    double heaviest = 0;
    std::string which;
    for (auto& [screen, times] : byScreen) {
      std::sort(times.begin(), times.end());
      const double median = times[times.size() / 2];
      state.counters[screen + "_median_us"] = median;
      state.counters[screen + "_least_us"] = times.front();
      if (median > heaviest) heaviest = median, which = screen;
    }
    state.counters["ratio_to_goal"] = heaviest / 2000.0;
    state.SetLabel("heaviest: " + which);
    state.SetIterationTime(heaviest / 1e6);
  }
  fs::remove_all(dir);
  fs::remove(log);
}
BENCHMARK(BM_ScreenOpenFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
