#include "platform/DesktopLocale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// "zh_TW.UTF-8@x" -> language "zh", rest "tw.utf-8@x".
std::pair<std::string, std::string> Split(const std::string& locale) {
  const std::string l = Lower(locale);
  const auto cut = l.find_first_of("_-.@");
  if (cut == std::string::npos) return {l, ""};
  return {l.substr(0, cut), l.substr(cut + 1)};
}

bool TraditionalChinese(const std::string& rest) {
  for (const char* mark : {"tw", "hk", "mo", "hant"})
    if (rest.rfind(mark, 0) == 0) return true;
  return false;
}

}  // namespace

std::string DesktopLocale::MessagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (v && *v) return v;
  }
  return {};
}

int DesktopLocale::LanguageCode(const std::string& locale) {
  const auto [lang, rest] = Split(locale);
  if (lang == "en") return 0;
  if (lang == "zh") return TraditionalChinese(rest) ? 2 : 1;
  return kUnknownCode;
}

int DesktopLocale::SystemLanguage(const std::string& locale) { return LanguageCode(locale) == 1 ? 1 : 0; }

}  // namespace platform
