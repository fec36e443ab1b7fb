#pragma once
// Where the game's texts come from: the UI layer's language module, through
// the framework's UI seam, and the language in use, kept in the global data
// by that module from start-up on.

#include <string>

#include "game/foundation/data/GlobalData.h"

namespace Tolvane {

struct LangSource {
  // The text of a key in the current language (the key itself while there is none).
  static std::string Get(const std::string& key);
  static GameFramework::ELangType CurrentLang() { return GameFramework::GlobalData::curLangType; }
};

}  // namespace Tolvane
