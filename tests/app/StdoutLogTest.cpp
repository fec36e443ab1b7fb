// The host program's stdout log, gathered a frame at a time, still reaches
// stdout however the process ends mid-frame; a fatal signal still ends it with
// that signal. Run through a small program linked with the same code.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Ending {
  std::string out;
  int status = -1;  // the wait status; -1 when it had to be killed
};

// The fixture run to its end (a minute at most), its stdout read as it comes;
// or, with stopAfter, a pipe nobody reads, and SIGTERM once that time is past.
Ending RunFixture(const std::vector<std::string>& args, std::chrono::milliseconds stopAfter = {}) {
  Ending e;
  std::vector<std::string> words = {STDOUT_LOG_FIXTURE};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return e;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDERR_FILENO);
    const rlimit noCore{0, 0};  // the crashes are on purpose
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  if (stopAfter.count() > 0) {
    std::this_thread::sleep_for(stopAfter);
    ::kill(pid, SIGTERM);
    while (std::chrono::steady_clock::now() < until && ::waitpid(pid, &e.status, WNOHANG) == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!WIFSIGNALED(e.status) && !WIFEXITED(e.status)) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      e.status = -1;
    }
    ::close(fds[0]);
    return e;
  }
  char buf[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd p{fds[0], POLLIN, 0};
    if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      ::close(fds[0]);
      e.out += "\n(hung: killed)";
      return e;
    }
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    e.out.append(buf, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  ::waitpid(pid, &e.status, 0);
  return e;
}

std::string Describe(int status) {
  if (status == -1) return "killed after a minute";
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "exit " + std::to_string(WEXITSTATUS(status));
}

TEST(StdoutLog, TheLinesOfTheFrameThatEndsTheProgramReachStdout) {
  struct Case {
    std::string how;
    int signal;    // 0: exits
    int exitCode;  // when it exits
    bool sanitizerOwns;  // a sanitized build reports this one itself
  };
  const std::vector<Case> cases = {
      {"segv", SIGSEGV, 0, true},     {"abort", SIGABRT, 0, false},   {"bus", SIGBUS, 0, true},
      {"fpe", SIGFPE, 0, true},       {"ill", SIGILL, 0, false},      {"overflow", SIGSEGV, 0, true},
      {"throw", SIGABRT, 0, false},   {"term", SIGTERM, 0, false},    {"exit", 0, 4, false},
      {"none", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const Ending e = RunFixture({c.how});
#ifdef TOLVANE_SANITIZED
    if (c.sanitizerOwns) {
      EXPECT_FALSE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == 0) << Describe(e.status);
      continue;
    }
#endif
    if (c.signal) {
      EXPECT_TRUE(WIFSIGNALED(e.status) && WTERMSIG(e.status) == c.signal) << Describe(e.status) << "\n" << e.out;
    } else {
      EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == c.exitCode) << Describe(e.status) << "\n" << e.out;
    }
    // Every line once, in order, the ending frame's last.
    std::string expected = "[0] before the first frame\n[1] frame 1\n[2] frame 2\n[3] frame 3\n";
    if (c.how == "none")
      expected += "[3] ending by none\n[4] frame 4\n[5] frame 5\n[5] after the last frame\n";
    else
      expected += "[3] ending by " + c.how + "\n";
    EXPECT_EQ(e.out, expected);
  }
}

TEST(StdoutLog, AStdoutNobodyReadsDoesNotKeepAStoppedRunAlive) {
  const auto started = std::chrono::steady_clock::now();
  const Ending e = RunFixture({"fill"}, std::chrono::milliseconds(300));
  EXPECT_TRUE(WIFSIGNALED(e.status)) << Describe(e.status);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

TEST(StdoutLog, LinesFromManyThreadsStayWholeAndInOrderThroughACrash) {
  for (const std::string mode : {"", "chained"}) {
    SCOPED_TRACE(mode.empty() ? "alone" : mode);
    const Ending e = RunFixture({"threads", mode});
    if (mode.empty()) {
      EXPECT_TRUE(WIFSIGNALED(e.status) && WTERMSIG(e.status) == SIGABRT) << Describe(e.status);
    } else {
      // A handler installed before ours still gets the signal, after the lines.
      EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == 9) << Describe(e.status);
      EXPECT_TRUE(e.out.ends_with("\nthe earlier handler ran\n"))
          << e.out.substr(e.out.size() - std::min<size_t>(e.out.size(), 200));
    }
    std::vector<int> next(4, 0);
    bool longSeen = false;
    size_t at = 0;
    while (at < e.out.size()) {
      const size_t nl = e.out.find('\n', at);
      ASSERT_NE(nl, std::string::npos) << "a line cut off at the end";
      const std::string line = e.out.substr(at, nl - at);
      at = nl + 1;
      if (line == "[3] long " + std::string(40000, 'x')) {
        EXPECT_FALSE(longSeen);
        longSeen = true;
        continue;
      }
      if (line.starts_with("thread ")) {
        const int t = line[7] - '0';
        ASSERT_TRUE(t >= 0 && t < 4) << line;
        ASSERT_EQ(line, "thread " + std::to_string(t) + " line " + std::to_string(next[t])) << "whole and in order";
        ++next[t];
        continue;
      }
      ASSERT_TRUE(line.starts_with("[") || line == "the earlier handler ran") << "a broken line: " << line.substr(0, 200);
    }
    EXPECT_TRUE(longSeen);
    EXPECT_EQ(next, std::vector<int>(4, 3000)) << "lines lost";
  }
}

}  // namespace
