#pragma once
// Loads and saves the SDK cache files in the user-data folder:
// "<mini-game name>CashData.txt" per game and "GlobalCashData.txt" per device,
// plain JSON. A damaged file is logged (one warning, without its bytes), the
// record in memory stays, and a copy of the file is kept before it is saved over.

#include <string>

#include "sdk/core/cache/CashData.h"

namespace ZanthSDK {

class CashDataUtility {
 public:
  static constexpr const char* CashDataEnd = "CashData.txt";
  static constexpr const char* GlobalCashDataName = "GlobalCashData.txt";

  static void LoadCashData();
  static void SaveCashData();
  static void SaveGlobalCashData();
  static CashData& SDKCashData();
  static GlobalCashData& SDKGlobalCashData();

  // The per-game file; empty while the game name is not a plain name.
  static std::string CashDataPath();
  static std::string GlobalCashDataPath();
};

}  // namespace ZanthSDK
