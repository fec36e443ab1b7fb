#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/board/core/PushDir.h"

namespace Tolvane {

class LevelDataRecoder;

// How a tube string is read.
struct TubeReadOptions {
  // An endless mode is active and the prop guide is not loading its board.
  bool endless = false;
  // Parts are colour "_" mask; ids are taken as they are (resumed and endless-time boards).
  bool extended = false;
  // Colour shift of the plain form; identity when empty.
  std::function<int(int)> colorMix;
};

// One tube of the loaded level.
struct CupItemData {
  int index = 0;
  std::string waterDates;
  std::vector<int> waterInfo;
  std::vector<int> maskInfo;
  bool hasMaskInfo = false;
  int waterNum = 4;
  int lineIndex = 0;
  float parentRectY = 0.0f;
  float initPosX = 0.0f;
  float initPosY = 0.0f;
  PushDir curReceiveDir = PushDir::None;
  PushDir curPushDir = PushDir::None;
  int operateWaterNum = 0;
  bool isCom = false;
  bool isFillCom = false;
  bool isNeedInitShowEff = false;

  // Fills waterInfo (and maskInfo) from waterDates and the tube's list in the record.
  void InitWaterInfo(LevelDataRecoder& recoder, const TubeReadOptions& options);
};

}  // namespace Tolvane
