/*
 * Loads the configuration tables and derives from them the groupings, random lists and
 * switch-dependent values that the game reads. Initialize loads first and derives afterwards, and
 * many derived maps hold pointers into the tables, so a table must be in its final state before it
 * is classified. ReadTablesAhead can prepare parsed rows on other threads beforehand. The daily
 * challenge and endless groupings are made later, on request, from level rows that the caller
 * supplies.
 */
#include "game/foundation/config/ConfigMgr.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <future>
#include <set>
#include <system_error>
#include <thread>

#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/settings/AppSetting.h"
#include "framework/text/BigNumExtension.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigRead.h"
#include "framework/services/TestResets.h"
#include "game/foundation/config/ConfigSwitchServices.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/OnlineParamServices.h"
#include "game/foundation/services/SkinServices.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::ConfigRead;
using GameFramework::FormatMessage;
using GameFramework::LogTAG;
using GameFramework::RandomHelper;

namespace {
// The holder is a function-local static, so it exists before its first use, and its reset is
// registered with TestResets once, on that same first call.
std::unique_ptr<ConfigMgr>& Holder() {
  static std::unique_ptr<ConfigMgr> p;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("ConfigMgr", [] { Holder().reset(); });
  return p;
}
}  // namespace

ConfigMgr& ConfigMgr::Instance() {
  if (!Holder()) Holder().reset(new ConfigMgr());
  return *Holder();
}

// Drops the current manager; the next Instance() makes an empty one that has to be initialized
// again. References to the old manager and pointers to its rows are invalid from here on.
void ConfigMgr::Init() {
  if (Holder()) Holder()->IsInitialize = false;
  Holder().reset();
}

void ConfigMgr::SetConfigABRes(std::unique_ptr<GameFramework::IConfigAssetSource> bundle) {
  ConfigRead::SetConfigRes(std::move(bundle));
}

// Without a current process row the kind is 0, which selects the plain rank table in the rank
// lookups below.
int ConfigMgr::RankSubKind() const {
  const ProcessDyConfig* row = Switches().CurProcessRow();
  return row ? row->rankSubConfig : 0;
}

// Made on first use and kept, so later calls return the same object. If the installed service
// makes none, the switches based on the flow tables take over. The const_cast is needed because
// MakeSwitches takes a mutable manager while const lookups call this too.
IConfigSwitches& ConfigMgr::Switches() const {
  if (!switches_) switches_ = ConfigSwitchServices()->MakeSwitches(const_cast<ConfigMgr&>(*this));
  if (!switches_) {
    CLog::Error("ConfigMgr: no feature switches were made, reading the flow tables");
    switches_ = FlowTableSwitchServices().MakeSwitches(const_cast<ConfigMgr&>(*this));
  }
  return *switches_;
}

// The copy is used only when InitAINameConfig has both chosen and built it; until then readers get
// the ordinary table.
const ConfigTable<AINameConfig>& ConfigMgr::dicAIName_M() const {
  return useAINameCopy_ && aiNameCopy_ ? *aiNameCopy_ : dicAIName;
}

void ConfigMgr::Initialize() {
  ConfigRead::IsUserJsonUtility = true;
  // Repeated calls do nothing. The flag is set only after both steps have finished, so an
  // exception in either lets a later call try again.
  if (IsInitialize) return;
  LoadTables();
  InitAfterLoad();
  IsInitialize = true;
}

// The one list of keyed tables, shared by LoadTables and ReadTablesAhead. A table added here is
// loaded and also parsed ahead; one left out is neither. The callback must accept every row type,
// so both callers pass a generic lambda.
template <class F>
void ConfigMgr::ForEachTable(F&& f) {
  f(dicAIName);
  f(dicMLanguageImage);
  f(dicWorldSpuzzleA);
  f(dicLevel);
  f(dicProcesChannel);
  f(dicCountryConfig);
  f(dicOnlineValue);
  f(dicHeadAINameConfig);
  f(dicTrophyLevelDiff);
  f(dicNormalAward);
  f(dicAnimaGuide);
  f(dicGuide);
  f(dicTaskType);
  f(dicTask);
  f(dicTaskStick);
  f(dicAchiPointRankSub);
  f(dicTolvaneChapter);
  f(dicSpuzzleLvActivity);
  f(dicRankSub);
  f(dicRankSubA);
  f(dicRankSubB);
  f(dicUIMonitorConfig);
  f(dicLargeNum);
  f(dicAINameNew);
  f(dicWheelEvAward);
  f(dicProcessDy);
  f(dicStickRes);
  f(dicSpecialGift);
  f(dicNewSkin);
  f(dicPlayerTitle);
  f(dicTitleStyle);
  f(dicCupSizeV);
  f(dicItem);
  f(dicOnlineLvChapter);
  f(dicOnlineLvActivity);
  f(dicWaterColor);
}

