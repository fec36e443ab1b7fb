#pragma once
// The feature switches the board reads, chosen once per start by the feature
// control and handed to the board on the start-up road.

namespace Tolvane {

struct BoardFeatureSwitches {
  bool isOpenDragPush = false;
  bool isOpenErrorTipShiver = true;
  bool isAddBubbyEff = false;
  bool isOpenShinmingLevel = false;
  bool isNumBlindlessModel = true;
  bool isVideoStickModel = false;
  // Refused stick moves explain why (the fill and colour tips).
  bool stickModelOpenTip = false;
  bool isOpenWorldTraActivity = false;
  bool isDragonYearRunning = false;
  // 0 Origin, 1 OptimizeOrigin, 2 RandomSet, 3 SkinPageSet.
  int comEffSetRule = 0;
  float cupSpeeaRatioBase = 1.0f;
  bool fixPushSpeedOn = false;
  float curFixPushSp = 100.0f;
};

}  // namespace Tolvane
