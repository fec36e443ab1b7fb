// deps: net
// Whole server replies go through the token mask before they are logged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/base/NetLogMask.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string once = GameFramework::NetLogMask::MaskText(text);
  // A masked text has nothing left to mask.
  if (GameFramework::NetLogMask::MaskText(once) != once) __builtin_trap();
  return 0;
}
