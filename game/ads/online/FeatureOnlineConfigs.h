#pragma once
// The feature parameters: the hosted-game entry (guide, game link, game name,
// centre link), the level table variant, the New-Year period and the pour
// speed by level.

#include <array>

#include "game/ads/online/OnLineConfigBase.h"

namespace Tolvane {

class QyxEnterH5SwiftControlData : public OnLineConfigDataBase {
 public:
  int unlockLv = 0;
  bool isOpenTipGuide = false;
  int perTipGuideLv = 0;
};
class QyxEnterH5SwiftControl : public OnLineConfigBase {
 public:
  using Data = QyxEnterH5SwiftControlData;
  QyxEnterH5SwiftControl();
  OnLineConfigDataBase* ReadConfig() override;
  std::unique_ptr<Data> configData;
};

class QyxEnterH5GameURLData : public OnLineConfigDataBase {
 public:
  std::optional<std::string> h5GameUrl;
};
class QyxEnterH5GameNameData : public OnLineConfigDataBase {
 public:
  std::optional<std::string> h5GameName;
};
class QyxEnterH5GameCenterURLData : public OnLineConfigDataBase {
 public:
  std::optional<std::string> gameCenterUrl;
};

// The three one-text readers differ only in id, record and log lines.
template <class D, int Id>
class OnlineTextReader : public OnLineConfigBase {
 public:
  using Data = D;
  OnlineTextReader();
  OnLineConfigDataBase* ReadConfig() override;
  std::unique_ptr<Data> configData;
};
using QyxEnterH5GameURL = OnlineTextReader<QyxEnterH5GameURLData, 1007>;
using QyxEnterH5GameName = OnlineTextReader<QyxEnterH5GameNameData, 1008>;
using QyxEnterH5GameCenterURL = OnlineTextReader<QyxEnterH5GameCenterURLData, 1009>;

enum class OnLineConfigLevelType { LevelD1 = 1, LevelD2 = 2, LevelD3 = 3 };

class QyxLevelListControlData : public OnLineConfigDataBase {
 public:
  int levelTypeIndex = 0;
};
class QyxLevelListControl : public OnLineConfigBase {
 public:
  using Data = QyxLevelListControlData;
  QyxLevelListControl();
  OnLineConfigDataBase* ReadConfig() override;
  std::unique_ptr<Data> configData;
};

class DragonActivityTimeData : public OnLineConfigDataBase {
 public:
  std::optional<std::array<int, 3>> startData, endData;  // year, month, day
};
class DragonActivityTime : public OnLineConfigBase {
 public:
  using Data = DragonActivityTimeData;
  DragonActivityTime();
  // Test tools: the value text given, no fetch.
  explicit DragonActivityTime(const std::string& value);
  OnLineConfigDataBase* ReadConfig() override;
  std::unique_ptr<Data> configData;

 private:
  void Keep(const std::string& value);
};

class QyxFixPushSpeedConfigData : public OnLineConfigDataBase {
 public:
  int curFixPushSp = 0;
  std::vector<int> startUpdateLevels;
  std::vector<int> pushSpValues;
  void CheckCurFixPushSp();
};
class QyxFixPushSpeedConfig : public OnLineConfigBase {
 public:
  using Data = QyxFixPushSpeedConfigData;
  QyxFixPushSpeedConfig();
  OnLineConfigDataBase* ReadConfig() override;
  std::unique_ptr<Data> configData;
};

}  // namespace Tolvane
