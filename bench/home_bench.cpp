// deps: e2e_driver
// The home hub, headless: the wall time from the host program's exec to the
// hub's first drawn frame with its level map (through the loading and title
// screens; the median of the repetitions), and one idle frame on the hub (the
// median of 600 frames after a warm-up, played in a child by the driver).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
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
HomeRun RunToHome(int idleFrames) {
  const fs::path dir = fs::temp_directory_path() / ("tolvane-homebench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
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
  fs::remove_all(dir);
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

// The host program itself, from its exec to the hub's first whole frame (the
// title's start tapped the frame it shows): the loader, the libraries, the
// static set-up and the game's start road, as a player's start pays them.
struct HostStart {
  bool ok = false;
  std::string stop;
  double seconds = 0;  // spawn to the hub's line on the pipe
  double inMainMs = 0;  // what the program itself measured from main
};

HostStart StartHostToHome(const fs::path& data) {
  HostStart out;
  // TOLVANE_HOME_BENCH_PROGRAM: another build's program, to compare two builds back to back.
  const char* other = std::getenv("TOLVANE_HOME_BENCH_PROGRAM");
  const std::string exe = other && *other ? other : std::string(TOLVANE_BENCH_BINARY_DIR) + "/app/tolvane";
  const std::string dataDir = data.string();
  std::vector<std::string> args = {exe, "--headless", "--until-home", "--frames", "3000", "--data-dir", dataDir};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    out.stop = "no pipe";
    return out;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    out.stop = "cannot start " + exe;
    return out;
  }
  // Lines as they come: the time is taken the moment the hub's line arrives.
  std::string text;
  char buf[4096];
  const std::string mark = " home hub shown ";
  for (ssize_t n; !out.ok && (n = ::read(fds[0], buf, sizeof buf)) > 0;) {
    text.append(buf, static_cast<size_t>(n));
    if (const auto at = text.find(mark); at != std::string::npos && text.find('\n', at) != std::string::npos) {
      out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      out.inMainMs = std::atof(text.c_str() + at + mark.size());
      out.ok = true;
    }
    // Only the lines after the last whole one are kept.
    if (!out.ok)
      if (const auto nl = text.rfind('\n'); nl != std::string::npos) text.erase(0, nl + 1);
  }
  // The rest of the run (its shutdown) is not timed, but drained so it can end.
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) {
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!out.ok) out.stop = "no hub line; exit status " + std::to_string(status);
  return out;
}

// Keeps every core busy while it lives: a machine loaded to its core count.
class CoreLoad {
 public:
  explicit CoreLoad(bool on) {
    if (!on) return;
    for (unsigned i = 0, n = std::max(1u, std::thread::hardware_concurrency()); i < n; ++i)
      threads_.emplace_back([this] {
        volatile unsigned long x = 0;
        while (!stop_.load(std::memory_order_relaxed)) x = x + 1;
      });
  }
  ~CoreLoad() {
    stop_ = true;
    for (auto& t : threads_) t.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

// Arg 0: 1 for a later start, on the data folder an earlier start left (as
// every start after the first on a phone). Arg 1: 1 with every core kept busy.
// Goals: 60 ms on an idle machine, 100 ms loaded to its core count.
void BM_StartToHomeHubFirstFrame(benchmark::State& state) {
  const bool later = state.range(0) != 0;
  const bool loaded = state.range(1) != 0;
  const fs::path dir = fs::temp_directory_path() / ("tolvane-homebench-" + std::to_string(::getpid()));
  const double goal = loaded ? 0.100 : 0.060;
  double inMain = 0;
  for (auto _ : state) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (later) StartHostToHome(dir);
    HostStart r;
    {
      CoreLoad load(loaded);
      r = StartHostToHome(dir);
    }
    if (!r.ok) {
      fs::remove_all(dir);
      state.SkipWithError(("the hub was not reached: " + r.stop).c_str());
      return;
    }
    state.SetIterationTime(r.seconds);
    state.counters["ratio_to_goal"] = r.seconds / goal;
    inMain = r.inMainMs;
  }
  state.counters["from_main_ms"] = inMain;
  fs::remove_all(dir);
}
BENCHMARK(BM_StartToHomeHubFirstFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"later", "loaded"})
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