// The two settings are single records, not keyed tables, so they are read apart from the list.
// After this both pointers are non-null, which InitAfterLoad relies on.
void ConfigMgr::LoadTables() {
  ForEachTable([](auto& table) { ConfigRead::readConfigByEngineJson(table); });
  settingConfig = ConfigRead::readConfigVByEngineJson<SettingConfig>();
  newRankSettingConfig = ConfigRead::readConfigVByEngineJson<NewRankSettingConfig>();
  // Every reader dereferences these: a missing record reads as all zeros.
  if (!settingConfig) {
    CLog::Error("SettingConfig缺失，使用全零默认值");
    settingConfig = std::make_unique<SettingConfig>();
  }
  if (!newRankSettingConfig) {
    CLog::Error("NewRankSettingConfig缺失，使用全零默认值");
    newRankSettingConfig = std::make_unique<NewRankSettingConfig>();
  }
}

// Parses table texts in the background and puts the rows into ahead. Up to three threads run
// beside this work: one for the level line's texts, one for the main level table and one for the
// caller's alongside work. An empty readLevelTexts or alongside leaves its part out.
void ConfigMgr::ReadTablesAhead(std::function<std::map<std::string, std::string>()> readTexts,
                                std::function<std::vector<std::string>()> readLevelTexts,
                                std::function<void(const std::map<std::string, std::string>&)> alongside) {
  ConfigRead::ReadAhead([readTexts = std::move(readTexts), readLevelTexts = std::move(readLevelTexts),
                         alongside = std::move(alongside)](ConfigRead::Ahead& ahead) {
    // The level line's tables are other files: they are read beside the
    // configuration's deciphering, and parsed once the main level table's text
    // is known (the level line reads that same text again under another name).
    // No value: the configuration gave no tables, and neither are they parsed.
    std::promise<std::optional<std::optional<std::size_t>>> levelText;
    // The place of this declaration matters. Locals are destroyed in reverse order, so tellOnExit
    // answers the promise, then this thread is joined, and only then does the promise go. Declared
    // after tellOnExit, it would be joined while still waiting for an answer.
    std::jthread levelLine;
    if (readLevelTexts) {
      try {
        levelLine = std::jthread([&ahead, &readLevelTexts, known = levelText.get_future()]() mutable {
          try {
            auto line = readLevelTexts();
            const auto levelHash = known.get();
            if (!levelHash) return;
            for (std::string& text : line)
              if (std::hash<std::string>{}(text) != *levelHash)
                ahead.Keep<LevelConfig>(LevelConfig::TableName(), '{', std::move(text));
          } catch (const std::exception&) {
            // A failed read ahead only means the road parses them in its turn.
          }
        });
      } catch (const std::system_error&) {
        // No thread to spare: they are read in turn below.
      }
    }
    // Opened on every way out before the threads are joined, so none waits for ever.
    bool told = false;
    // A promise accepts one value and throws on a second, so told turns the call made on exit into
    // a no-op once the real answer has been given.
    auto tell = [&](std::optional<std::optional<std::size_t>> v) {
      if (!told) levelText.set_value(v);
      told = true;
    };
    struct TellOnExit {
      std::function<void()> fn;
      ~TellOnExit() { fn(); }
    } tellOnExit{[&] { tell(std::nullopt); }};

    std::map<std::string, std::string> texts = readTexts();
    if (texts.empty()) return;
    // The level table is most of the work: it parses beside the others, so
    // that on a busy machine the two get two shares of it.
    std::jthread level;
    std::optional<std::size_t> levelHash;
    if (auto it = texts.find(LevelConfig::TableName()); it != texts.end()) {
      // The hash is taken before the text is moved into the thread, and it lets the level line
      // skip a text that is the same as this one.
      levelHash = std::hash<std::string>{}(it->second);
      try {
        level = std::jthread([&ahead, text = std::move(it->second)]() mutable {
          // In pieces too: it alone would outlast everything else the start does before it needs the rows.
          const unsigned parts = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
          // Half the hardware threads, kept between 1 and 4: eight threads give 4 parts and two
          // give 1. An unknown count is reported as 0 and also gives 1.
          ahead.KeepInParts<LevelConfig>(LevelConfig::TableName(), std::move(text), parts);
        });
        // The text now belongs to the thread, so its entry goes and the loop over all tables below
        // does not hand it over again.
        texts.erase(it);
      } catch (const std::system_error&) {
        // No thread to spare: it parses in its turn below.
      }
    }
    // An empty levelHash still arrives as a present outer value. It tells the level line that
    // there are tables but no main level table, so no text counts as a duplicate and all are kept.
    tell(levelHash);
    std::jthread besides;
    if (alongside) {
      try {
        // The thread gets its own copy because the loop below moves the texts out of the map while
        // alongside may still be reading.
        besides = std::jthread([&alongside, copy = texts] {
          try {
            alongside(copy);
          } catch (const std::exception&) {
            // Only work ahead: its reader reads the texts again in its turn.
          }
        });
      } catch (const std::system_error&) {
        alongside(texts);
      }
    }
    ConfigMgr scratch;
    // The scratch manager serves only to go through the table types; its tables stay empty. Each
    // type's TableName() finds the text, and a table without text is passed over.
    scratch.ForEachTable([&]<class T>(ConfigTable<T>&) {
      auto it = texts.find(T::TableName());
      if (it != texts.end()) ahead.Keep<T>(it->first, '{', std::move(it->second));
    });
    // The level line reads its tables as rows of the level table, under its name.
    if (readLevelTexts && !levelLine.joinable())
      for (std::string& text : readLevelTexts())
        if (std::hash<std::string>{}(text) != levelHash) ahead.Keep<LevelConfig>(LevelConfig::TableName(), '{', std::move(text));
  });
}

