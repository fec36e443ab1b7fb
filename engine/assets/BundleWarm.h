#pragma once
// A bundle file read ahead at a loading point: a worker reads it, checks it,
// and parses its layouts and atlas sheets (ParsedJsonCache) before the screen
// that needs it opens; the later load takes the bytes read instead of reading
// again, as long as the file is still the one read (size, times, inode) and
// was at rest when read (not written in the last two seconds).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/BundleBytes.h"

namespace engine {

class BundleWarm {
 public:
  // Starts the read on a worker; what it read is kept from a later frame on.
  // A file that cannot be read or is damaged is left to its real load to report.
  static void Start(const std::string& path, std::uint64_t offset = 0);
  // The bytes read ahead for path at offset, if the file has not changed since
  // (each read ahead is taken once).
  static std::optional<BundleBytes> Take(const std::string& path, std::uint64_t offset);
  // Reads kept, not taken yet (tests).
  static std::size_t KeptCount();
  // Bytes past which older reads ahead are dropped.
  static constexpr std::size_t kBudgetBytes = 8u << 20;
};

}  // namespace engine
