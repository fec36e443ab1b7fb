/*
 * Reads the two language values from JSON and copies them to the validated fields only when both
 * pass their range checks.
 */
#include "framework/settings/ProjectSetting.h"

#include <cstdint>

#include "framework/logging/UtilLog.h"

namespace GameFramework {

bool ProjectSetting::VerifyLangValue() {
  // The unsigned cast turns a negative value into a huge one, so this single comparison accepts
  // exactly 0 to 14.
  if (static_cast<uint32_t>(defaultLang) > 14u) {
    UtilLog::Log("DefaultLang格式错误");
    return false;
  }
  // Adding 1 unsigned wraps -1 to 0, which passes; the accepted values are therefore -1 and 1 to
  // 32766. 32767 gives 32768 and is refused, as is -2.
  if (langLibrary == 0 || static_cast<uint32_t>(langLibrary) + 1u >= 32768u) {
    UtilLog::Log("LangLibrary格式错误" + std::to_string(langLibrary));
    return false;
  }
  DefaultLang = defaultLang;
  LangLibrary = langLibrary;
  return true;
}

void from_json(const nlohmann::json& j, ProjectSetting& p) {
  // An absent key or a non-integer is skipped without an error and the field keeps its value; a
  // langLibrary left at 0 is then refused by VerifyLangValue().
  if (j.contains("langLibrary") && j["langLibrary"].is_number_integer()) p.langLibrary = j["langLibrary"].get<int>();
  if (j.contains("defaultLang") && j["defaultLang"].is_number_integer()) p.defaultLang = j["defaultLang"].get<int>();
}

}  // namespace GameFramework
