#pragma once
// Key words mapped to the names things are stored under in the build (mainly
// the game's folder in the streaming assets). Read from the enciphered
// keyword file "buildpackege" in the streaming assets' platform folder.

#include <map>
#include <string>

#include "engine/routine/Routine.h"

namespace GameFramework {

class KeywordEncryption {
 public:
  // The mapped value, or the key itself.
  static std::string GetValue(const std::string& key);
  static engine::Routine LoadKeywords();
  // Lines "key|value" separated by "\n"; the first value of a key wins.
  static void ParseKeywords(const std::string& text);
  static std::string FileLocation();
  // Why the last load left the map as it was ("" after a good load): a start
  // that then misses its game folder names the keyword file, not the folder.
  static const std::string& LoadProblem();
};

}  // namespace GameFramework
