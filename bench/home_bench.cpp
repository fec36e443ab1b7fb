// deps: e2e_driver
// The home hub, headless: the wall time from the start of the game to the
// hub's first drawn frame with its level map (through the loading and title
// screens, on a fresh data folder; the median of the repetitions), and one
// idle frame on the hub (the median of 600 frames after a warm-up).

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/driver/Playthrough.h"

namespace {

namespace fs = std::filesystem;

struct HomeRun {
  bool ok = false;
  std::string stop;
  double toHome = 0;
  double idleMedian = 0;
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The game's singletons live for the whole process: each run is a child,
// which hands its numbers back through a pipe.
HomeRun RunToHome(int idleFrames, bool freshBefore = true, bool removeAfter = true) {
  const fs::path dir = fs::temp_directory_path() / ("tolvane-homebench-" + std::to_string(::getpid()));
  if (freshBefore) fs::remove_all(dir);
  fs::create_directories(dir / "data");
  int fds[2];
  HomeRun out;
  if (::pipe(fds) != 0) return out;
  const int pid = e2e::StartChild([&]() {
    ::close(fds[0]);
    e2e::PlayOptions o;
    o.dataDir = (dir / "data").string();
    o.stopAtHomeHub = true;
    o.idleHomeFrames = idleFrames;
    e2e::PlayResult r = e2e::Playthrough(o).Run();
    std::vector<double> idle(r.idleFrameSeconds.begin() + std::min<size_t>(r.idleFrameSeconds.size(), 120),
                             r.idleFrameSeconds.end());
    char line[512];
    const int n = std::snprintf(line, sizeof line, "%d %.9f %.9f %s\n", r.stop == "home" ? 1 : 0, r.secondsToHomeHub,
                                Median(idle), r.stop.c_str());
    if (n > 0 && ::write(fds[1], line, static_cast<size_t>(std::min<int>(n, sizeof line - 1))) < 0) return 2;
    ::close(fds[1]);
    return 0;
  });
  ::close(fds[1]);
  std::string text;
  char buf[256];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  if (pid > 0) ::waitpid(pid, &status, 0);
  if (removeAfter) fs::remove_all(dir);
  int ok = 0;
  char stop[256] = {0};
  if (std::sscanf(text.c_str(), "%d %lf %lf %255[^\n]", &ok, &out.toHome, &out.idleMedian, stop) >= 3) {
    out.ok = ok == 1;
    out.stop = stop;
  } else {
    out.stop = "the child gave no numbers";
  }
  return out;
}

// Arg 1: a later start, on the data folder an earlier start left (as every
// start after the first on a phone). Goal: 60 ms on an idle machine.
void BM_StartToHomeHubFirstFrame(benchmark::State& state) {
  const bool later = state.range(0) != 0;
  for (auto _ : state) {
    if (later) RunToHome(0, true, false);
    HomeRun r = RunToHome(0, !later, true);
    if (!r.ok) {
      state.SkipWithError(("the hub was not reached: " + r.stop).c_str());
      return;
    }
    state.SetIterationTime(r.toHome);
    state.counters["ratio_to_goal"] = r.toHome / 0.060;
  }
}
BENCHMARK(BM_StartToHomeHubFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_IdleHomeFrame(benchmark::State& state) {
  for (auto _ : state) {
    HomeRun r = RunToHome(720);
    if (!r.ok) {
      state.SkipWithError(("the hub was not reached: " + r.stop).c_str());
      return;
    }
    state.SetIterationTime(r.idleMedian);
  }
}
BENCHMARK(BM_IdleHomeFrame)->UseManualTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(
    benchmark::kMicrosecond);

}  // namespace
