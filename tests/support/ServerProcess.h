#pragma once
// Starts the loopback server (tools/server) as a process of its own on a free
// port, waits until it listens, and stops it when the fixture goes. The child
// also ends when the test process dies (parent-death signal), so a crashed
// test leaves no server behind.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class ServerProcess {
 public:
  struct Options {
    std::string content;  // the folder served as CDN and patch host
    std::string database;
    std::string faults;  // written by SetFaults when empty: <database>.faults.json
    int port = 0;        // 0: a free one (a restart passes the port it had)
    std::string pictures;  // --pictures, when given
  };

  // The server program beside the build tree's tools.
  static std::string Program(const std::string& binaryDir) { return binaryDir + "/tools/server/tolvane_server"; }

  ServerProcess(std::string program, Options options) : program_(std::move(program)), options_(std::move(options)) {
    if (options_.faults.empty()) options_.faults = options_.database + ".faults.json";
  }
  ~ServerProcess() { Stop(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Starts and waits for the listening line; throws when the server does not come up.
  void Start(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> args = {program_,   "--content",     options_.content, "--db", options_.database,
                                     "--faults", options_.faults, "--port",         std::to_string(options_.port)};
    if (!options_.pictures.empty()) args.insert(args.end(), {"--pictures", options_.pictures});
    // One line per request on stderr, for debugging a test.
    if (std::getenv("TOLVANE_SERVER_VERBOSE")) args.push_back("--verbose");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != parent) _exit(1);
      dup2(out[1], STDOUT_FILENO);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    std::string line;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (line.find('\n') == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      pollfd p{out[0], POLLIN, 0};
      if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
      char buf[256];
      const ssize_t n = read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      line.append(buf, static_cast<std::size_t>(n));
    }
    close(out[0]);
    const auto at = line.rfind(':');
    if (line.rfind("listening on ", 0) != 0 || at == std::string::npos) {
      Stop();
      throw std::runtime_error("the server did not start: '" + line + "'");
    }
    port_ = std::stoi(line.substr(at + 1));
  }

  // Stops the server (SIGTERM, then SIGKILL after two seconds) and reaps it.
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    pid_ = -1;
  }

  // Replaces the faults in force (the server reads the file again when it changes).
  void SetFaults(const std::string& json) {
    const std::string temp = options_.faults + ".tmp";
    {
      std::ofstream f(temp, std::ios::binary | std::ios::trunc);
      f << json;
    }
    std::filesystem::rename(temp, options_.faults);
  }
  void ClearFaults() { SetFaults("{\"faults\": []}"); }

  int Port() const { return port_; }
  std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  bool Running() const { return pid_ > 0; }

 private:
  std::string program_;
  Options options_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace testsupport
