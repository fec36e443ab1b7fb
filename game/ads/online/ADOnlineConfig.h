#pragma once
// The two ad pacing parameters: the general interstitial parameter (settle
// and restart interstitials, rating and banner levels, the settle thinning
// schedule) and the interval of the interstitial by time.

#include "game/ads/online/OnLineConfigBase.h"

namespace Tolvane {

class ADOnlineConfigData : public OnLineConfigDataBase {
 public:
  bool isOpenRestartInsertAD = false;
  int evaluateShowLevel = 0;
  int bannerShowLevel = 0;
  int insertADShowLevel = 0;
  int startShowInsertGap3 = 0;
  int startShowInsertGap2 = 0;
  std::optional<GapStack> showInsertGaps;
  int showInsertGap = 0;

  void UpdateShowInsertADGap();
};

class ADOnlineConfig : public OnLineConfigBase {
 public:
  using Data = ADOnlineConfigData;
  ADOnlineConfig();
  OnLineConfigDataBase* ReadConfig() override;
  std::unique_ptr<Data> configData;
};

class InsertADOnlineConfigData : public OnLineConfigDataBase {
 public:
  float showInsertT = 0;
};

class InsertADOnlineConfig : public OnLineConfigBase {
 public:
  using Data = InsertADOnlineConfigData;
  InsertADOnlineConfig();
  OnLineConfigDataBase* ReadConfig() override;
  std::unique_ptr<Data> configData;
};

}  // namespace Tolvane
