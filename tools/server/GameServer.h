#pragma once
// The loopback stand-in of every remote end the game talks to: the game
// server's JSON routes (also under "/mini-data"), and every other GET served
// from the content folder (pictures, icons, the patch host's version file,
// bundle lists and bundles). Faults from the settings play on any route.

#include <atomic>
#include <memory>
#include <string>

#include "tools/server/GameStore.h"
#include "tools/server/ServerFaults.h"

namespace httplib {
class Server;
}

namespace tolvane_server {

struct ServerOptions {
  std::string content;   // folder served for every GET that is no game route
  // The pictures' folder: a GET no content file answers is answered by the
  // last two parts of its path ("SPuzzleImgs/1.png"), whatever comes before.
  std::string pictures;
  std::string database;  // SQLite file of the game server's records
  std::string faults;    // fault settings (optional)
  std::string host = "127.0.0.1";
  int port = 0;          // 0: a free port
  bool verbose = false;  // one line per request on stderr
  std::size_t maxBodyBytes = 16u << 20;
};

class GameServer {
 public:
  explicit GameServer(ServerOptions options);
  ~GameServer();

  // Binds the port; returns the port, or -1 when it cannot.
  int Bind();
  // Serves until Stop (from another thread or a signal watcher).
  void Run();
  void Stop();
  bool Stopping() const { return stopping_; }

 private:
  void Routes();
  // ms < 0: until the server stops; a file named in until ends it early once it exists.
  void Nap(int ms, const std::string& until = {}) const;

  ServerOptions options_;
  std::unique_ptr<httplib::Server> http_;
  GameStore store_;
  ServerFaults faults_;
  std::atomic<bool> stopping_{false};
};

}  // namespace tolvane_server