// Needs the tables and both settings records loaded. The endless start sizes are copied here for
// ClassifyEndlessLevelConfig, and the channel data is set up ahead of the steps that ask the
// switches. A step that fills or changes a table has to come before anything that keeps pointers
// to its rows.
void ConfigMgr::InitAfterLoad() {
  endlessInitCupNum = settingConfig->endlessInitLevelCupN;
  endlessInitWaterNum = settingConfig->endlessInitLevelWaterN;
  CLog::LogByColor(LogTAG::Config, "00FF00", "开始初始化渠道设置");
  Switches().InitChannelData();
  CLog::Log(LogTAG::Config, "渠道设置完毕");
  ClassifyTaskConfig();
  GetBigNumSymbols();
  InitNameRandomList();
  InitCountryRandomList();
  ClassifySkinConfig();
  InitAIRandomHeadList();
  ClassifySpecialGiftConfig();
  InitItemSortList();
  ApplyLevelConfigSwitch();
  ClassifyWheelRewardConfig();
  ClassifySpuzzleUnlockConfig();
  InitAINameConfig();
  ClassifyDiamondSpuzzleConfig();
}

void ConfigMgr::ClassifyTaskConfig() {
  // The ball-mode home (flow 4601) runs its own task table, filled in field by field.
  constexpr int kBallHomeFlow = 4601;
  if (GameFramework::AppSetting::ProcessFlow() == kBallHomeFlow && !dicTaskStick.Empty()) {
    // The table is refilled before the grouping below, since taskConfigs stores pointers to the
    // rows of dicTask. An empty dicTaskStick leaves the ordinary tasks in place.
    dicTask.Clear();
    dicTaskStick.ForEach([&](const TaskStickConfig& r) {
      TaskConfig t;
      t.TaskID = r.TaskID;
      t.TaskTarget = r.TaskTarget;
      t.TaskPointV = r.TaskPointV;
      t.taskRewardTypes = r.taskRewardTypes;
      t.taskRewadNums = r.taskRewadNums;
      t.rewardIconName = r.rewardIconName;
      t.rewardIconAtlaName = r.rewardIconAtlaName;
      dicTask.Add(std::move(t));
    });
  }
  taskConfigs.clear();
  // Tasks are grouped by id without the last three digits: 101003 and 101004 both go under 101, in
  // table order.
  dicTask.ForEach([&](const TaskConfig& t) { taskConfigs[t.TaskID / 1000].push_back(&t); });
}

