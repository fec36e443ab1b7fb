#pragma once
// The languages' names for the UI framework: member names and table columns.

#include <string>

#include "framework/lang/ELangType.h"

namespace GameFramework {

// Member name ("ZH_CN") and table column ("zh_cn") of a language; "" outside 0..24.
const char* LangName(ELangType t);
const char* LangColumn(ELangType t);

}  // namespace GameFramework
