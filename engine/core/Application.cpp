/*
 * Holds process-wide application state behind static functions: data paths, frame settings, the
 * quit request, focus and pause. Paths are worked out by Resolve, on the first query or in
 * Configure, and kept until the next Configure. The Notify functions record the new state, call
 * the active behaviours and then the subscribers. Quit merely sets what quitRequested and exitCode
 * report; NotifyQuit is what tells the behaviours.
 */
#include "engine/core/Application.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"

namespace engine {

namespace {
struct State {
  ApplicationSettings settings;
  // Filled by Resolve and meaningful only while configured is true.
  std::string persistent, streaming, cache;
  bool configured = false;
  int targetFrameRate = -1;
  bool runInBackground = false;
  bool quitRequested = false;
  int exitCode = 0;
  bool focused = true;
  bool paused = false;
  bool quitSent = false;
  Multicast<bool> focus, pause;
  Multicast<> quitting;
};
// Built on the first call, so it can be used during static initialization elsewhere.
State& S() {
  static State s;
  return s;
}

std::string DefaultPersistent() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset. With only HOME=/home/u the result is
  // /home/u/.local/share/tolvane.
  if (xdg && *xdg) return std::string(xdg) + "/tolvane";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/tolvane";
  return (std::filesystem::temp_directory_path() / "tolvane").string();
}

std::string ExecutableDir() {
  std::error_code ec;
  // This Linux link names the running binary, so content is found whatever the working directory
  // is; that directory serves only when the link cannot be read.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec).string() : exe.parent_path().string();
}

void Resolve() {
  auto& s = S();
  if (s.configured) return;
  s.configured = true;
  s.persistent = s.settings.persistentDataPath.empty() ? DefaultPersistent() : s.settings.persistentDataPath;
  s.streaming = s.settings.streamingAssetsPath.empty() ? ExecutableDir() + "/content" : s.settings.streamingAssetsPath;
  // Must follow the persistent path, as the default lies below it: /data/p gives /data/p/cache.
  s.cache = s.settings.temporaryCachePath.empty() ? s.persistent + "/cache" : s.settings.temporaryCachePath;
  std::error_code ec;
  // The error code keeps a failure from throwing; the path is returned all the same. Only this
  // directory is created here.
  std::filesystem::create_directories(s.persistent, ec);
}
}  // namespace

void Application::Configure(const ApplicationSettings& settings) {
  S().settings = settings;
  // Clearing the flag makes Resolve run again; otherwise paths from an earlier query would stay.
  // Strings are assigned in place, so references handed out before now show the new paths.
  S().configured = false;
  Resolve();
}

const ApplicationSettings& Application::Settings() { return S().settings; }

const std::string& Application::persistentDataPath() {
  Resolve();
  return S().persistent;
}
const std::string& Application::streamingAssetsPath() {
  Resolve();
  return S().streaming;
}
const std::string& Application::temporaryCachePath() {
  Resolve();
  return S().cache;
}

RuntimePlatform Application::platform() {
  return S().settings.reportAndroid ? RuntimePlatform::Android : RuntimePlatform::LinuxPlayer;
}

std::string Application::platformName() {
  switch (platform()) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
    // Leaves the switch for the shared return below, which also covers a value outside the
    // enumerators.
    case RuntimePlatform::LinuxPlayer: break;
  }
  return "LinuxPlayer";
}

bool Application::isMobilePlatform() {
  auto p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::runInBackground() { return S().runInBackground; }
void Application::SetRunInBackground(bool on) { S().runInBackground = on; }

void Application::Quit(int exitCode) {
  S().quitRequested = true;
  // With repeated calls the last exit code wins.
  S().exitCode = exitCode;
}
bool Application::quitRequested() { return S().quitRequested; }
int Application::exitCode() { return S().exitCode; }

bool Application::isFocused() { return S().focused; }
bool Application::isPaused() { return S().paused; }

void Application::NotifyFocus(bool hasFocus) {
  // Stored before the callbacks so that a handler asking isFocused sees the new value; NotifyPause
  // does the same.
  S().focused = hasFocus;
  Lifecycle::ForEachActive([hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
  S().focus.Invoke(hasFocus);
}

void Application::NotifyPause(bool paused) {
  S().paused = paused;
  Lifecycle::ForEachActive([paused](Behaviour& b) { b.OnApplicationPause(paused); });
  S().pause.Invoke(paused);
}

void Application::NotifyQuit() {
  if (S().quitSent) return;
  // Set before the callbacks, so a handler that ends up here again returns at once and nobody is
  // told twice. Reset arms it again.
  S().quitSent = true;
  Lifecycle::ForEachActive([](Behaviour& b) { b.OnApplicationQuit(); });
  S().quitting.Invoke();
}

Multicast<bool>& Application::focusChanged() { return S().focus; }
Multicast<bool>& Application::pauseChanged() { return S().pause; }
Multicast<>& Application::quitting() { return S().quitting; }

// Settings and resolved paths survive, but all subscribers are removed and must register again.
void Application::Reset() {
  auto& s = S();
  s.targetFrameRate = -1;
  s.runInBackground = false;
  s.quitRequested = false;
  s.exitCode = 0;
  s.focused = true;
  s.paused = false;
  s.quitSent = false;
  s.focus.Clear();
  s.pause.Clear();
  s.quitting.Clear();
}

}  // namespace engine