void ConfigMgr::GetBigNumSymbols() {
  bigNumSymbols.clear();
  // If two rows share a magnitude, the later symbol replaces the earlier one.
  dicLargeNum.ForEach([&](const LargeNumConfig& r) { bigNumSymbols[r.mag] = r.magName; });
  GameFramework::BigNumExtension::SetBigNumSymbol(bigNumSymbols);
}

// Builds pairs of id and weight for a weighted draw. The rank flag chooses the columns: 1 reads
// the A columns and 2 the G columns as filter, and any other flag leaves the list empty.
void ConfigMgr::InitNameRandomList() {
  nameRandomList.clear();
  const int flag = Switches().CurRankFlg();
  const bool playerInfo = Switches().IsOpenPlayerInfo();
  dicHeadAINameConfig.ForEach([&](const HeadAINameConfigConfig& r) {
    if (flag == 1) {
      // With player info on, the _N column filters and the A column weighs.
      if (playerInfo ? r.randomWeigInA_N >= 1 : r.randomWeigInA >= 1) nameRandomList.emplace_back(r.id, r.randomWeigInA);
    } else if (flag == 2) {
      if (playerInfo ? r.randomWeigInG_N >= 1 : r.randomWeigInG >= 1) {
        nameRandomList.emplace_back(r.id, playerInfo ? r.randomWeigInA : r.randomWeigInG);
      }
    }
  });
}

void ConfigMgr::InitCountryRandomList() {
  countryRandomList.clear();
  dicCountryConfig.ForEach([&](const CountryConfigConfig& r) {
    // A weight below 1 keeps a country out of the draw altogether.
    if (r.randomWeight >= 1) countryRandomList.emplace_back(r.id, r.randomWeight);
  });
}

void ConfigMgr::ClassifySkinConfig() {
  // The order of this array is the skinType numbering, 0 cup to 4 com effect, and must match the
  // kinds in ConfigHelper::GetNewSkinConfig.
  std::map<int, const NewSkinConfig*>* byKind[] = {&cupSkinConfig, &bgSkinConfig, &headSkinConfig,
                                                   &headFrameSkinConfig, &comEffectSkinConfig};
  for (auto* m : byKind) m->clear();
  dicNewSkin.ForEach([&](const NewSkinConfig& r) {
    // The type is used as an array index below, so a row outside 0 to 4 is logged and skipped.
    if (r.skinType < 0 || r.skinType > 4) {
      CLog::Error(FormatMessage("Error:读取皮肤配置错误：{0}:{1}", std::to_string(r.skinType), std::to_string(r.id)));
      return;
    }
    // emplace keeps the first row if an id occurs twice within a kind.
    byKind[r.skinType]->emplace(r.id, &r);
  });
}

// Collects the resIndex of head skins (type 2) and head frames (type 3) whose unlockType is 0. A
// resIndex shared by several rows is listed once, so it does not come up more often in the draws.
void ConfigMgr::InitAIRandomHeadList() {
  aiRandomHeadResIdList.clear();
  aiRandomHeadFrameResIdList.clear();
  auto collect = [&](int kind, std::vector<int>& out) {
    dicNewSkin.ForEach([&](const NewSkinConfig& r) {
      if (r.skinType == kind && r.unlockType == 0 && std::find(out.begin(), out.end(), r.resIndex) == out.end())
        out.push_back(r.resIndex);
    });
  };
  collect(2, aiRandomHeadResIdList);
  collect(3, aiRandomHeadFrameResIdList);
}

