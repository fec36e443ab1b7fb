#pragma once
// The feature parameters read once at start-up and handed to their readers:
// the level-table variant to the configuration manager, the pour speed by
// level to the process control (and through it the board), and the hosted-
// game and New-Year records kept here for the controls that read them.

#include <memory>

#include "game/ads/online/FeatureOnlineConfigs.h"

namespace Tolvane {

class FeatureParameters {
 public:
  // Hooks the configuration manager's post-load step and the process
  // control's pour-speed check.
  static void Install();
  // Builds the records in start-up order (1012, 1010, 1006, 1008, 1007,
  // 1009) and returns the level-table variant; 0 when unset or malformed.
  static int ReadAtPostLoad();
  // The New-Year period (1011), read when its control starts.
  static const DragonActivityTimeData& DragonActivity();
  // Recomputes the pour speed for the highest level and hands it on.
  static void CheckCurFixPushSp();

  static const QyxFixPushSpeedConfigData* fixPushSpeed();
  static const QyxLevelListControlData* levelList();
  static const QyxEnterH5SwiftControlData* h5Swift();
  static const QyxEnterH5GameURLData* h5GameUrl();
  static const QyxEnterH5GameNameData* h5GameName();
  static const QyxEnterH5GameCenterURLData* h5GameCenterUrl();
};

}  // namespace Tolvane
