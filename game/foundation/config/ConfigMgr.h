#pragma once
// Owner of every configuration table once loaded: 36 keyed tables, the two
// single records and the lookups derived right after loading.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "framework/random/RandomObject.h"
#include "game/foundation/config/BoardTables.h"
#include "game/foundation/config/ConfigAssetSource.h"
#include "game/foundation/config/ConfigTable.h"
#include "game/foundation/config/FeatureTables.h"
#include "game/foundation/config/IConfigSwitches.h"
#include "game/foundation/config/SettingConfig.h"
#include "game/foundation/config/SwitchTables.h"
#include "game/foundation/util/RandomData.h"

namespace Tolvane {

using GameFramework::ConfigTable;

class ConfigMgr {
 public:
  static ConfigMgr& Instance();
  // Drops the instance (game exit); the next Instance() is new and empty.
  static void Init();

  bool IsInitialize = false;

  void SetConfigABRes(std::unique_ptr<GameFramework::IConfigAssetSource> bundle);
  // Parses the keyed tables on a worker, from the texts readTexts gives there
  // (table name -> text), so that the tables step finds them parsed; then the
  // level tables readLevelTexts gives (rows of the level table's kind). Each
  // read still reads its table from its own source and uses a parse from
  // here only for the very same text. alongside runs on the texts once the
  // level table's parse is under way (other readers' work of the same texts).
  static void ReadTablesAhead(std::function<std::map<std::string, std::string>()> readTexts,
                              std::function<std::vector<std::string>()> readLevelTexts = {},
                              std::function<void(const std::map<std::string, std::string>&)> alongside = {});
  void Initialize();

  // The 36 keyed tables, in load order.
  ConfigTable<AINameConfig> dicAIName;
  ConfigTable<MLanguageImageConfig> dicMLanguageImage;
  ConfigTable<WorldSpuzzleAConfig> dicWorldSpuzzleA;
  ConfigTable<LevelConfig> dicLevel;
  ConfigTable<ProcesChannelConfig> dicProcesChannel;
  ConfigTable<CountryConfigConfig> dicCountryConfig;
  ConfigTable<OnlineValueConfig> dicOnlineValue;
  ConfigTable<HeadAINameConfigConfig> dicHeadAINameConfig;
  ConfigTable<TrophyLevelDiffConfig> dicTrophyLevelDiff;
  ConfigTable<NormalAwardConfig> dicNormalAward;
  ConfigTable<AnimaGuideConfig> dicAnimaGuide;
  ConfigTable<GuideConfig> dicGuide;
  ConfigTable<TaskTypeConfig> dicTaskType;
  ConfigTable<TaskConfig> dicTask;
  ConfigTable<TaskStickConfig> dicTaskStick;
  ConfigTable<AchiPointRankSubConfig> dicAchiPointRankSub;
  ConfigTable<TolvaneChapterConfig> dicTolvaneChapter;
  ConfigTable<SpuzzleLvActivityConfig> dicSpuzzleLvActivity;
  ConfigTable<RankSubConfig> dicRankSub;
  ConfigTable<RankSubAConfig> dicRankSubA;
  ConfigTable<RankSubBConfig> dicRankSubB;
  ConfigTable<UIMonitorConfigConfig> dicUIMonitorConfig;
  ConfigTable<LargeNumConfig> dicLargeNum;
  ConfigTable<AINameNewConfig> dicAINameNew;
  ConfigTable<WheelEvAwardConfig> dicWheelEvAward;
  ConfigTable<ProcessDyConfig> dicProcessDy;
  ConfigTable<StickResConfig> dicStickRes;
  ConfigTable<SpecialGiftConfig> dicSpecialGift;
  ConfigTable<NewSkinConfig> dicNewSkin;
  ConfigTable<PlayerTitleConfig> dicPlayerTitle;
  ConfigTable<TitleStyleConfig> dicTitleStyle;
  ConfigTable<CupSizeVConfig> dicCupSizeV;
  ConfigTable<ItemConfig> dicItem;
  ConfigTable<OnlineLvChapterConfig> dicOnlineLvChapter;
  ConfigTable<OnlineLvActivityConfig> dicOnlineLvActivity;
  ConfigTable<WaterColorConfig> dicWaterColor;

