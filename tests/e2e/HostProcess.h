#pragma once
// Small helpers for tests that run the host program as a process.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

inline std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// One shell word, whatever the text holds.
inline std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The host run headless (seed 1) to its end on dir/data, fed the input script
// of tests/e2e/input given (none when empty), with any more words; its log.
inline std::string RunHeadless(const std::filesystem::path& dir, int frames, const std::string& input,
                               const std::string& more = "") {
  const std::filesystem::path o = dir / "out.txt";
  std::string cmd = Quote(TOLVANE_EXE) + " --headless --seed 1 --frames " + std::to_string(frames) +
                    " --data-dir " + Quote((dir / "data").string());
  if (!input.empty()) cmd += " --input " + Quote(std::string(TOLVANE_SOURCE_DIR) + "/tests/e2e/input/" + input);
  if (!more.empty()) cmd += " " + more;
  cmd += " >" + Quote(o.string()) + " 2>&1 </dev/null";
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(o);
  return Slurp(o);
}

// Each line appears in the log, after the one before it.
inline void ExpectInOrder(const std::string& log, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const auto& l : lines) {
    size_t found = log.find(l, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << l << "\n" << log;
    at = found + l.size();
  }
}

// Every thread's stack of a running process, through gdb when it is installed:
// what a run that never ends was doing. Empty without gdb.
inline std::string StacksOf(pid_t pid, const std::filesystem::path& file) {
  const std::string cmd = "command -v gdb >/dev/null 2>&1 && timeout 120 gdb -p " + std::to_string(pid) +
                          " -batch -nx -ex 'thread apply all bt' >" + Quote(file.string()) + " 2>&1 </dev/null";
  if (std::system(cmd.c_str()) != 0) return {};
  return Slurp(file);
}

// The host started in the background, its stdout and stderr in files (one
// file when both name it), with more environment variables (NAME=value) than
// the test's own; ended with SIGKILL if still running when it goes out of scope.
class BackgroundHost {
 public:
  BackgroundHost(const std::vector<std::string>& args, const std::filesystem::path& out,
                 const std::filesystem::path& err, const std::vector<std::string>& env = {})
      : out_(out) {
    // Built before the fork: the child only swaps descriptors and starts the program.
    std::string exe = TOLVANE_EXE;
    std::vector<std::string> copy = args;
    std::vector<char*> argv{exe.data()};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envCopy = env;
    std::vector<char*> envp;
    for (auto& e : envCopy) envp.push_back(e.data());
    // A variable given here replaces the test's own of that name.
    for (char** e = environ; *e; ++e) {
      const std::string nameIs(*e, std::strcspn(*e, "=") + 1);  // "NAME="
      bool replaced = false;
      for (const auto& mine : envCopy) replaced |= mine.starts_with(nameIs);
      if (!replaced) envp.push_back(*e);
    }
    envp.push_back(nullptr);
    const bool oneFile = out == err;
    pid_ = ::fork();
    if (pid_ == 0) {
      if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen("/dev/null", "r", stdin)) ::_exit(127);
      if (oneFile ? ::dup2(STDOUT_FILENO, STDERR_FILENO) < 0 : !std::freopen(err.c_str(), "w", stderr)) ::_exit(127);
      ::execve(exe.c_str(), argv.data(), envp.data());
      ::_exit(127);
    }
  }
  ~BackgroundHost() {
    if (pid_ > 0 && !done_) Kill();
  }
  BackgroundHost(const BackgroundHost&) = delete;
  BackgroundHost& operator=(const BackgroundHost&) = delete;

  // True once stdout holds the text (polled, up to the time given).
  bool WaitForLine(const std::string& text, std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      if (Slurp(out_).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // As a crash or the system would end it: no chance to clean up.
  void Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    done_ = true;
  }
  // Stops the process where it stands (it keeps its files and locks) until
  // killed; for comparing what another process leaves of its files.
  void Pause() { ::kill(pid_, SIGSTOP); }
  pid_t Pid() const { return pid_; }
  // Waits for the process to end by itself; its wait status, or -1 when it
  // still runs after the time given (it is then killed, its threads' stacks
  // first kept in `stacks` when asked for).
  int WaitExit(std::chrono::milliseconds limit, std::string* stacks = nullptr) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        done_ = true;
        return status;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (stacks) *stacks = StacksOf(pid_, out_.string() + ".stacks");
    Kill();
    return -1;
  }

 private:
  std::filesystem::path out_;
  pid_t pid_ = -1;
  bool done_ = false;
};

// The host run to its end with more environment variables (NAME=value), its
// stdout and stderr in logFile and then in `log`; its exit code. A run still
// going after the bound is a fault of its own: -1, with its threads' stacks at
// the end of the log before it was killed.
inline int RunHost(const std::vector<std::string>& env, const std::vector<std::string>& args,
                   const std::filesystem::path& logFile, std::chrono::seconds limit, std::string& log) {
  BackgroundHost host(args, logFile, logFile, env);
  std::string stacks;
  const int status = host.WaitExit(limit, &stacks);
  log = Slurp(logFile);
  if (status == -1) {
    log += "\n--- still running after " + std::to_string(limit.count()) + " s, its threads were at:\n" +
           (stacks.empty() ? std::string("(no gdb to show them)\n") : stacks);
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace e2e
