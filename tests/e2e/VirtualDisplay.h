#pragma once
// A virtual X display (Xvfb) for the window tests, and what a person does to a
// window on it: keys through the XTest extension, the close button through the
// window manager's close request.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace e2e {

// Xvfb from the PATH, or empty.
inline std::string FindXvfb() {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "/usr/bin:/bin";
  size_t at = 0;
  while (at <= p.size()) {
    size_t end = p.find(':', at);
    if (end == std::string::npos) end = p.size();
    std::filesystem::path exe = std::filesystem::path(p.substr(at, end - at)) / "Xvfb";
    if (::access(exe.c_str(), X_OK) == 0) return exe.string();
    at = end + 1;
  }
  return {};
}

class VirtualDisplay {
 public:
  // Starts Xvfb on a free display number; Ok() tells whether it came up.
  explicit VirtualDisplay(const std::string& xvfb, const std::string& screen = "800x1400x24") {
    for (int n = 90 + static_cast<int>(::getpid() % 50); n < 200 && pid_ <= 0; ++n) {
      const std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
      const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
      if (std::filesystem::exists(sock) || std::filesystem::exists(lock)) continue;
      name_ = ":" + std::to_string(n);
      pid_ = ::fork();
      if (pid_ == 0) {
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) ::_exit(127);
        ::execl(xvfb.c_str(), xvfb.c_str(), name_.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
      }
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!std::filesystem::exists(sock) && std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
          pid_ = -1;  // that number was taken after all: try the next
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      ok_ = pid_ > 0 && std::filesystem::exists(sock);
    }
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Ok() const { return ok_; }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  pid_t pid_ = -1;
  bool ok_ = false;
};

// A person at the display: finds the game's window by its title and acts on it.
// Each returns false when the display or the window is not there.
bool PressKeyInWindow(const std::string& display, const std::string& title, const char* keysym);
bool CloseWindow(const std::string& display, const std::string& title);
bool WindowShown(const std::string& display, const std::string& title);

}  // namespace e2e
