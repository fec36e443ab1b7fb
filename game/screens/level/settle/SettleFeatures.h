#pragma once
// What the settle screens ask of the picture puzzles (the activities, ranks,
// rewards and ads are asked through their owners' faces in
// game/foundation/services). Until a feature installs its own, the host
// installs the fresh player's answers below (nothing is unlocked).

#include <cstdint>
#include <string>
#include <vector>

#include "framework/services/Seam.h"

namespace Tolvane {

// OnlineALevelCtrl, SpuzzleLevelControl, DiamondSpuzzleControl, H5GaneEntryControl.
class ISettlePuzzleServices {
 public:
  virtual ~ISettlePuzzleServices() = default;
  virtual void H5CheckIsNeedPopUI() = 0;
  virtual void OnlineComOneLevel() = 0;
  virtual bool OnlineIsOpenModel() = 0;
  virtual bool OnlineIsUnlocked() = 0;
  virtual void OnlineUnlockDairlyModel() = 0;
  virtual void SpuzzleComOneLevel() = 0;
  virtual void CheckPuzzleUnlocks() = 0;  // SpuzzleLevelControl.CheckTolvaneUnlock, DiamondSpuzzleControl.CheckSpuzzleUnlock
};

class NoPuzzlesOpen : public ISettlePuzzleServices {
 public:
  void H5CheckIsNeedPopUI() override {}
  void OnlineComOneLevel() override {}
  bool OnlineIsOpenModel() override { return false; }
  bool OnlineIsUnlocked() override { return false; }
  void OnlineUnlockDairlyModel() override {}
  void SpuzzleComOneLevel() override {}
  void CheckPuzzleUnlocks() override {}
};

GameFramework::Seam<ISettlePuzzleServices>& SettlePuzzleServices();

}  // namespace Tolvane