// The keys are running positions within each gift type, not row ids. Rows of types 1, 2, 1 give
// coin gifts 0 and 1 and ad gift 0.
void ConfigMgr::ClassifySpecialGiftConfig() {
  coinGiftConfig.clear();
  AdGiftConfig.clear();
  dicSpecialGift.ForEach([&](const SpecialGiftConfig& r) {
    if (r.GiftType == 1) coinGiftConfig.emplace(static_cast<int>(coinGiftConfig.size()), &r);
    if (r.GiftType == 2) AdGiftConfig.emplace(static_cast<int>(AdGiftConfig.size()), &r);
  });
}

void ConfigMgr::InitItemSortList() {
  // One slot per item, filled with 0 first, so a position that no item claims reads as type 0. If
  // two items claim the same slot, the later row wins.
  mainfunItemSortList.assign(dicItem.Count(), 0);
  dicItem.ForEach([&](const ItemConfig& r) {
    int slot = Switches().GetItemRawIndex(&r);
    if (slot < 0 || slot >= static_cast<int>(mainfunItemSortList.size())) {
      CLog::Error("ItemConfig[" + std::to_string(r.ItemID) + "]的显示位置" + std::to_string(slot) + "超出道具数量，已忽略");
      return;
    }
    mainfunItemSortList[static_cast<size_t>(slot)] = r.ItemType;
  });
}

// Changes the current process row in the table itself, so everything that reads useLevelConfig
// afterwards sees the new value. Without such a row there is nothing to switch.
void ConfigMgr::ApplyLevelConfigSwitch() {
  ProcessDyConfig* row = Switches().CurProcessRow();
  if (!row) return;
  if (auto index = OnlineParamServices()->LevelListTypeIndex()) {
    // An online index of 1, 2 or 3 becomes level configuration 13, 14 or 15; other values leave
    // the row's own setting.
    if (*index >= 1 && *index <= 3) row->useLevelConfig = 12 + *index;
  }
  // Comes last so that 11 wins over the online choice.
  if (Switches().IsAddStickModelInL()) row->useLevelConfig = 11;
}

void ConfigMgr::ClassifyWheelRewardConfig() {
  wheelRewardDic.clear();
  // A level can have several awards; their ids are kept in table order.
  dicWheelEvAward.ForEach([&](const WheelEvAwardConfig& r) { wheelRewardDic[r.level].push_back(r.AwardID); });
}

void ConfigMgr::ClassifySpuzzleUnlockConfig() {
  unlockSpuzzleDic.clear();
  unlockSpuzzleList.clear();
  int smallest = INT_MAX;
  dicSpuzzleLvActivity.ForEach([&](const SpuzzleLvActivityConfig& r) {
    // Only the first row for an unlock level is kept, and the list gets its level at the same
    // moment, so the list holds no duplicates and has exactly the keys of the map.
    if (unlockSpuzzleDic.emplace(r.unlockConLv, &r).second) unlockSpuzzleList.push_back(r.unlockConLv);
    smallest = std::min(smallest, r.unlockConLv);
  });
  // With an empty table this stays INT_MAX, and the home service receives the same value.
  spuzzleUnlockLv = smallest;
  HomeServices()->SetSpuzzleUnlockLv(smallest);
}

// With player info on, rebuilds the AI names from dicAINameNew as AINameConfig rows, so readers of
// dicAIName_M handle one row type in both cases. Any earlier copy is dropped first, which
// invalidates pointers to its rows. A new language column has to be added to this list by hand.
void ConfigMgr::InitAINameConfig() {
  useAINameCopy_ = Switches().IsOpenPlayerInfo();
  aiNameCopy_.reset();
  if (!useAINameCopy_) return;
  aiNameCopy_ = std::make_unique<ConfigTable<AINameConfig>>();
  dicAINameNew.ForEach([&](const AINameNewConfig& n) {
    AINameConfig c;
    c.id = n.id;
    c.zh_ch = n.zh_ch;
    c.zh_tw = n.zh_tw;
    c.en = n.en;
    c.ja = n.ja;
    c.ko = n.ko;
    c.ru = n.ru;
    c.sp = n.sp;
    c.fr = n.fr;
    c.po = n.po;
    c.ge = n.ge;
    c.In = n.In;
    c.It = n.It;
    c.Ma = n.Ma;
    aiNameCopy_->Add(std::move(c));
  });
}

