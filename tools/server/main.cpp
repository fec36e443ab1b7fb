// tolvane_server: the loopback stand-in of the game server, the picture host
// and the patch host (see README.md).

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <iostream>
#include <string>
#include <thread>

#include "tools/server/GameServer.h"

namespace {

const char* kUsage =
    "usage: tolvane_server --content DIR --db FILE [--pictures DIR] [--port N] [--faults FILE] [--host ADDR]\n"
    "                      [--verbose]\n"
    "  --port 0 (the default) takes a free port; the base URL is printed on stdout.\n";

}  // namespace

int main(int argc, char** argv) {
  tolvane_server::ServerOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string port;
    bool ok = true;
    if (a == "--content")
      ok = value(o.content);
    else if (a == "--pictures")
      ok = value(o.pictures);
    else if (a == "--db")
      ok = value(o.database);
    else if (a == "--faults")
      ok = value(o.faults);
    else if (a == "--host")
      ok = value(o.host);
    else if (a == "--verbose")
      o.verbose = true;
    else if (a == "--port") {
      ok = value(port);
      try {
        o.port = ok ? std::stoi(port) : 0;
      } catch (...) {
        ok = false;
      }
      ok = ok && o.port >= 0 && o.port < 65536;
    } else if (a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr, "tolvane_server: bad argument %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  if (o.database.empty()) {
    std::fprintf(stderr, "tolvane_server: --db is required\n%s", kUsage);
    return 2;
  }

  // Signals are taken by one watcher thread, which stops the server.
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  signal(SIGPIPE, SIG_IGN);

  try {
    tolvane_server::GameServer server(o);
    const int port = server.Bind();
    if (port < 0) {
      std::fprintf(stderr, "tolvane_server: cannot bind %s:%d\n", o.host.c_str(), o.port);
      return 1;
    }
    std::promise<void> ran;
    auto finished = ran.get_future();
    std::thread watcher([&server, set, &finished] {
      int sig = 0;
      sigwait(&set, &sig);
      if (sig == 0) return;
      server.Stop();
      // Workers idle on kept-alive connections or hung routes would hold the
      // stop for seconds; every record is committed, so leave at once.
      if (finished.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) std::_Exit(0);
    });
    std::printf("listening on http://%s:%d\n", o.host.c_str(), port);
    std::fflush(stdout);
    server.Run();
    ran.set_value();
    // Run can also end by itself (a failed accept); wake the watcher then.
    pthread_kill(watcher.native_handle(), SIGTERM);
    watcher.join();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tolvane_server: %s\n", e.what());
    return 1;
  }
  return 0;
}
