#pragma once
// What the level hub and the level screens ask of the triple pour-speed
// offer (ThreeRatioUIControl, installed by its owner with the rewards).

#include "framework/services/Seam.h"

namespace Tolvane {

class ILevelThreeRatioServices {
 public:
  virtual ~ILevelThreeRatioServices() = default;
  // Switched on and unlocked.
  virtual bool isUnlock() = 0;
  // A speed-up is applied.
  virtual bool isStart() = 0;
  // The factor in force, and the seconds left of a timed run.
  virtual int CurRatio() = 0;
  virtual int CurTimeCount() = 0;
  // The length of one timed run in seconds.
  virtual int timeCountStartT() = 0;
  virtual void OpenThreeRatio(int factor) = 0;
  virtual void StopThreeRatio() = 0;
  virtual void AddTimeCount(int seconds) = 0;
  // The play screen shows a level: unlock at the configured level.
  virtual void CheckUnlockThreeRatioModel() = 0;
};

GameFramework::Seam<ILevelThreeRatioServices>& LevelThreeRatioServices();

// No triple-speed offer yet (a road without the rewards): the offer stays
// locked and never starts, so the board keeps its base speed.
class NoThreeRatio : public ILevelThreeRatioServices {
 public:
  bool isUnlock() override { return false; }
  bool isStart() override { return false; }
  int CurRatio() override { return 1; }
  int CurTimeCount() override { return 0; }
  int timeCountStartT() override { return 0; }
  void OpenThreeRatio(int) override {}
  void StopThreeRatio() override {}
  void AddTimeCount(int) override {}
  void CheckUnlockThreeRatioModel() override {}
};

}  // namespace Tolvane
