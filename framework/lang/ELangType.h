#pragma once
// The 25 languages. The value is also the column of the text and image
// tables and the bit of the language library (1 << value).

namespace GameFramework {

enum class ELangType {
  ZH_CN = 0, ZH_TW, EN, JA, KO, RU, SP, Fr, Po, Ge, AR, It, Ma, Vi, In, Th, PL, Tr, Sv, Ro, Nl, Nb, Fi, Hu, Cs
};

constexpr int kLangCount = 25;

// The library: one bit per shipped language.
using LocalELangLibrary = int;
constexpr LocalELangLibrary LangBit(ELangType t) { return 1 << static_cast<int>(t); }

inline bool IsValidLang(int v) { return v >= 0 && v < kLangCount; }

}  // namespace GameFramework