  // Never null after Initialize: a missing record is logged and reads as zeros.
  std::unique_ptr<SettingConfig> settingConfig;
  std::unique_ptr<NewRankSettingConfig> newRankSettingConfig;

  // Derived lookups (rows point into the tables above).
  std::map<int, const NewSkinConfig*> cupSkinConfig, bgSkinConfig, headSkinConfig, headFrameSkinConfig,
      comEffectSkinConfig;
  std::map<int, std::vector<const TaskConfig*>> taskConfigs;
  std::map<int, const SpecialGiftConfig*> coinGiftConfig, AdGiftConfig;
  std::vector<const LevelConfig*> initLevelConfigsInEndless, fifLevelConfigsInEndless, normalLevelConfigsInEndless;
  int endlessInitCupNum = 0;
  int endlessInitWaterNum = 0;
  std::vector<int> mainfunItemSortList;
  std::map<int, std::vector<int>> wheelRewardDic;
  std::map<int, const SpuzzleLvActivityConfig*> unlockSpuzzleDic;
  std::vector<int> unlockSpuzzleList;
  std::map<int, const WorldSpuzzleAConfig*> diamondSpuzzleUnlockDic;
  std::vector<RandomData> countryRandomList, nameRandomList;
  std::vector<int> aiRandomHeadResIdList, aiRandomHeadFrameResIdList;
  std::map<int, std::string> bigNumSymbols;
  int spuzzleUnlockLv = 0;

  // The AI-name table in use: dicAIName itself, or the copy of dicAINameNew.
  const ConfigTable<AINameConfig>& dicAIName_M() const;

  IConfigSwitches& Switches() const;

  // Rebuilds the three endless lists from the active endless control's rows
  // (nullopt: no endless type is set, the lists stay empty).
  void ClassifyEndlessLevelConfig(const std::optional<std::vector<const LevelConfig*>>& levels);
  // Group -> stack of min(n, group size) distinct random level ids.
  std::map<int, std::stack<int>> RandomListTemp(const ConfigTable<LevelConfig>& levels, int n);
  std::vector<int> GetEveryChallRandomLevelList(const ConfigTable<LevelConfig>& levels, const std::vector<int>& groups,
                                                const std::vector<int>& excluded);
  const IRSub* GetCurRankSubConfig(int rank) const;
  int GetCurRankSubCount() const;
  int PlayerInitRank() const;
  int GetDefaultSkinId(const std::map<int, const NewSkinConfig*>* skins);
  std::string GetAIRandomHeadName();
  std::string GetAIRandomHeadFrameName();
  void InitAINameConfig();
  void ClassifyWheelRewardConfig();
  // The task rows by type; on the ball-mode home the task table is that home's own.
  void ClassifyTaskConfig();

 private:
  ConfigMgr() = default;
  void LoadTables();
  // Calls f with each keyed table, in load order.
  template <class F>
  void ForEachTable(F&& f);
  void InitAfterLoad();
  void GetBigNumSymbols();
  void InitNameRandomList();
  void InitCountryRandomList();
  void ClassifySkinConfig();
  void InitAIRandomHeadList();
  void ClassifySpecialGiftConfig();
  void InitItemSortList();
  void ApplyLevelConfigSwitch();
  void ClassifySpuzzleUnlockConfig();
  void ClassifyDiamondSpuzzleConfig();
  void ClassifyDairlyChallLevels(const ConfigTable<LevelConfig>& levels);

  int RankSubKind() const;
  mutable std::unique_ptr<IConfigSwitches> switches_;
  std::unique_ptr<ConfigTable<AINameConfig>> aiNameCopy_;
  bool useAINameCopy_ = false;
  std::optional<std::vector<std::pair<int, std::vector<const LevelConfig*>>>> dairlyChallLevels_;

 public:
  // Groups by levelDiffId in first-appearance order (built on first use).
  const std::vector<std::pair<int, std::vector<const LevelConfig*>>>* DairlyChallLevels() const {
    return dairlyChallLevels_ ? &*dairlyChallLevels_ : nullptr;
  }
};

}  // namespace Tolvane
