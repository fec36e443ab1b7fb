// A window run with no session bus tells its bus library of one that cannot
// exist, so that the library never forks a helper to start one; a bus the
// desktop names is left alone.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/SessionBus.h"

namespace {

namespace fs = std::filesystem;

// The two variables as a case sets them, and as they were afterwards.
class SessionBus : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}) {
      const char* v = std::getenv(name);
      before_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    dir_ = fs::path(tmp ? tmp : "/tmp") / "session-bus";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    for (auto& [name, v] : before_)
      if (v) ::setenv(name.c_str(), v->c_str(), 1);
      else ::unsetenv(name.c_str());
  }
  static void Set(const char* name, const std::optional<std::string>& v) {
    if (v) ::setenv(name, v->c_str(), 1);
    else ::unsetenv(name);
  }
  static std::string Address() {
    const char* v = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return v ? v : "(unset)";
  }
  // A listening socket where the user's bus would be.
  fs::path BusSocket() {
    const fs::path path = dir_ / "bus";
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << path;
    return path;
  }
  ~SessionBus() override {
    if (fd_ >= 0) ::close(fd_);
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> before_;
  fs::path dir_;
  int fd_ = -1;
};

TEST_F(SessionBus, OnlyARunWithNoBusToReachIsToldOfNone) {
  BusSocket();
  fs::create_directories(dir_ / "no-bus");
  struct Case {
    const char* what;
    std::optional<std::string> address, runtime;
    std::string expected;
  } cases[] = {
      {"a desktop's bus", "unix:path=/run/user/1000/bus", std::nullopt, "unix:path=/run/user/1000/bus"},
      {"a bus and a runtime folder", "tcp:host=localhost,port=1", dir_.string(), "tcp:host=localhost,port=1"},
      {"the user's bus socket", std::nullopt, dir_.string(), "(unset)"},
      {"an empty address beside the socket", "", dir_.string(), ""},
      {"nothing at all", std::nullopt, std::nullopt, tolvane_app::kNoSessionBus},
      {"an empty address", "", std::nullopt, tolvane_app::kNoSessionBus},
      {"a runtime folder without a bus", std::nullopt, (dir_ / "no-bus").string(), tolvane_app::kNoSessionBus},
      {"an empty runtime folder name", std::nullopt, "", tolvane_app::kNoSessionBus},
  };
  for (const Case& c : cases) {
    Set("DBUS_SESSION_BUS_ADDRESS", c.address);
    Set("XDG_RUNTIME_DIR", c.runtime);
    tolvane_app::NoSessionBusToAutolaunch();
    EXPECT_EQ(Address(), c.expected) << c.what;
  }
}

}  // namespace
