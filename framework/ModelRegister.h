#pragma once
// Marks a save-data manager class for the data-manager pool of one game: the
// pool creates the managers whose GameName is the running game and copies
// AutoSyn into them.

#include <string>

namespace GameFramework {

struct ModelRegister {
  ModelRegister(std::string gameName, bool autoSyn) : GameName(std::move(gameName)), AutoSyn(autoSyn) {}
  std::string GameName;
  bool AutoSyn = false;
};

}  // namespace GameFramework
