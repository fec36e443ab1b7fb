#pragma once
// Lookups over the configuration tables: water colours, skins, tasks,
// titles, boosters, guides, stick resources, reward and rank-down draws,
// and the player-name checks of the rank lists.

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/SingleClass.h"

namespace Tolvane {

class ConfigHelper : public SingleClass<ConfigHelper> {
 public:
  int ColorToName(engine::Color colour) const;
  engine::Color NameToColor(int id) const;
  engine::Color NameToShinmingColor(int id) const;
  engine::Color NameToParColor(int id) const;

  const StickResConfig* GetStickResConfig(int id) const;
  const NewSkinConfig* GetNewSkinConfig(int id) const;
  const NewSkinConfig* GetNewSkinConfig(int kind, int id) const;
  const PlayerTitleConfig* GetPlayerTitleConfig(int group, int target) const;
  const TaskConfig* GetTaskConfig(int group, int target) const;
  const TaskTypeConfig* GetTaskTypeConfigByTaskID(int taskId) const;
  int GetTaskTypeByRankIndex(int index) const;
  const ItemConfig* GetItemConfigByItemType(int type) const;
  const GuideConfig* GetGuideConfig(int startType, int step, int param, int itemType) const;

  // count reward rows (each the datas of a drawn row); empty when the award
  // is unknown or no row can take part.
  std::vector<std::vector<int>> InitRandomReward(int awardId, bool isAd, int count);
  std::vector<std::vector<int>> InitRandomReward(const std::vector<int>& awardIds, bool isAd, int count);
  // Positions in rows of count weighted draws (with repetition).
  std::vector<int> GetRandomRewardData(const std::vector<ListArrayInt>& rows, int count);

  static int GetRandomRankDownNum(int rank);
  static std::string GetPlayerInfo();
  bool IsPlayerName(const std::string& entry) const;
  static int GetMagByMagName(const std::string& symbol);
  // The name column of a language number ("" for an unknown number).
  static const std::string& NameInLanguage(const AINameConfig& row, int lang);

 private:
  engine::Color ParseColour(const std::string& text, int id) const;
  std::vector<RandomData> rewardCandidates;
};

}  // namespace Tolvane
