#pragma once
// A virtual X display (Xvfb) for the window tests, and what a person does to a
// window on it: keys through the XTest extension, the close button through the
// window manager's close request.

#include <errno.h>
#include <poll.h>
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
  // Xvfb picks the number itself and names it once it takes connections:
  // window tests started together never share a display, whatever numbers
  // their processes' ids or stale sockets suggest.
  explicit VirtualDisplay(const std::string& xvfb, const std::string& screen = "800x1400x24") {
    int fds[2];
    if (::pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) ::_exit(127);
      ::execl(xvfb.c_str(), xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
              "tcp", "-noreset", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    if (pid_ < 0) {
      ::close(fds[0]);
      return;
    }
    // The number and a newline; nothing when Xvfb ends first or stays silent.
    std::string number;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      pollfd in{fds[0], POLLIN, 0};
      if (left.count() <= 0) break;
      const int ready = ::poll(&in, 1, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) break;
      char c = 0;
      if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    ::close(fds[0]);
    ok_ = !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
    if (ok_) name_ = ":" + number;
  }
  // Asked to end, then made to after ten seconds: a server stuck on its way
  // out must not hold up the test.
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() >= until) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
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
