#include "app/StdoutLog.h"

#include <errno.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <mutex>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace tolvane_app {

namespace {

// Static storage only: a signal handler reads it, and it outlives every
// destructor that may still log.
constexpr std::size_t kCapacity = 32 * 1024;
std::mutex g_lock;  // appends and ordinary writes
char g_text[kCapacity];
std::atomic<std::size_t> g_used{0};     // bytes gathered
std::atomic<std::size_t> g_written{0};  // of them, already on stdout
// Set by the exit flush: destructors that log after it are written at once.
bool g_direct = false;

// Writes what it can of [p, p + n), telling wrote(bytes so far) after each
// part so that a crash part-way writes only the rest. Async-signal-safe.
template <class Wrote>
void WriteAll(const char* p, std::size_t n, Wrote wrote) {
  for (std::size_t at = 0; at < n;) {
    const ssize_t w = ::write(STDOUT_FILENO, p + at, n - at);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;  // stdout is gone: the lines have nowhere to go
    at += static_cast<std::size_t>(w);
    wrote(at);
  }
}

// Bytes [from, to) of the gathered text, g_written kept current.
void WriteGathered(std::size_t from, std::size_t to) {
  WriteAll(g_text + from, to - from, [from](std::size_t n) { g_written.store(from + n, std::memory_order_release); });
  g_written.store(to, std::memory_order_release);
}

// With g_lock held.
void FlushLocked() {
  WriteGathered(g_written.load(std::memory_order_relaxed), g_used.load(std::memory_order_relaxed));
  // In this order: a crash on another thread reads g_written first.
  g_used.store(0, std::memory_order_release);
  g_written.store(0, std::memory_order_release);
}

// For a process that is going down: takes no lock (its holder may be the very
// code that crashed), allocates nothing. A later call writes only newer lines.
void WriteGatheredNow() {
  const std::size_t from = g_written.load(std::memory_order_acquire);
  const std::size_t to = g_used.load(std::memory_order_acquire);
  if (from < to) WriteGathered(from, to);
}

void SetDefault(int sig) {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  ::sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
}

// The lines of a process going down; a stdout that nobody reads any more
// must not keep it alive (two seconds at most).
void WriteGatheredBeforeEnd() {
  SetDefault(SIGALRM);
  ::alarm(2);
  WriteGatheredNow();
  ::alarm(0);
}

std::terminate_handler g_terminateBefore = nullptr;

[[noreturn]] void OnTerminate() {
  WriteGatheredBeforeEnd();
  if (g_terminateBefore) g_terminateBefore();
  std::abort();
}

// The fatal signals first, then the ones that stop a run from outside.
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTERM, SIGINT, SIGHUP, SIGQUIT};
constexpr std::size_t kFatalCount = 5;
struct sigaction g_before[std::size(kSignals)];
// A stack overflow leaves no stack to run the handler on: it gets its own.
alignas(16) char g_signalStack[64 * 1024];
std::atomic<bool> g_dumping{false};  // a handler is writing the lines

void OnSignal(int sig, siginfo_t* info, void* context) {
  const int savedErrno = errno;
  // Two threads crashing at once: the second waits for the first's lines (a
  // second at most), then writes only what came after them.
  for (int i = 0; i < 1000 && g_dumping.exchange(true); ++i) {
    const timespec ms{0, 1000000};
    ::nanosleep(&ms, nullptr);
  }
  WriteGatheredBeforeEnd();
  g_dumping.store(false);
  std::size_t at = 0;
  while (at + 1 < std::size(kSignals) && kSignals[at] != sig) ++at;
  const struct sigaction& before = g_before[at];
  ::sigaction(sig, &before, nullptr);
  errno = savedErrno;
  // A handler that was there first (a crash reporter) goes on as it would have.
  if (before.sa_flags & SA_SIGINFO) {
    if (before.sa_sigaction) return before.sa_sigaction(sig, info, context);
  } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
    return before.sa_handler(sig);
  }
  // Otherwise the default action, delivered once this handler returns: the
  // exit status names the signal, and a crash keeps its core dump.
  SetDefault(sig);
  ::raise(sig);
}

const char* Prefix(engine::LogType type) {
  switch (type) {
    case engine::LogType::Warning: return "Warning: ";
    case engine::LogType::Error: return "Error: ";
    case engine::LogType::Assert: return "Assert: ";
    case engine::LogType::Exception: return "Exception: ";
    case engine::LogType::Log: break;
  }
  return "";
}

// One line each, with the frame it was written in; nothing from the wall
// clock, so headless runs can be compared line by line.
void PrintLine(const std::string& message, const std::string&, engine::LogType type) {
  char frame[16];
  const auto end = std::to_chars(frame, frame + sizeof frame, engine::Time::FrameCount()).ptr;
  // Up to the first NUL, as the C string the line always was.
  StdoutLog::Add({"[", std::string_view(frame, static_cast<std::size_t>(end - frame)), "] ", Prefix(type),
                  std::string_view(message.c_str()), "\n"});
}

struct sigaction SignalAction() {
  struct sigaction action {};
  action.sa_sigaction = OnSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  ::sigemptyset(&action.sa_mask);
  // A fatal signal inside the handler ends the process at once.
  for (int sig : kSignals) ::sigaddset(&action.sa_mask, sig);
  return action;
}

}  // namespace

void StdoutLog::InstallExitHooks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // A return from main and exit() from anywhere.
  std::atexit([] {
    std::lock_guard hold(g_lock);
    FlushLocked();
    g_direct = true;
  });
  g_terminateBefore = std::set_terminate(OnTerminate);
  stack_t current{};
  if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
    stack_t own{};
    own.ss_sp = g_signalStack;
    own.ss_size = sizeof g_signalStack;
    ::sigaltstack(&own, nullptr);
  }
  const struct sigaction action = SignalAction();
  for (std::size_t i = 0; i < kFatalCount; ++i) ::sigaction(kSignals[i], &action, &g_before[i]);
}

void StdoutLog::InstallStopHooks() {
  const struct sigaction action = SignalAction();
  for (std::size_t i = kFatalCount; i < std::size(kSignals); ++i) {
    struct sigaction current {};
    if (::sigaction(kSignals[i], nullptr, &current) != 0) continue;
    const bool untouched = !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL;
    if (untouched) ::sigaction(kSignals[i], &action, &g_before[i]);
  }
}

void StdoutLog::PrintEngineLog() {
  engine::Debug::AddListener(PrintLine);
  // After everything else the frame does, its drawing included.
  engine::FrameLoop::Instance().AddSystem(engine::FramePhase::Draw, [] { Flush(); }, INT_MAX);
}

void StdoutLog::Add(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view p : parts) size += p.size();
  std::lock_guard hold(g_lock);
  std::size_t used = g_used.load(std::memory_order_relaxed);
  if (used + size > kCapacity) {
    FlushLocked();
    used = 0;
  }
  if (size > kCapacity) {
    for (std::string_view p : parts) WriteAll(p.data(), p.size(), [](std::size_t) {});
    return;
  }
  char* out = g_text + used;
  for (std::string_view p : parts) {
    if (p.empty()) continue;
    std::memcpy(out, p.data(), p.size());
    out += p.size();
  }
  // Published whole: a crash before this line writes none of it.
  g_used.store(used + size, std::memory_order_release);
  if (g_direct) FlushLocked();
}

void StdoutLog::Flush() {
  std::lock_guard hold(g_lock);
  if (g_used.load(std::memory_order_relaxed) != 0) FlushLocked();
}

}  // namespace tolvane_app
