#pragma once
// Where the game's texts come from: the language module's text of a key in
// the current language, and the current language. Installed by the UI layer;
// until then texts are their keys and the language is the app default.

#include <functional>
#include <string>

#include "game/foundation/data/GlobalData.h"

namespace Tolvane {

struct LangSource {
  std::function<std::string(const std::string& key)> get;
  std::function<GameFramework::ELangType()> currentLang;

  static LangSource& Instance();
  static void ResetForTests();
  static std::string Get(const std::string& key);
  static GameFramework::ELangType CurrentLang();
};

}  // namespace Tolvane
