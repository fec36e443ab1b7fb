#pragma once
// The framework's own texts: a built-in table of short texts in five
// languages and the keyed table "Config/GFLanguageConfig" of the built-in
// resources. Both follow LangModule::LangTypeStatic, so they work without a
// language module.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ui/lang/ELangType.h"

namespace GameFramework {

enum class GameFrameWorkLangKey {
  VideoNoReady = 0, AntiAddictionTips = 1, True = 4, Fasle = 5, Evaluate_Title = 9, Evaluate_unLike = 10,
  Evaluate_wait = 11, Evaluate_GoEvaluate = 12, Login_Reconnect = 13, Login_GoLogin = 15, Login_LoginTimeOut = 16
};

struct GFLangKey {
  static constexpr const char* Sdk_UserProtocol = "Sdk_UserProtocol";
  static constexpr const char* Sdk_Policy = "Sdk_Policy";
  static constexpr const char* Sdk_And = "Sdk_And";
};

class GameFrameWorkLang {
 public:
  static std::string Get(GameFrameWorkLangKey key);
  static std::string Get(int key);
  static std::string Get(const std::string& key);
  static std::string Get(const std::string& key, ELangType lang);

  // Where the keyed table's text comes from (default: the built-in resources).
  static std::function<std::optional<std::string>()> tableSource;
  // Drops the loaded table (tests).
  static void Reset();

 private:
  using Row = std::map<std::string, std::string>;  // column name → text
  static std::map<std::string, Row>& Table();
};

}  // namespace GameFramework
