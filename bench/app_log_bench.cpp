// deps: tolvane_stdout_log
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/StdoutLog.h"

// A start's log as the host prints it: about 400 lines of ~150 bytes over
// the 36 frames to the home hub, read off a pipe as the start benchmark reads
// it. Goal: one write per frame, and the main thread's share of printing a
// start's lines well under a millisecond.
namespace {

constexpr int kFrames = 36;
constexpr int kLinesPerFrame = 11;

const std::string& Line() {
  static const std::string line =
      "[16] [00:43:59:153-16]<color=#F1EB0C>[GameTAG1:] </color>Login:save=savePath:[/data/LocalFile/Tolvane/"
      "CupSkinManager.txt]  str[{\"curUnlockSkinIds\":[101],\"curUseSkinId\":101}]\n";
  return line;
}

// Stdout is a pipe drained by a reader thread while it lives.
class PipedStdout {
 public:
  PipedStdout() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    ::dup2(fds[1], STDOUT_FILENO);
    ::close(fds[1]);
    reader_ = std::thread([fd = fds[0]] {
      char buf[65536];
      while (::read(fd, buf, sizeof buf) > 0) {
      }
      ::close(fd);
    });
  }
  ~PipedStdout() {
    std::fflush(stdout);
    if (saved_ >= 0) {
      ::dup2(saved_, STDOUT_FILENO);  // the reader sees the end of its pipe
      ::close(saved_);
    }
    if (reader_.joinable()) reader_.join();
  }

 private:
  int saved_ = -1;
  std::thread reader_;
};

// Each line written and flushed as it is logged.
void BM_StartLinesWrittenEachAlone(benchmark::State& state) {
  PipedStdout piped;
  for (auto _ : state)
    for (int f = 0; f < kFrames; ++f)
      for (int i = 0; i < kLinesPerFrame; ++i) {
        std::fputs(Line().c_str(), stdout);
        std::fflush(stdout);
      }
}
BENCHMARK(BM_StartLinesWrittenEachAlone)->Unit(benchmark::kMicrosecond);

// Gathered, and written once at each frame's end.
void BM_StartLinesWrittenOncePerFrame(benchmark::State& state) {
  PipedStdout piped;
  for (auto _ : state)
    for (int f = 0; f < kFrames; ++f) {
      for (int i = 0; i < kLinesPerFrame; ++i) tolvane_app::StdoutLog::Add({Line()});
      tolvane_app::StdoutLog::Flush();
    }
}
BENCHMARK(BM_StartLinesWrittenOncePerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
