#pragma once
// Before a save that could not be read is written over, a copy of it is kept
// beside it: "<file>.damaged", then "<file>.damaged.1" ... A kept copy is
// never written over, and a few at most are kept: the oldest holds what the
// player had when things first went wrong.

#include <optional>
#include <string>

namespace GameFramework {

class DamagedCopy {
 public:
  static constexpr int kMaxCopies = 4;

  // The copy's path, or nullopt (logged) when the file is gone, every slot is
  // taken or the copy failed.
  static std::optional<std::string> Keep(const std::string& path);
};

}  // namespace GameFramework
