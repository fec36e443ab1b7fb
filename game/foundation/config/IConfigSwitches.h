#pragma once
// What the configuration manager's post-processing asks of the feature
// switches, made through ConfigSwitchServices (the feature-switch control's
// own, or TableConfigSwitches over the shipped flow tables).

#include "game/foundation/config/BoardTables.h"
#include "game/foundation/config/SwitchTables.h"

namespace Tolvane {

class IConfigSwitches {
 public:
  virtual ~IConfigSwitches() = default;
  // Chooses the flow row; throws GameFramework::GameFrameworkException when
  // the channel row or the flow row is missing.
  virtual void InitChannelData() = 0;
  virtual ProcessDyConfig* CurProcessRow() = 0;
  virtual bool IsOpenPlayerInfo() = 0;
  virtual bool IsAddStickModelInL() = 0;
  virtual bool IsOpenWorldTraActivity() = 0;
  virtual bool IsOpenArchRank() = 0;
  virtual bool IsOpenArchieve() = 0;
  virtual int CurRankFlg() = 0;
  virtual int GetSkinRawIndex(int skinId) = 0;
  virtual int GetItemRawIndex(const ItemConfig* row) = 0;
};

}  // namespace Tolvane
