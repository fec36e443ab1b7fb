/*
 * Turns a language value into its member name or table column by indexing two parallel arrays
 * after a range check.
 */
#include "ui/lang/ELangType.h"

namespace GameFramework {
namespace {
// Positions follow the enum's numbers, so both arrays must keep the same order: 2 gives "EN" here
// and "en" in kColumns.
const char* const kNames[kLangCount] = {"ZH_CN", "ZH_TW", "EN", "JA", "KO", "RU", "SP", "Fr", "Po",
                                        "Ge",    "AR",    "It", "Ma", "Vi", "In", "Th", "PL", "Tr",
                                        "Sv",    "Ro",    "Nl", "Nb", "Fi", "Hu", "Cs"};
const char* const kColumns[kLangCount] = {"zh_cn", "zh_tw", "en", "ja", "ko", "ru", "sp", "fr", "po",
                                          "ge",    "ar",    "It", "Ma", "Vi", "In", "Th", "PL", "Tr",
                                          "Sv",    "Ro",    "Nl", "Nb", "Fi", "Hu", "Cs"};
}  // namespace

const char* LangName(ELangType t) {
  int v = static_cast<int>(t);
  return IsValidLang(v) ? kNames[v] : "";
}

const char* LangColumn(ELangType t) {
  int v = static_cast<int>(t);
  return IsValidLang(v) ? kColumns[v] : "";
}

}  // namespace GameFramework
