// deps: resources
// The bundle list reader must never crash on any text: it either reads a
// manifest or throws std::runtime_error.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "resources/PatchManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    GameFramework::PatchManifest m(text);
    for (const auto& [name, e] : m.DicPatchInfo()) {
      if (!GameFramework::PatchManifest::IsSafeStoredName(e.ObfuscatorName)) __builtin_trap();
      (void)m.CheckVer(e);
    }
  } catch (const std::runtime_error&) {
  }
  return 0;
}
