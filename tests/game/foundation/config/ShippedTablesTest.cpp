// Every shipped table through the start-up road: the folder of content in
// its source form stands in for the configuration bundle.
#include <functional>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "game/foundation/config/TableConfigSwitches.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace foundation_test {
namespace {

using GameFramework::EReleasePlatform;
using Tolvane::ConfigHelper;
using Tolvane::ConfigMgr;

// Loads the real tables anew in each test that calls Load. Errors logged on the way gather in
// errors_, so a test can ask for a clean load as well as for the contents.
class ShippedTablesTest : public FoundationTest {
 protected:
  // The platform and the table source are both set before Initialize, because that call already
  // reads the tables through the source.
  void Load(EReleasePlatform platform = EReleasePlatform::RPGoogle) {
    GameFramework::AppSetting::SetEPlatformType(platform);
    ConfigMgr::Instance().SetConfigABRes(std::make_unique<GameFramework::FolderConfigSource>(ContentConfigDir()));
    ConfigMgr::Instance().Initialize();
  }
};

TEST_F(ShippedTablesTest, EveryTableLoadsWithoutAMissingTableDuplicateKeyOrBadRow) {
  Load();
  auto& m = ConfigMgr::Instance();
  // Comes before the row counts, so a failed load prints the logged errors first and the empty
  // tables they may have caused after them.
  EXPECT_TRUE(errors_.empty()) << AllErrors();
  EXPECT_TRUE(m.IsInitialize);
  // Each keyed table holds rows (a missing one would be empty).
  const std::pair<const char*, size_t> counts[] = {
      {"AINameConfig", m.dicAIName.Count()}, {"MLanguageImageConfig", m.dicMLanguageImage.Count()},
      {"WorldSpuzzleAConfig", m.dicWorldSpuzzleA.Count()}, {"LevelConfig", m.dicLevel.Count()},
      {"ProcesChannelConfig", m.dicProcesChannel.Count()}, {"CountryConfigConfig", m.dicCountryConfig.Count()},
      {"OnlineValueConfig", m.dicOnlineValue.Count()}, {"HeadAINameConfigConfig", m.dicHeadAINameConfig.Count()},
      {"TrophyLevelDiffConfig", m.dicTrophyLevelDiff.Count()}, {"NormalAwardConfig", m.dicNormalAward.Count()},
      {"AnimaGuideConfig", m.dicAnimaGuide.Count()}, {"GuideConfig", m.dicGuide.Count()},
      {"TaskTypeConfig", m.dicTaskType.Count()}, {"TaskConfig", m.dicTask.Count()},
      {"TaskStickConfig", m.dicTaskStick.Count()}, {"AchiPointRankSubConfig", m.dicAchiPointRankSub.Count()},
      {"TolvaneChapterConfig", m.dicTolvaneChapter.Count()}, {"SpuzzleLvActivityConfig", m.dicSpuzzleLvActivity.Count()},
      {"RankSubConfig", m.dicRankSub.Count()}, {"RankSubAConfig", m.dicRankSubA.Count()},
      {"RankSubBConfig", m.dicRankSubB.Count()}, {"UIMonitorConfigConfig", m.dicUIMonitorConfig.Count()},
      {"LargeNumConfig", m.dicLargeNum.Count()}, {"AINameNewConfig", m.dicAINameNew.Count()},
      {"WheelEvAwardConfig", m.dicWheelEvAward.Count()}, {"ProcessDyConfig", m.dicProcessDy.Count()},
      {"StickResConfig", m.dicStickRes.Count()}, {"SpecialGiftConfig", m.dicSpecialGift.Count()},
      {"NewSkinConfig", m.dicNewSkin.Count()}, {"PlayerTitleConfig", m.dicPlayerTitle.Count()},
      {"TitleStyleConfig", m.dicTitleStyle.Count()}, {"CupSizeVConfig", m.dicCupSizeV.Count()},
      {"ItemConfig", m.dicItem.Count()}, {"OnlineLvChapterConfig", m.dicOnlineLvChapter.Count()},
      {"OnlineLvActivityConfig", m.dicOnlineLvActivity.Count()}, {"WaterColorConfig", m.dicWaterColor.Count()},
  };
  // The table name is printed on failure, since a bare count of 0 would not tell which of the
  // pairs was empty.
  for (const auto& [name, n] : counts) EXPECT_GT(n, 0u) << name;
  // The single records are the shipped ones, not the all-zero stand-ins.
  EXPECT_GT(m.settingConfig->perFlowWaterT, 0);
  EXPECT_GT(m.newRankSettingConfig->intPlayerRank, 0);
}

TEST_F(ShippedTablesTest, EveryPlatformAndChannelColumnLeadsToAFlowRow) {
  Load();
  auto& m = ConfigMgr::Instance();
  // Walks 7 platforms with 5 columns each, so 35 flow ids have to lead to a row. The channel row
  // is asserted because FlowIdOf takes it by reference, while a missing flow row is only recorded
  // and the walk goes on.
  for (int platform = 0; platform <= 6; ++platform) {
    const auto* channel = m.dicProcesChannel.Find(platform);
    ASSERT_NE(channel, nullptr) << "no channel row for platform " << platform;
    for (int column = 0; column <= 4; ++column)
      EXPECT_NE(m.dicProcessDy.Find(Tolvane::TableConfigSwitches::FlowIdOf(*channel, column)), nullptr)
          << "platform " << platform << " column " << column;
  }
}

TEST_F(ShippedTablesTest, RowsReferToRowsThatExist) {
  Load();
  auto& m = ConfigMgr::Instance();
  // Colours of every level and guide board.
  std::regex colour("\\d+");
  // Matches whole runs of digits and ignores what stands between them: a tube text "3,12" checks
  // colours 3 and 12, not 1 and 2. A tube without digits checks nothing and passes.
  auto checkTubes = [&](const std::vector<std::string>& tubes, const std::string& where) {
    for (const auto& t : tubes)
      for (std::sregex_iterator it(t.begin(), t.end(), colour), end; it != end; ++it)
        EXPECT_TRUE(m.dicWaterColor.ContainsKey(std::stoi(it->str()))) << where << " colour " << it->str();
  };
  m.dicLevel.ForEach([&](const Tolvane::LevelConfig& l) { checkTubes(l.waters, "level " + std::to_string(l.id)); });
  m.dicAnimaGuide.ForEach([&](const Tolvane::AnimaGuideConfig& g) { checkTubes(g.cupDatas, "guide " + std::to_string(g.GuideID)); });
  // Tube skins pick their size set by resource index.
  for (auto& [id, skin] : m.cupSkinConfig) EXPECT_TRUE(m.dicCupSizeV.ContainsKey(skin->resIndex)) << "cup skin " << id;
  // typeParam is held against the length of cupInsideAlphs as an index would be: with four
  // entries, 3 passes and 4 fails.
  for (auto& [id, skin] : m.bgSkinConfig)
    EXPECT_LT(skin->typeParam, static_cast<int>(m.settingConfig->cupInsideAlphs.size())) << "bg skin " << id;
  // A task skin names, in each variant, the task whose claim pays it.
  m.dicNewSkin.ForEach([&](const Tolvane::NewSkinConfig& skin) {
    // The three unlock parameters are read as task ids only for unlock type 2, so skins of other
    // types are left out.
    if (skin.unlockType != 2) return;
    for (int id : {skin.unlockParam01, skin.unlockParam02, skin.unlockParam03}) {
      const auto* task = m.dicTask.Find(id);
      // Inside a lambda a failed ASSERT returns from the lambda only. The remaining ids of this
      // skin are skipped, but ForEach still goes on to the next skin.
      ASSERT_NE(task, nullptr) << "skin " << skin.id << " task " << id;
      bool pays = false;
      // Types and amounts are parallel lists, read up to the end of the shorter one. For type 7
      // the amount holds a skin id: types {1, 7} with amounts {50, 103} pay skin 103, and the 50
      // is not looked at as a skin.
      for (size_t i = 0; i < task->taskRewardTypes.size() && i < task->taskRewadNums.size(); ++i)
        pays = pays || (task->taskRewardTypes[i] == 7 && task->taskRewadNums[i] == skin.id);
      EXPECT_TRUE(pays) << "skin " << skin.id << " task " << id;
    }
  });
  // Tasks belong to a task type; rewards are rows of four values.
  for (auto& [type, tasks] : m.taskConfigs) EXPECT_TRUE(m.dicTaskType.ContainsKey(type)) << type;
  // Both the free and the advert list of an award are held to the same row length, because a
  // reward row is read by position.
  m.dicNormalAward.ForEach([&](const Tolvane::NormalAwardConfig& a) {
    for (const auto* list : {&a.FreeAwards, &a.ADAwards})
      for (const auto& r : *list) EXPECT_EQ(r.datas.size(), 4u) << "award " << a.AwardID;
    EXPECT_TRUE(a.BestTime >= 0 && a.BestTime <= 2) << "award " << a.AwardID;  // 0: no best award
  });
  // These settings are plain lists of ids with no link of their own to the tables, so an award or
  // skin removed from its table would otherwise leave a dangling id here.
  for (int id : m.settingConfig->evDayRewardIDs) EXPECT_TRUE(m.dicNormalAward.ContainsKey(id)) << id;
  for (int id : m.settingConfig->giftRewardIDs) EXPECT_TRUE(m.dicNormalAward.ContainsKey(id)) << id;
  for (const auto* skins : {&m.settingConfig->NewYearSkinRewards, &m.settingConfig->ValentineSkinRewards,
                            &m.settingConfig->dragonAct_Rewards})
    for (int id : *skins) EXPECT_TRUE(m.dicNewSkin.ContainsKey(id)) << "skin " << id;
  for (int id : {m.settingConfig->tapGuideAnimDataID, m.settingConfig->threeRatioAnimDataID,
                 m.settingConfig->quickPassAnimDataID, m.settingConfig->comEffPreViAnimDataID})
    EXPECT_TRUE(m.dicAnimaGuide.ContainsKey(id)) << "animated guide " << id;
  // Wheel levels count from 1 and wheelRewardNum from 0, so level 1 is compared with entry 0. A
  // level beyond the list makes at() throw, which fails the test instead of reading past the end.
  for (auto& [level, awards] : m.wheelRewardDic)
    EXPECT_EQ(static_cast<int>(awards.size()), m.settingConfig->wheelRewardNum.at(static_cast<size_t>(level - 1))) << level;
  m.dicPlayerTitle.ForEach([&](const Tolvane::PlayerTitleConfig& t) { EXPECT_TRUE(m.dicTitleStyle.ContainsKey(t.colorID)); });
  // The two activity tables use the same field name for chapters of different tables: online
  // activities refer to dicOnlineLvChapter, the ones below to dicTolvaneChapter.
  m.dicOnlineLvActivity.ForEach([&](const Tolvane::OnlineLvActivityConfig& a) {
    for (int c : a.chapterIDs) EXPECT_TRUE(m.dicOnlineLvChapter.ContainsKey(c)) << c;
  });
  m.dicSpuzzleLvActivity.ForEach([&](const Tolvane::SpuzzleLvActivityConfig& a) {
    for (int c : a.chapterIDs) EXPECT_TRUE(m.dicTolvaneChapter.ContainsKey(c)) << c;
  });
  // The normal line cycles inside the shipped table.
  EXPECT_LT(m.settingConfig->cirStartLevel, static_cast<int>(m.dicLevel.Count()));
  // The rank sub-tables run 1..count, so the starting rank is the last row's.
  EXPECT_EQ(m.PlayerInitRank(), m.dicRankSub.At(m.dicRankSub.Count() - 1).areaValue);
}

TEST_F(ShippedTablesTest, DerivedLookupsOnShippedData) {
  Load();
  auto& m = ConfigMgr::Instance();
  // Every booster kind has exactly one display slot.
  std::multiset<int> kinds(m.mainfunItemSortList.begin(), m.mainfunItemSortList.end());
  // A multiset ignores the order of the slots but keeps repeats, so {3, 1, 2, 5, 4} passes and {1,
  // 2, 3, 4, 4} fails.
  EXPECT_EQ(kinds, (std::multiset<int>{1, 2, 3, 4, 5}));
  // Each skin kind has its default.
  for (const auto* skins : {&m.cupSkinConfig, &m.bgSkinConfig, &m.headSkinConfig, &m.headFrameSkinConfig, &m.comEffectSkinConfig})
    EXPECT_NE(m.GetDefaultSkinId(skins), 0);
  EXPECT_EQ(m.GetDefaultSkinId(&m.cupSkinConfig), 101);
  EXPECT_FALSE(m.aiRandomHeadResIdList.empty());
  // rfind with position 0 can match only at the very start, so the result 0 means the name begins
  // with "head_".
  EXPECT_EQ(m.GetAIRandomHeadName().rfind("head_", 0), 0u);
  EXPECT_FALSE(m.nameRandomList.empty());
  EXPECT_FALSE(m.countryRandomList.empty());
  EXPECT_EQ(m.spuzzleUnlockLv, 25);
  EXPECT_EQ(m.unlockSpuzzleList, (std::vector<int>{25, 60, 120}));
  EXPECT_EQ(m.wheelRewardDic.size(), 3u);
  // The special gifts are split over two lists. Adding up their sizes shows a row that was dropped
  // or entered twice.
  EXPECT_EQ(m.coinGiftConfig.size() + m.AdGiftConfig.size(), m.dicSpecialGift.Count());
  EXPECT_EQ(m.bigNumSymbols.at(3), "K");
  // Compares addresses, not contents: the getter has to hand out the very same table, and an equal
  // copy would fail.
  EXPECT_EQ(&m.dicAIName_M(), &m.dicAIName);  // the player-info switch is off in the Google flow
  // The endless start levels exist in the shipped line.
  std::vector<const Tolvane::LevelConfig*> all;
  // Collects the addresses of the rows passed by ForEach, not copies, so the list is only good
  // while the loaded tables stay in place.
  m.dicLevel.ForEach([&](const Tolvane::LevelConfig& l) { all.push_back(&l); });
  m.ClassifyEndlessLevelConfig(all);
  EXPECT_FALSE(m.initLevelConfigsInEndless.empty());
  // Each level has to land in one of the two groups. A level in neither or in both would make the
  // sum differ from the table's count.
  EXPECT_EQ(m.fifLevelConfigsInEndless.size() + m.normalLevelConfigsInEndless.size(), m.dicLevel.Count());
}

TEST_F(ShippedTablesTest, LookupsOnShippedData) {
  Load();
  auto& m = ConfigMgr::Instance();
  auto& h = ConfigHelper::Instance();
  m.dicWaterColor.ForEach([&](const Tolvane::WaterColorConfig& c) {
    // Goes from id to colour and back to the id. Two rows with the same colour could lead back to
    // only one of them, so this also requires the shipped colours to differ.
    EXPECT_EQ(h.ColorToName(h.NameToColor(c.id)), c.id) << c.colorName;
    // White is also what an unknown id gives for a colour, so here it is accepted only when the
    // row itself spells "#FFFFFF".
    EXPECT_FALSE(h.NameToParColor(c.id) == engine::Color::white() && c.bubbleParCol != "#FFFFFF");
  });
  EXPECT_EQ(h.NameToColor(9999), engine::Color::white());
  for (int kind = 1; kind <= 5; ++kind) EXPECT_NE(h.GetItemConfigByItemType(kind), nullptr) << kind;
  // There is no row 999, and the lookup answers with row 1 instead of null.
  EXPECT_EQ(h.GetStickResConfig(999), m.dicStickRes.Find(1));
  EXPECT_EQ(h.GetTaskTypeByRankIndex(0), 100);
  // An index far past the ranks still gives a usable task type, 101, so callers do not get an
  // error value here.
  EXPECT_EQ(h.GetTaskTypeByRankIndex(999), 101);
  // Asserted because the next line dereferences the result.
  ASSERT_NE(h.GetTaskConfig(100, 50), nullptr);
  EXPECT_EQ(h.GetTaskConfig(100, 50)->TaskID, 100001);
  EXPECT_NE(h.GetPlayerTitleConfig(101, 50), nullptr);
  EXPECT_EQ(h.GetNewSkinConfig(0, 101), m.dicNewSkin.Find(101));
  EXPECT_EQ(h.GetNewSkinConfig(9, 201), m.dicNewSkin.Find(201));  // any other kind: backgrounds
  EXPECT_EQ(ConfigHelper::GetMagByMagName("M"), 6);
  // An empty name is a case of its own with the result 2, not an error.
  EXPECT_EQ(ConfigHelper::GetMagByMagName(""), 2);
  // Reward draws give rows of the award.
  auto rewards = h.InitRandomReward(1, false, 3);
  // The size is asserted before the rows are looked at, since an empty result would let the loop
  // below pass without checking anything.
  ASSERT_EQ(rewards.size(), 3u);
  for (const auto& r : rewards) EXPECT_EQ(r.size(), 4u);
  int drop = ConfigHelper::GetRandomRankDownNum(50);
  // The draw is random, so only its lower bound can be stated.
  EXPECT_GE(drop, 1);
}

TEST_F(ShippedTablesTest, EveryTextKeyTheGameReadsHasChineseAndEnglish) {
  // Reads the language table directly as JSON, not through ConfigMgr, so the test sees both
  // language columns of a row at once, whatever language is set.
  auto rows = nlohmann::json::parse(ReadFile(ContentConfigDir() + "/LanguageConfig.json"))["Datas"];
  // Maps each text id to its whole row. emplace leaves an existing entry alone and returns false
  // in second, which is how a duplicate id is noticed.
  std::map<std::string, nlohmann::json> byKey;
  for (auto& r : rows) EXPECT_TRUE(byKey.emplace(r["id"].get<std::string>(), r).second) << "duplicate " << r["id"];
  std::vector<std::string> keys;
  // Records each key and returns it unchanged, so calling a getter is enough to learn which key it
  // reads.
  Texts([&](const std::string& key) {
    keys.push_back(key);
    return key;
  });
  auto& lang = Tolvane::LangConfigHelper::Instance();
// The key list macro applies READ_KEY to each name it holds, turning it into a call of the getter
// with that name. A getter added to the list is covered here with no change to the test.
#define READ_KEY(key) lang.key();
  TOLVANE_LANG_KEYS(READ_KEY)
#undef READ_KEY
  lang.PlayerName();
  // The getters called here pick their key by state or switch, so one call records just the key of
  // the branch in force.
  lang.NoWayTip();
  lang.SkinUI_SkinIsAllUnlock();
  lang.SkinUI_tipCup();
  // force is true so that the month names are read even if the current language would show bare
  // numbers.
  for (int month = 1; month <= 12; ++month) lang.GetMonthLang(month, true);
  // Adds keys that the calls above may not reach, such as the endless and endgame variants of
  // NoWayTip.
  for (const char* k : {"EndlessTip_NoWayAutoReset", "EndlessNoWayTip", "NoWay_EndgameModel", "SkinUI_CoinSkinAllUnlock",
                        "taskCupTip", "OnlineLevel_timeM", "OnlineLevel_timeH", "OnlineLevel_timeD", "Task113_Des",
                        "FormatTime_Hour", "FormatTime_Day"})
    keys.push_back(k);
  for (const auto& key : keys) {
    auto it = byKey.find(key);
    // Stops at the first missing key, because the iterator is dereferenced right after.
    ASSERT_NE(it, byKey.end()) << key;
    // value() gives the empty string for an absent column, so a missing translation and a blank
    // one fail alike.
    EXPECT_FALSE(it->second.value("zh_cn", "").empty()) << key;
    EXPECT_FALSE(it->second.value("en", "").empty()) << key;
  }
}

// Every text a layout localises has its row, in Chinese and English.
TEST_F(ShippedTablesTest, EveryLayoutTextKeyHasChineseAndEnglish) {
  // Holds only ids with both texts filled in, so a layout key that has no row and one that is half
  // translated fail in the same way.
  std::set<std::string> known;
  const auto table = nlohmann::json::parse(ReadFile(ContentConfigDir() + "/LanguageConfig.json"));
  for (const auto& r : table["Datas"])
    if (!r.value("zh_cn", "").empty() && !r.value("en", "").empty()) known.insert(r["id"].get<std::string>());
  // Visits objects and arrays at any depth, so a text component nested under other nodes is found
  // too. It is a std::function because the lambda has to call itself by name.
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& n, const std::string& file) {
    if (n.is_object() && n.value("type", "") == "UILangText" && n.contains("key"))
      EXPECT_TRUE(known.count(n["key"].get<std::string>())) << n["key"] << " in " << file;
    if (n.is_structured())
      for (const auto& v : n) walk(v, file);
  };
  int layouts = 0;
  for (const auto& e : fs::recursive_directory_iterator(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane")) {
    const std::string path = e.path().string();
    // ".prefab.json" is 12 characters long. The length is tested first, since size() - 12 would
    // wrap around for a shorter path and compare() would throw.
    if (!e.is_regular_file() || path.size() < 12 || path.compare(path.size() - 12, 12, ".prefab.json") != 0) continue;
    // The last argument turns parse exceptions off: text that is not JSON gives a discarded value,
    // and the file is skipped without being counted.
    auto layout = nlohmann::json::parse(ReadFile(path), nullptr, false);
    if (layout.is_discarded()) continue;
    walk(layout, e.path().filename().string());
    ++layouts;
  }
  // Without this, a moved or empty folder would pass with nothing checked.
  EXPECT_GT(layouts, 0);
}

}  // namespace
}  // namespace foundation_test

