#pragma once
// The player's saved titles ("TitleManager.txt"): the counters titles are
// earned by, the worn title, the cleared red points and the earn dates.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/services/ActivityRecords.h"

namespace Tolvane {

struct TitleData {
  int curUseTitleID = 0;
  int changeNameCount = 0;
  int getCoinNum = 0;
  int signDayNum = 0;
  int videoPlayNum = 0;
  std::vector<int> noNeedShowRedPointTitleIDs;
  std::vector<int> comLevelNoItem;
  std::vector<std::string> getTitleDateRecord;  // "id_year_month_day"

  static std::optional<TitleData> FromJson(const std::string& text);
  std::string ToJson() const;
};

// The earn dates over the record's own string list.
class GetTitleDataParser {
 public:
  explicit GetTitleDataParser(std::vector<std::string>* stored) : dataStr_(stored) {}
  // Missing parts read as 0, an id of 0 is skipped, a later string for an id wins.
  void ReadDataInfos();
  void SaveDataInfos();
  std::map<int, DataInfo> dataDir;

 private:
  std::vector<std::string>* dataStr_;
};

}  // namespace Tolvane
