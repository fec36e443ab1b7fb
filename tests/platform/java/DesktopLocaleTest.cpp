// The phone's language code the desktop answers: English and the two
// Chinese scripts by the locale that messages follow, anything else a code
// no language has (the game then plays in its default language).

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/DesktopJavaLayer.h"
#include "platform/DesktopLocale.h"

namespace {

using platform::DesktopLocale;
using platform::JavaType;

// Sets the three locale variables for one case and puts them back after.
class LocaleEnv {
 public:
  LocaleEnv(const char* all, const char* messages, const char* lang) {
    for (int i = 0; i < 3; ++i) {
      const char* v = std::getenv(kNames[i]);
      saved_[i] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    Set(0, all);
    Set(1, messages);
    Set(2, lang);
  }
  ~LocaleEnv() {
    for (int i = 0; i < 3; ++i) Set(i, saved_[i] ? saved_[i]->c_str() : nullptr);
  }

 private:
  static void Set(int i, const char* v) {
    if (v)
      setenv(kNames[i], v, 1);
    else
      unsetenv(kNames[i]);
  }
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> saved_[3];
};

TEST(DesktopLocale, LocaleNamesGiveThePhonesLanguageCodes) {
  struct Case {
    const char* locale;
    int code, system;
  } cases[] = {
      {"en_US.UTF-8", 0, 0}, {"en_GB", 0, 0},     {"en", 0, 0},          {"EN_us.utf8", 0, 0},
      {"zh_CN.UTF-8", 1, 1}, {"zh_SG.GB2312", 1, 1}, {"zh", 1, 1},       {"zh_TW.UTF-8", 2, 0},
      {"zh_HK.Big5", 2, 0},  {"zh-Hant", 2, 0},   {"fr_FR.UTF-8", -1, 0}, {"C.UTF-8", -1, 0},
      {"POSIX", -1, 0},      {"", -1, 0},         {"english", -1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DesktopLocale::LanguageCode(c.locale), c.code) << c.locale;
    EXPECT_EQ(DesktopLocale::SystemLanguage(c.locale), c.system) << c.locale;
  }
}

TEST(DesktopLocale, TheFirstLocaleVariableSetWins) {
  struct Case {
    const char *all, *messages, *lang;
    const char* expected;
  } cases[] = {
      {"zh_CN.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "zh_CN.UTF-8"},
      {"", "en_US.UTF-8", "zh_CN.UTF-8", "en_US.UTF-8"},  // an empty variable counts as unset
      {nullptr, nullptr, "en_US.UTF-8", "en_US.UTF-8"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    LocaleEnv env(c.all, c.messages, c.lang);
    EXPECT_EQ(DesktopLocale::MessagesLocale(), c.expected);
  }
}

TEST(DesktopLocale, TheShippedSettingsAnswerTheDesktopsLanguage) {
  platform::DesktopJavaLayer layer;
  ASSERT_TRUE(layer.LoadFile(platform::DesktopJavaLayer::DefaultPath(TOLVANE_SOURCE_DIR "/content")));
  const std::string helper = "com.common.game.GameActHelper";
  {
    LocaleEnv env(nullptr, nullptr, "en_US.UTF-8");
    EXPECT_EQ(layer.CallStatic(helper, "getLocaleLanguageCode", {}, JavaType::Int).AsInt(), 0);
    EXPECT_EQ(layer.CallStatic(helper, "getSystemLanguage", {}, JavaType::Int).AsInt(), 0);
  }
  {
    LocaleEnv env(nullptr, "zh_CN.UTF-8", "en_US.UTF-8");
    EXPECT_EQ(layer.CallStatic(helper, "getLocaleLanguageCode", {}, JavaType::Int).AsInt(), 1);
    EXPECT_EQ(layer.CallStatic(helper, "getSystemLanguage", {}, JavaType::Int).AsInt(), 1);
  }
  {
    LocaleEnv env("de_DE.UTF-8", nullptr, nullptr);
    EXPECT_EQ(layer.CallStatic(helper, "getLocaleLanguageCode", {}, JavaType::Int).AsInt(), -1);
  }
}

}  // namespace