#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Debug.h"
#include "framework/settings/FrameworkSettings.h"
#include "framework/ciphers/XXTEAHelper.h"

namespace foundation_test {
namespace {

// The packed configuration bundle, as the start-up loads it.
TEST_F(ShippedTablesTest, PackedConfigurationBundleServesEveryTable) {
  const std::string path = std::string(TOLVANE_BINARY_DIR) + "/content/Android/tolvane/data/config.pak3d";
  if (!fs::exists(path)) GTEST_SKIP() << "content not packed in this build: " << path;
  // A release pack enciphers "data/" bundles whole; a plain pack stores them as they are.
  engine::Debug::SetConsoleEnabled(false);
  // A null result is not yet a failure: the whole file is then deciphered in memory and loaded
  // from there. Only when that gives nothing either does the assertion below stop the test.
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(path);
  if (!bundle) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    bundle = engine::AssetBundle::LoadFromMemory(
        GameFramework::Tools::XXTEAHelper::Decrypt(bytes, GameFramework::FrameworkSettings::Instance().cipherKey10));
  }
  errors_.clear();  // the refused plain read is not the tables' fault
  ASSERT_NE(bundle, nullptr);
  GameFramework::AppSetting::SetEPlatformType(EReleasePlatform::RPGoogle);
  // The source is handed the raw bundle pointer, so the bundle has to stay loaded while Initialize
  // reads the tables from it.
  ConfigMgr::Instance().SetConfigABRes(std::make_unique<GameFramework::BundleConfigSource>(bundle));
  ConfigMgr::Instance().Initialize();
  EXPECT_TRUE(errors_.empty()) << AllErrors();
  EXPECT_GT(ConfigMgr::Instance().dicLevel.Count(), 0u);
  EXPECT_GT(ConfigMgr::Instance().settingConfig->perFlowWaterT, 0);
  // Comes last, after the tables have been read from the bundle and checked.
  bundle->Unload(true);
}

}  // namespace
}  // namespace foundation_test
