#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct Listeners {
  std::mutex lock;
  std::vector<std::pair<int, LogListener>> main, threaded;
  int nextId = 1;
  bool console = true;
};
Listeners& L() {
  static Listeners l;
  return l;
}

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
}  // namespace

void Debug::LogFormat(LogType type, const std::string& message) {
  std::vector<std::pair<int, LogListener>> main, threaded;
  bool console;
  {
    std::lock_guard g(L().lock);
    main = L().main;
    threaded = L().threaded;
    console = L().console;
  }
  if (console) std::fprintf(stderr, "%s%s\n", Prefix(type), message.c_str());
  static const std::string noStack;
  {
    // Threaded listeners see lines in the order they were logged.
    std::lock_guard g(L().lock);
    for (auto& [id, fn] : threaded) fn(message, noStack, type);
  }
  for (auto& [id, fn] : main) fn(message, noStack, type);
}

void Debug::Log(const std::string& m) { LogFormat(LogType::Log, m); }
void Debug::LogWarning(const std::string& m) { LogFormat(LogType::Warning, m); }
void Debug::LogError(const std::string& m) { LogFormat(LogType::Error, m); }
void Debug::LogException(const std::exception& e) { LogFormat(LogType::Exception, e.what()); }

int Debug::AddListener(LogListener listener) {
  std::lock_guard g(L().lock);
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
void Debug::Reset() {
  std::lock_guard g(L().lock);
  L().main.clear();
  L().threaded.clear();
  L().console = true;
}

}  // namespace engine
