// deps: server_core
// The loopback server's fault settings and its path patterns.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/server/ServerFaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto faults = tolvane_server::ServerFaults::Parse(text, &error);
  for (const auto& f : faults) (void)tolvane_server::ServerFaults::Matches(f.path, "/SPuzzleImgs/1.png");
  // Half the input as a pattern, half as a path.
  (void)tolvane_server::ServerFaults::Matches(text.substr(0, size / 2), text.substr(size / 2));
  return 0;
}
