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
  using TableReader = std::function<std::optional<std::string>(const std::string& table)>;
  TableReader readTable;
  // Whether the tables behind `readTable` can be read yet; unset means always. While it
  // answers false a lookup goes on without the table and the next one tries again.
  std::function<bool()> tablesReady;

  // What game start-up calls once it can read the configuration tables.
  static void UseTables(TableReader reader, std::function<bool()> ready = {});

  static LangServices& Instance();
  static void Reset();
};

}  // namespace GameFramework