void ConfigMgr::ClassifyDiamondSpuzzleConfig() {
  // While the activity is closed the map is left as it was, because the return comes before the
  // clear.
  if (!Switches().IsOpenWorldTraActivity()) return;
  diamondSpuzzleUnlockDic.clear();
  dicWorldSpuzzleA.ForEach([&](const WorldSpuzzleAConfig& r) { diamondSpuzzleUnlockDic.emplace(r.unlockConLv, &r); });
}

// Splits the given levels by difficulty, with 5 in the fif list and the rest in the normal list.
// The lists keep the caller's pointers, so the rows must outlive them. No value given simply
// empties all three lists.
void ConfigMgr::ClassifyEndlessLevelConfig(const std::optional<std::vector<const LevelConfig*>>& levels) {
  // Rows of an earlier read may be gone: never keep them past a new classification.
  initLevelConfigsInEndless.clear();
  fifLevelConfigsInEndless.clear();
  normalLevelConfigsInEndless.clear();
  if (!levels) return;
  std::set<const LevelConfig*> seen;
  for (const LevelConfig* level : *levels) {
    // Null entries are skipped, and a level listed twice counts once, compared by address and not
    // by id.
    if (!level || !seen.insert(level).second) continue;
    (level->Difficult == 5 ? fifLevelConfigsInEndless : normalLevelConfigsInEndless).push_back(level);
    // This is an extra membership: a level with the starting size is in its difficulty list and
    // here too. With start sizes 5 and 4, it needs five entries in waters and a cupWaterNum of 4.
    if (static_cast<int>(level->waters.size()) == endlessInitCupNum && level->cupWaterNum == endlessInitWaterNum)
      initLevelConfigsInEndless.push_back(level);
  }
}

// Groups the levels by levelDiffId, in the order the ids first appear. Only the first call does
// the work; later calls return at once whatever table they pass. The groups point into that first
// table, which must therefore stay alive and unchanged.
void ConfigMgr::ClassifyDairlyChallLevels(const ConfigTable<LevelConfig>& levels) {
  if (dairlyChallLevels_) return;
  dairlyChallLevels_.emplace();
  auto& groups = *dairlyChallLevels_;
  levels.ForEach([&](const LevelConfig& l) {
    auto it = std::find_if(groups.begin(), groups.end(), [&](auto& g) { return g.first == l.levelDiffId; });
    if (it == groups.end()) {
      groups.emplace_back(l.levelDiffId, std::vector<const LevelConfig*>{});
      // Adding a group may move the vector's storage, so the iterator is taken afresh from the
      // end.
      it = groups.end() - 1;
    }
    it->second.push_back(&l);
  });
}

// Draws up to n level ids for each group; popping a stack gives the last pick first.
std::map<int, std::stack<int>> ConfigMgr::RandomListTemp(const ConfigTable<LevelConfig>& levels, int n) {
  ClassifyDairlyChallLevels(levels);
  std::map<int, std::stack<int>> out;
  for (auto& [group, list] : *dairlyChallLevels_) {
    int size = static_cast<int>(list.size());
    // Keeps the number of picks between 0 and the group's size: n = 5 with three levels gives 3,
    // and a negative n gives 0.
    int k = std::max(0, std::min(n, size));
    // The entry is created before the draw, so a group without picks still appears, with an empty
    // stack.
    std::stack<int>& s = out[group];
    auto picks = RandomHelper::Randoms(k, 0, size);
    if (!picks) continue;
    for (int p : *picks) s.push(list[static_cast<size_t>(p)]->id);
  }
  return out;
}

// Returns all ids of the requested groups except the excluded ones, in random order. Groups that
// do not exist add nothing, so the result can be empty.
std::vector<int> ConfigMgr::GetEveryChallRandomLevelList(const ConfigTable<LevelConfig>& levels,
                                                         const std::vector<int>& groups,
                                                         const std::vector<int>& excluded) {
  ClassifyDairlyChallLevels(levels);
  std::vector<int> out;
  for (auto& [group, list] : *dairlyChallLevels_) {
    if (std::find(groups.begin(), groups.end(), group) == groups.end()) continue;
    for (const LevelConfig* l : list)
      if (std::find(excluded.begin(), excluded.end(), l->id) == excluded.end()) out.push_back(l->id);
  }
  RandomHelper::Shuffle(out);
  return out;
}

