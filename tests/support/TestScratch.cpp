// CTest runs each test of a binary as its own process, several at once; they
// would share the binary's scratch folder. Give every process a folder of its
// own under it before any test reads TOLVANE_TEST_TMP, and remove it at exit.
// The home folder of every test process is a folder in there too.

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
    const std::filesystem::path root = base && *base ? std::filesystem::path(base)
                                                     : std::filesystem::temp_directory_path() / "tolvane-tests";
    dir = root / ("p" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    ::setenv("TOLVANE_TEST_TMP", dir.c_str(), 1);
    // Nothing a test runs (nor the host it starts) may write under the real
    // home folder: saves and settings default to folders found from these.
    const std::filesystem::path home = dir / "home";
    std::filesystem::create_directories(home, ec);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (home / ".local/state").c_str(), 1);
  }
  ~Scratch() {
    if (dir.empty() || std::getenv("TOLVANE_KEEP_TMP") || ::getpid() != owner) return;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Scratch g_scratch;

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The font and SVG libraries that the content tools load keep caches for the
// life of the process; their "leaks" are not ours (tests/support/lsan.supp).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libpango-1.0.so\n"
         "leak:libpangocairo-1.0.so\nleak:libpangoft2-1.0.so\nleak:librsvg-2.so\nleak:libcairo.so\n";
}
#endif
