#pragma once
// The desktop's language as the phone's Java layer numbers it: the locale
// that messages follow (LC_ALL, then LC_MESSAGES, then LANG; the first one
// set wins, as the C library reads them).

#include <string>

namespace platform {

class DesktopLocale {
 public:
  // The locale name that messages follow; empty when none is set.
  static std::string MessagesLocale();
  // The phone's language code of a locale name: 0 English, 1 simplified and
  // 2 traditional Chinese; any other locale answers a code no language has.
  static int LanguageCode(const std::string& locale);
  // The phone's system language: 1 on a simplified-Chinese system, else 0.
  static int SystemLanguage(const std::string& locale);

  static constexpr int kUnknownCode = -1;
};

}  // namespace platform