// A missing rank falls back to row 1 of the same table, so null means that row 1 is missing as
// well. The lambda is generic because the three tables have different row types behind the common
// IRSub.
const IRSub* ConfigMgr::GetCurRankSubConfig(int rank) const {
  int kind = RankSubKind();
  auto pick = [rank](const auto& table) -> const IRSub* {
    if (const auto* r = table.Find(rank)) return r;
    return table.Find(1);
  };
  if (kind == 1) return pick(dicRankSubA);
  if (kind == 2) return pick(dicRankSubB);
  return pick(dicRankSub);
}

int ConfigMgr::GetCurRankSubCount() const {
  int kind = RankSubKind();
  if (kind == 1) return static_cast<int>(dicRankSubA.Count());
  if (kind == 2) return static_cast<int>(dicRankSubB.Count());
  return static_cast<int>(dicRankSub.Count());
}

// Uses the row count as a key to reach the last row, which presumes keys running from 1 to the
// count. Unlike GetCurRankSubConfig there is no fallback to row 1: a missing row gives 0.
int ConfigMgr::PlayerInitRank() const {
  int count = GetCurRankSubCount();
  int kind = RankSubKind();
  const IRSub* r = kind == 1 ? dicRankSubA.Find(count) : kind == 2 ? dicRankSubB.Find(count) : dicRankSub.Find(count);
  return r ? r->areaValue : 0;
}

// Finds the skin in the given map whose raw index is 1. A null map and a map without a default are
// both logged and give 0, so 0 tells the caller that nothing was found.
int ConfigMgr::GetDefaultSkinId(const std::map<int, const NewSkinConfig*>* skins) {
  if (!skins) {
    CLog::Error("Error：读取默认皮肤错误：配置数据为空");
    return 0;
  }
  // The skin maps are keyed by id; table order decides which default wins.
  const NewSkinConfig* best = nullptr;
  size_t bestOrder = SIZE_MAX;
  size_t order = 0;
  dicNewSkin.ForEach([&](const NewSkinConfig& r) {
    // Comparing the pointer as well as the id makes sure the map's entry is this very table row.
    // Once a match is found, order is past bestOrder and later rows drop out before the switches
    // are asked.
    auto it = skins->find(r.id);
    if (it != skins->end() && it->second == &r && order < bestOrder && Switches().GetSkinRawIndex(r.id) == 1) {
      best = &r;
      bestOrder = order;
    }
    ++order;
  });
  if (!best) {
    // A map not built from the table (no table order to follow): by id.
    for (auto& [id, skin] : *skins)
      if (skin && dicNewSkin.Find(id) != skin && Switches().GetSkinRawIndex(id) == 1) return id;
    CLog::Error(FormatMessage("Error：不存在默认皮肤配置:{0}", std::to_string(skins->size())));
    return 0;
  }
  return best->id;
}

std::string ConfigMgr::GetAIRandomHeadName() {
  // Has to come before the draw, whose upper bound would be -1 for an empty list.
  if (aiRandomHeadResIdList.empty()) {
    CLog::Error("Error：没有可用于AI的免费头像");
    return "";
  }
  int i = RandomHelper::Random(0, static_cast<int>(aiRandomHeadResIdList.size()) - 1);
  int res = aiRandomHeadResIdList[static_cast<size_t>(i)];
  return SkinServices()->GetHeadSkinName(res);
}

std::string ConfigMgr::GetAIRandomHeadFrameName() {
  if (aiRandomHeadFrameResIdList.empty()) {
    CLog::Error("Error：没有可用于AI的免费头像框");
    return "";
  }
  int i = RandomHelper::Random(0, static_cast<int>(aiRandomHeadFrameResIdList.size()) - 1);
  // The list holds resource indexes, not skin ids, and the skin service turns the drawn index into
  // a name.
  int res = aiRandomHeadFrameResIdList[static_cast<size_t>(i)];
  return SkinServices()->GetHeadFrameSkinName(res);
}

}  // namespace Tolvane
