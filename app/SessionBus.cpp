#include "app/SessionBus.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tolvane_app {

void NoSessionBusToAutolaunch() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return;
  // The bus library's next choice: the user's bus socket, when there is one.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    std::error_code ec;
    if (std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ec)) return;
  }
  ::setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus, 1);
}

}  // namespace tolvane_app
