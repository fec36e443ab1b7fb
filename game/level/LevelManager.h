#pragma once
// Owner of the saved LevelData record: loads it (upgrading the older record
// and filling a first start's defaults) and saves it with the live restart
// counts. An unreadable file is kept aside as a copy before it is first
// written over; the fresh record is saved from then on.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/data/DataManagerBase.h"
#include "game/foundation/data/LegacyRecords.h"
#include "game/level/LevelData.h"

namespace Tolvane {

// Restarts per normal level index, in the order the levels were first counted.
using RestartTable = std::vector<std::pair<int, int>>;

class LevelManager : public GameFramework::DataManagerBase {
 public:
  void OnInit() override;
  void OnSave() override;
  void OnRelease() override {}
  void UpdateDataCallBack(const std::string& text) override;

  // Written into restartNumRecod at every save; null while skipping is off.
  const RestartTable* restartSource = nullptr;

  std::optional<LevelData> levelData;
  std::optional<LevelSaveData> levelSaveData;
  // False only while saving is held back; a damaged file no longer holds it
  // back (its copy is kept instead).
  bool canSave = true;

  // Reads "level_count" strings (a part that is not a number reads 0).
  static RestartTable ParseRestartCounts(const std::vector<std::string>& texts);
  static std::vector<std::string> FormatRestartCounts(const RestartTable& table);
};

}  // namespace Tolvane
