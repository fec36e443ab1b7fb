#pragma once
// What the language module asks of the layers around it: the phone's
// language codes (the SDK) and the text of a configuration table (the
// configuration bundle). Installed at start-up; until then the SDK answers 0
// (as while it is ignored) and no configuration bundle is available.

#include <functional>
#include <optional>
#include <string>

namespace GameFramework {

struct LangServices {
  std::function<int()> localeLanguageCode;  // AppInfoManager.GetLocaleLanguageCode
  std::function<int()> systemLanguage;      // AppInfoManager.GetSystemLanguage; 1 = simplified Chinese
  // The text of a configuration table by name; unset while the bundle is not loaded,
  // nullopt when the table is missing from it.
  std::function<std::optional<std::string>(const std::string& table)> readTable;

  static LangServices& Instance();
  static void Reset();
};

}  // namespace GameFramework
