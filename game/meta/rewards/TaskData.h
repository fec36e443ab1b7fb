#pragma once
// The player's saved task progress ("TaskManager.txt").

#include <optional>
#include <string>
#include <vector>

namespace Tolvane {

struct TaskData {
  int archPointV = 0;
  int playerCurArchieveRank = 0;
  int comulGetCoin = 0;
  int getKeyTimes = 0;
  int getRaceFirstTimes = 0;
  int maxTopRank = 0;
  int signDay = 0;
  int comSpecialLvNum = 0;
  int videoPlayTimes = 0;
  std::vector<int> curGetTaskIds;  // every claimed task
  int achiBoxStartIndex = 0;
  int comStickNum = 0;
  int comTimeLmitLevelNum = 0;

  // nullopt when the text is no record; a missing field keeps its default.
  static std::optional<TaskData> FromJson(const std::string& text);
  std::string ToJson() const;
};

}  // namespace Tolvane
