#pragma once
// What the game needs of rewards, tasks and offers.

#include "framework/services/Seam.h"

namespace Tolvane {

class IRewardServices {
 public:
  virtual ~IRewardServices() = default;
  virtual void CheckOpenWheelEvDayRewardUI() = 0;  // WheelEvDayRewardControl
  virtual void CheckOpenEvDayRewardUI() = 0;       // EvDayRewardCtrl
  // GetTaskRewardUI with (itemType, param01, param02, isNeedFlyAnim).
  virtual void OpenTaskRewardUI(int itemType, int param01, int param02, bool isNeedFlyAnim) = 0;
};

GameFramework::Seam<IRewardServices>& RewardServices();

}  // namespace Tolvane
