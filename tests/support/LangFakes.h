#pragma once
// Fakes of the language module's seams: tables from a function and the
// phone's codes a test sets.

#include <functional>
#include <optional>
#include <string>

#include "ui/lang/LangAppInfoServices.h"
#include "ui/lang/LangTableServices.h"

namespace testsupport {

struct FakeLangTables : GameFramework::ILangTableServices {
  // Not readable while no reader is set, as before the road installs one.
  bool TablesReady() override { return ready && read != nullptr; }
  std::optional<std::string> ReadTable(const std::string& table) override {
    return read ? read(table) : std::nullopt;
  }
  std::function<std::optional<std::string>(const std::string&)> read;
  bool ready = true;
};

struct FakeLangAppInfo : GameFramework::ILangAppInfoServices {
  int GetLocaleLanguageCode() override { return localeCode; }
  int GetSystemLanguage() override { return systemLanguage; }
  int localeCode = 0;      // English
  int systemLanguage = 0;  // no simplified-Chinese region
};

}  // namespace testsupport
