#pragma once
// The saved records of the online chapter activity and of the limited-time
// daily activity, with their data managers (one save file each, named by the
// manager's class).

#include <string>
#include <vector>

#include "game/level/modes/ModeManagers.h"
#include "game/level/modes/ModeRecords.h"

namespace Tolvane {

struct OnlineALevelData : LimTimeALevelDataBase {
  StrList curlevelIndexs;
  bool haveFirstPopStartUI = false;
  bool haveShowGuide = false;
  StrList curComLevelIndexs;
  IntList curComLevelConfigIndexs;
  StrList getSpuzzleRecord;
  StrList cirParamRecord;
  std::string curActivityNameKey;
};
TOLVANE_MODE_RECORD_JSON(OnlineALevelData, TOLVANE_LIMTIME_BASE_KEYS, curlevelIndexs, haveFirstPopStartUI,
                         haveShowGuide, curComLevelIndexs, curComLevelConfigIndexs, getSpuzzleRecord, cirParamRecord,
                         curActivityNameKey)

class OnlineALevelManager : public LimTimeALevelMgerBase<OnlineALevelData> {
 public:
  // The control's codecs write their lines into the record before it is written.
  void OnSave() override;

 protected:
  void ResetActivityData(OnlineALevelData& d) const override;
  bool SaveAllowed() const override;
};

struct DairlyLevelData : LimTimeALevelDataBase {
  int curGiftLevelIndex = 1;
  IntList curLevelIds;
  int curCirTemp = 0;
};
TOLVANE_MODE_RECORD_JSON(DairlyLevelData, TOLVANE_LIMTIME_BASE_KEYS, curGiftLevelIndex, curLevelIds, curCirTemp)

class DairlyLevelManager : public LimTimeALevelMgerBase<DairlyLevelData> {
 protected:
  void ResetActivityData(DairlyLevelData& d) const override;
  void Repair(DairlyLevelData& d) const override;
  bool SaveAllowed() const override;
};

// Both managers with the data-manager pool.
void RegisterOnlineDataManagers();

}  // namespace Tolvane
