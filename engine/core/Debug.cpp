/*
 * Sends each log line to the console and threaded listeners on the calling thread, and to main
 * listeners on the main thread only. Lines from other threads wait in a shared queue until the
 * main thread logs again or calls DeliverQueued. One mutex guards the lists and queue and is
 * released before listeners run; a second, recursive one orders console and threaded output.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct Pending {
  std::string message;
  LogType type;
};

struct Listeners {
  std::mutex lock;  // guards the lists and the queue
  std::vector<std::pair<int, LogListener>> main, threaded;
  int nextId = 1;
  bool console = true;
  // Lines logged on other threads wait here for the main thread.
  std::deque<Pending> queued;
  // Keeps threaded delivery in log order across threads; recursive so a
  // threaded listener may log itself.
  std::recursive_mutex delivery;
  // The first thread to reach L() counts as main until SetMainThread changes it.
  std::thread::id mainThread = std::this_thread::get_id();
};
Listeners& L() {
  static Listeners* l = new Listeners;  // usable until the very end of the program
  return *l;
}
// Static initialisation runs on the main thread: remember it.
const bool g_mainThreadKnown = (L(), true);

const char* Prefix(LogType t) {
  switch (t) {
    case LogType::Error: return "Error: ";
    case LogType::Assert: return "Assert: ";
    case LogType::Warning: return "Warning: ";
    case LogType::Exception: return "Exception: ";
    case LogType::Log: break;
  }
  return "";
}

// Calls a copy of the list with the lock released, because the mutex is not recursive and a
// listener may log, add or remove listeners. One removed during delivery can still receive the
// current line.
void DeliverMain(const std::string& message, LogType type) {
  std::vector<std::pair<int, LogListener>> main;
  {
    std::lock_guard g(L().lock);
    main = L().main;
  }
  static const std::string noStack;
  for (auto& [id, fn] : main) fn(message, noStack, type);
}
}  // namespace

void Debug::LogFormat(LogType type, const std::string& message) {
  (void)g_mainThreadKnown;
  // Copied under the lock for the same reason; the delivery mutex is taken only afterwards, so the
  // two are not held together here.
  std::vector<std::pair<int, LogListener>> threaded;
  bool console;
  const bool onMain = std::this_thread::get_id() == L().mainThread;
  {
    std::lock_guard g(L().lock);
    threaded = L().threaded;
    console = L().console;
  }
  static const std::string noStack;
  {
    std::lock_guard d(L().delivery);
    if (console) std::fprintf(stderr, "%s%s\n", Prefix(type), message.c_str());
    for (auto& [id, fn] : threaded) fn(message, noStack, type);
  }
  if (!onMain) {
    // Main-thread listeners only ever run on the main thread.
    std::lock_guard g(L().lock);
    L().queued.push_back({message, type});
    return;
  }
  // Lines already queued by other threads go out before this one, keeping main listeners closer to
  // log order.
  DeliverQueued();
  DeliverMain(message, type);
}

// Takes one line at a time and unlocks before delivering it. A listener that logs re-enters here
// and drains the remaining lines before its own; the outer loop then finds the queue empty and
// stops.
void Debug::DeliverQueued() {
  if (std::this_thread::get_id() != L().mainThread) return;
  for (;;) {
    Pending next;
    {
      std::lock_guard g(L().lock);
      if (L().queued.empty()) return;
      next = std::move(L().queued.front());
      L().queued.pop_front();
    }
    DeliverMain(next.message, next.type);
  }
}

void Debug::SetMainThread() {
  std::lock_guard g(L().lock);
  L().mainThread = std::this_thread::get_id();
}

void Debug::Log(const std::string& m) { LogFormat(LogType::Log, m); }
void Debug::LogWarning(const std::string& m) { LogFormat(LogType::Warning, m); }
void Debug::LogError(const std::string& m) { LogFormat(LogType::Error, m); }
void Debug::LogException(const std::exception& e) { LogFormat(LogType::Exception, e.what()); }

int Debug::AddListener(LogListener listener) {
  std::lock_guard g(L().lock);
  // Both listener lists draw from one counter, so an id is never shared between them and the wrong
  // remove call finds nothing.
  int id = L().nextId++;
  L().main.emplace_back(id, std::move(listener));
  return id;
}
void Debug::RemoveListener(int id) {
  std::lock_guard g(L().lock);
  std::erase_if(L().main, [id](auto& p) { return p.first == id; });
}
int Debug::AddThreadedListener(LogListener listener) {
  std::lock_guard g(L().lock);
  int id = L().nextId++;
  L().threaded.emplace_back(id, std::move(listener));
  return id;
}
void Debug::RemoveThreadedListener(int id) {
  std::lock_guard g(L().lock);
  std::erase_if(L().threaded, [id](auto& p) { return p.first == id; });
}
void Debug::SetConsoleEnabled(bool on) {
  std::lock_guard g(L().lock);
  L().console = on;
}
// Drops undelivered lines along with the listeners. The id counter runs on, so an id from before
// the reset cannot remove a listener added later; the main thread also stays as set.
void Debug::Reset() {
  std::lock_guard g(L().lock);
  L().main.clear();
  L().threaded.clear();
  L().queued.clear();
  L().console = true;
}

}  // namespace engine
