#pragma once
// The trophy calendar's saved record, its data manager, and the parsers of
// its two day lists: completed days ("2024/5/17") and drawn days
// ("2024/5/17_312_0": the day, the level drawn and the colour shift).

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/foundation/services/ActivityRecords.h"
#include "game/level/modes/ModeJson.h"
#include "game/foundation/util/StrDataParser.h"
#include "game/level/modes/ModeRecordManager.h"

namespace Tolvane {

struct LevelRData {
  int curRLevelIndex = 0;
  int cirParam = 0;
};

struct TropyLevelData {
  bool isAreadyUnlock = false;
  std::vector<int> curLevelDate;
  std::vector<int> startDate{0, 0, 0};
  std::vector<std::string> alreadyUnlockDataInfos;
  std::vector<std::string> alreadyComDataInfos;
  std::vector<int> curAlreadyComLevelIndexs;
  int curCirMixParam_Noraml = 0;
  int curCirMixParam_Fif = 0;
  int curCirMixParam_mul = 0;
  int lastSpecialLevelT = 0;
  bool havePopUnlockPopUI = false;
  bool haveComGuide = false;
};
TOLVANE_MODE_RECORD_JSON(TropyLevelData, isAreadyUnlock, curLevelDate, startDate, alreadyUnlockDataInfos,
                         alreadyComDataInfos, curAlreadyComLevelIndexs, curCirMixParam_Noraml, curCirMixParam_Fif,
                         curCirMixParam_mul, lastSpecialLevelT, havePopUnlockPopUI, haveComGuide)

inline bool operator<(const DataInfo& a, const DataInfo& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// The completed days, in the order they were won; a string that is not a
// real day, or repeats one, is dropped with a log line.
class AlreadyComDataInfo : public StrDataParser<int, DataInfo> {
 public:
  explicit AlreadyComDataInfo(std::vector<std::string> strings) : StrDataParser(std::move(strings)) {}
  void ReadDataInfos() override;
  void SaveDataInfos() override;
  const std::vector<std::string>& Strings() const { return dataStr; }
  const std::vector<DataInfo>& Days() const { return dataList; }
  bool Has(const DataInfo& d) const;
  void Add(const DataInfo& d);
  bool CheckeMonthCom(int year, int month) const;
};

// The drawn days; a string that is not a real day, or whose level `exists`
// says is missing, is dropped with a log line (that day is drawn anew).
class AlreadyUnlockDataInfo : public StrDataParser<DataInfo, LevelRData> {
 public:
  using Exists = std::function<bool(int levelId)>;
  AlreadyUnlockDataInfo(std::vector<std::string> strings, Exists exists)
      : StrDataParser(std::move(strings)), exists_(std::move(exists)) {}
  void ReadDataInfos() override;
  void SaveDataInfos() override;
  const std::vector<std::string>& Strings() const { return dataStr; }
  std::map<DataInfo, LevelRData>& Days() { return dataDir; }

 private:
  Exists exists_;
};

class TrophyLevelManager : public ModeRecordManager<TropyLevelData> {
 public:
  // Sets `date` to today; true when it did not hold today already.
  static bool UpdateTimeRecord(std::vector<int>& date);
  void UpdateDataCallBack(const std::string& text) override;

 protected:
  std::string RecordName() const override { return "TropyLevelData"; }
  TropyLevelData Fresh() const override;
  void Repair(TropyLevelData& d) const override;
  bool SaveAllowed() const override;
};

}  // namespace Tolvane
