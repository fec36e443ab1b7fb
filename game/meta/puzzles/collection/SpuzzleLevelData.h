#pragma once
// The collection's saved record and its data manager. The record is read at
// start whatever home is in use, but only written while the ball home is.

#include <functional>
#include <string>
#include <vector>

#include "game/level/modes/ModeJson.h"
#include "game/level/modes/ModeRecordManager.h"

namespace Tolvane {

struct SpuzzleLevelData {
  bool haveComGuide = false;
  std::vector<std::string> getSpuzzleRecord;
  std::vector<std::string> curUnlockSpuzzleRecord;
  std::vector<std::string> cirParamRecords;
  int curReportMaxLevelInex = 1;
};
TOLVANE_MODE_RECORD_JSON(SpuzzleLevelData, haveComGuide, getSpuzzleRecord, curUnlockSpuzzleRecord, cirParamRecords,
                         curReportMaxLevelInex)

class SpuzzleLevelManager : public ModeRecordManager<SpuzzleLevelData> {
 public:
  // Every save first has the control write its chapters back into the lines.
  void OnSave() override {
    if (!data || (!FreshRecordAsked() && !SaveAllowed())) return;
    if (writeLines) writeLines(*data);
    ModeRecordManager::OnSave();
  }
  std::function<void(SpuzzleLevelData&)> writeLines;

 protected:
  std::string RecordName() const override { return "SpuzzleLevelData"; }
  bool InRange(const SpuzzleLevelData& d) const override { return d.curReportMaxLevelInex >= 1; }
  bool SaveAllowed() const override;
};

void RegisterSpuzzleLevelManager();

}  // namespace Tolvane
