#pragma once
// The player's saved standing in the level rank list ("RankManager.txt").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tolvane {

struct RankData {
  int playerCurRank = 0;              // 1 is the best; 0 reads as not set
  std::string curPlayerScore;         // digits of hundredths
  std::int64_t getDayLimitTimeSpam_Max = 0;
  std::int64_t getDayLimitTimeSpam_Min = 0;
  std::string playerName;
  bool isHaveChangeName = false;
  std::vector<std::string> staticRankAIName;        // "name;head;frame"
  std::vector<std::string> staticArchieRankAIName;
  std::int64_t refreshRankDataTime = 0;
  std::int64_t refreshRankDataTime_Archi = 0;

  static std::optional<RankData> FromJson(const std::string& text);
  std::string ToJson() const;
};

// One static competitor of a rank list.
struct StaticRankData {
  std::string name;
  std::string headImgName;
  std::string headFrameImgName;
};

// The static competitors kept as "name;head;frame" strings in the record.
class StaticRankInfoParser {
 public:
  explicit StaticRankInfoParser(std::vector<std::string>* stored) : dataStr_(stored) {}
  // Missing fields read as empty; an entry without a name is dropped.
  void ReadDataInfos();
  void SaveDataInfos();
  std::vector<StaticRankData> dataList;

 private:
  std::vector<std::string>* dataStr_;
};

}  // namespace Tolvane
