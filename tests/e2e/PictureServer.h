#pragma once
// The loopback server as ./play.sh --online starts it: dir/content served as
// the content host, the pictures answered from the build's content/Cdn.

#include <filesystem>
#include <memory>

#include "tests/support/ServerProcess.h"

namespace e2e {

inline std::unique_ptr<testsupport::ServerProcess> StartPictureServer(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  auto server = std::make_unique<testsupport::ServerProcess>(
      testsupport::ServerProcess::Program(TOLVANE_BINARY_DIR),
      testsupport::ServerProcess::Options{(dir / "content").string(), (dir / "game.db").string(), {}, 0,
                                          (fs::path(TOLVANE_SOURCE_DIR) / "content/Cdn").string()});
  server->Start();
  return server;
}

}  // namespace e2e
