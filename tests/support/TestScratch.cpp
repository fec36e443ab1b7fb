// CTest runs each test of a binary as its own process, several at once; they
// would share the binary's scratch folder. Give every process a folder of its
// own under it before any test reads TOLVANE_TEST_TMP, and remove it at exit.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct Scratch {
  std::filesystem::path dir;
  pid_t owner = ::getpid();  // a forked child must not remove its parent's folder
  Scratch() {
    const char* base = std::getenv("TOLVANE_TEST_TMP");
    if (!base || !*base) return;
    dir = std::filesystem::path(base) / ("p" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    ::setenv("TOLVANE_TEST_TMP", dir.c_str(), 1);
  }
  ~Scratch() {
    if (dir.empty() || std::getenv("TOLVANE_KEEP_TMP") || ::getpid() != owner) return;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Scratch g_scratch;

}  // namespace
