/*
 * Loads the game's config tables from texts in memory and checks what ConfigMgr builds from them
 * and what ConfigHelper looks up in them. Load is the way in: it lays the test's tables over the
 * shipped ones, sets the platform and initialises the manager. The platform selects a channel row,
 * the channel names a flow, and the flow's columns decide which tables, orders and weights are
 * used, so many cases change just one flow column. The manager and the reader keep their state
 * across loads, so a test that loads again resets them first.
 */
#include <climits>

#include "framework/base/GameFrameworkException.h"
#include "framework/random/RandomHelper.h"
#include "framework/services/TestResets.h"
#include "game/foundation/config/TableConfigSwitches.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace foundation_test {
namespace {

using GameFramework::EReleasePlatform;
using Tolvane::ConfigHelper;
using Tolvane::ConfigMgr;

// One flow (1) for the Google platform, whose columns the cases change.
std::string Flow(const std::string& columns) {
  // The given text is pasted in as further JSON fields after a comma, so it must hold at least one
  // field and no comma at its end.
  return R"({"Datas":[{"ProcessID":1,"skinRawIndex":1,"ItemRawIndex":1,"rankImgFlag":1,)" + columns + "}]}";
}
// Row 2 is the one found for the Google platform, and its channel columns point at flow 1, the row
// Flow makes.
const char* kChannel = R"({"Datas":[{"ChannelID":2,"channelA":1,"channelB":1,"channelC":1,"channelD":1,"channelE":1}]})";

class ConfigMgrTest : public FoundationTest {
 protected:
  // A table left out of the map keeps its shipped text, and an entry without a value makes the
  // table missing. The channel and flow tables are filled in only when the test has not named
  // them.
  void Load(std::map<std::string, std::optional<std::string>> tables) {
    if (!tables.count("ProcesChannelConfig")) tables["ProcesChannelConfig"] = kChannel;
    if (!tables.count("ProcessDyConfig")) tables["ProcessDyConfig"] = Flow(R"("isOpenPlayerInfo":0)");
    // Must come before Initialize, which picks the channel row by platform.
    GameFramework::AppSetting::SetEPlatformType(EReleasePlatform::RPGoogle);
    ConfigMgr::Instance().SetConfigABRes(std::make_unique<MemoryConfigSource>(std::move(tables), true));
    ConfigMgr::Instance().Initialize();
  }
};

TEST_F(ConfigMgrTest, ASecondInitializeReloadsNothing) {
  Load({});
  int reads = GameFramework::ConfigRead::loadStartCount;
  // The number of table reads one full load starts; adding a table to the load changes it.
  EXPECT_EQ(reads, 36);
  // Turned off by hand to see that Initialize sets it even when it loads nothing.
  GameFramework::ConfigRead::IsUserJsonUtility = false;
  ConfigMgr::Instance().Initialize();
  EXPECT_EQ(GameFramework::ConfigRead::loadStartCount, reads);
  EXPECT_TRUE(GameFramework::ConfigRead::IsUserJsonUtility);  // set again every time
  ConfigMgr::Init();  // game exit: the next instance is empty
  EXPECT_FALSE(ConfigMgr::Instance().IsInitialize);
  EXPECT_TRUE(ConfigMgr::Instance().dicLevel.Empty());
}

TEST_F(ConfigMgrTest, TablesReadAheadLoadAsTheTablesReadInTheirTurn) {
  // Writes rows of several tables into one text, so two loads can be compared without comparing
  // row types.
  auto snapshot = [] {
    auto& m = ConfigMgr::Instance();
    std::string s;
    m.dicLevel.ForEach([&](const Tolvane::LevelConfig& l) {
      s += std::to_string(l.id) + ":" + std::to_string(l.cupWaterNum) + ":" + std::to_string(l.levelDiffId) + ":";
      for (const auto& w : l.waters) s += w + ",";
      s += "\n";
    });
    m.dicAINameNew.ForEach([&](const Tolvane::AINameNewConfig& r) { s += std::to_string(r.id) + r.en + ";"; });
    m.dicNewSkin.ForEach([&](const Tolvane::NewSkinConfig& r) { s += std::to_string(r.id) + ";"; });
    s += "|" + std::to_string(m.dicProcessDy.Count()) + "|" + std::to_string(m.cupSkinConfig.size()) + "|" +
         std::to_string(m.settingConfig->endlessInitLevelCupN);
    return s;
  };
  Load({});
  const std::string plain = snapshot();
  // The logged errors are part of the comparison: reading ahead must neither lose nor add one.
  const auto plainErrors = errors_;
  // Guards the comparison, as two empty loads would be equal as well.
  ASSERT_GT(ConfigMgr::Instance().dicLevel.Count(), 100u);
  errors_.clear();
  // Clears the first load completely; the quiet services go with it and have to be installed again
  // before the second one.
  ResetAll();
  InstallQuietCore();
  // The shipped texts, read ahead; the two tables the load gives its own texts are read in their turn.
  ConfigMgr::ReadTablesAhead([] {
    std::map<std::string, std::string> texts;
    for (const auto& f : fs::directory_iterator(ContentConfigDir()))
      texts[f.path().stem().string()] = ReadFile(f.path().string());
    return texts;
  });
  Load({});
  EXPECT_EQ(snapshot(), plain);
  EXPECT_EQ(errors_, plainErrors);
}

// The platform needs a channel row and the channel needs a flow that exists. The first case has a
// row only for channel 1, the second points channel 2 at flow 77; both must throw and leave the
// manager uninitialised.
TEST_F(ConfigMgrTest, MissingChannelOrFlowRowStopsTheSetUpNamingPlatformAndFlow) {
  struct Case {
    const char* what;
    const char* channel;
    std::vector<std::string> mustName;
  };
  const Case cases[] = {
      {"no channel row for the platform", R"({"Datas":[{"ChannelID":1,"channelA":1}]})", {"RPGoogle"}},
      {"the channel names a flow that is not there", R"({"Datas":[{"ChannelID":2,"channelA":77}]})", {"RPGoogle", "77"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without both resets the second case would meet the state of the first.
    GameFramework::TestResets::Run("ConfigMgr");
    GameFramework::TestResets::Run("ConfigRead");
    errors_.clear();
    try {
      Load({{"ProcesChannelConfig", c.channel}});
      // Reached only if Load returns, which would mean the broken tables were accepted.
      ADD_FAILURE() << "set-up went on";
    } catch (const GameFramework::GameFrameworkException& e) {
      for (const auto& part : c.mustName) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
    EXPECT_FALSE(ConfigMgr::Instance().IsInitialize);
    // Besides the exception, exactly one error names the platform; the list was cleared for this
    // case.
    EXPECT_EQ(ErrorsWith("RPGoogle"), 1);
  }
}

TEST_F(ConfigMgrTest, MissingSettingRecordReadsAsZerosInsteadOfNull) {
  Load({{"SettingConfig", std::nullopt}});
  // Code that reads a setting may use the pointer without a null check even when the table is
  // missing.
  ASSERT_NE(ConfigMgr::Instance().settingConfig, nullptr);
  EXPECT_EQ(ConfigMgr::Instance().settingConfig->perFlowWaterT, 0);
  EXPECT_EQ(ErrorsWith("配置文件不存在SettingConfig"), 1);
}

// Type 1 goes to the coin gifts and type 2 to the ad gifts; type 3 goes nowhere. The keys are
// running positions from 0 and not ids: coin gifts 1 and 4 sit at keys 0 and 1.
TEST_F(ConfigMgrTest, GiftsOfAnotherTypeAreInNeitherDictionary) {
  Load({{"SpecialGiftConfig", R"({"Datas":[{"id":1,"GiftType":1},{"id":2,"GiftType":3},{"id":3,"GiftType":2},{"id":4,"GiftType":1}]})"}});
  auto& m = ConfigMgr::Instance();
  ASSERT_EQ(m.coinGiftConfig.size(), 2u);
  EXPECT_EQ(m.coinGiftConfig.at(0)->id, 1);
  EXPECT_EQ(m.coinGiftConfig.at(1)->id, 4);
  ASSERT_EQ(m.AdGiftConfig.size(), 1u);
  EXPECT_EQ(m.AdGiftConfig.at(0)->id, 3);
}

TEST_F(ConfigMgrTest, ASkinOfAnUnknownKindIsLoggedOnceAndSkipped) {
  Load({{"NewSkinConfig", R"({"Datas":[{"id":1,"skinType":0,"rawIndex01":1},{"id":2,"skinType":5},{"id":3,"skinType":2,"resIndex":7}]})"}});
  auto& m = ConfigMgr::Instance();
  // The message ends with the kind and then the row id, here kind 5 in row 2.
  EXPECT_EQ(ErrorsWith("Error:读取皮肤配置错误：5:2"), 1);
  // Summed over all five dictionaries, so the unknown skin cannot have slipped into another one.
  EXPECT_EQ(m.cupSkinConfig.size() + m.bgSkinConfig.size() + m.headSkinConfig.size() + m.headFrameSkinConfig.size() +
                m.comEffectSkinConfig.size(),
            2u);
  EXPECT_EQ(m.aiRandomHeadResIdList, std::vector<int>{7});
  // Row 1 is the only one with a rawIndex01 and is the cup default. The head skin has none, so its
  // lookup gives 0 and logs; a null dictionary also gives 0, with a message of its own.
  EXPECT_EQ(m.GetDefaultSkinId(&m.cupSkinConfig), 1);
  EXPECT_EQ(m.GetDefaultSkinId(&m.headSkinConfig), 0);
  EXPECT_EQ(ErrorsWith("Error：不存在默认皮肤配置:1"), 1);
  EXPECT_EQ(m.GetDefaultSkinId(nullptr), 0);
  EXPECT_EQ(ErrorsWith("Error：读取默认皮肤错误：配置数据为空"), 1);
}

// The flow's number picks the column and the column holds a position from 0. With column 1 item 2
// is at 0, item 3 at 1 and item 1 at 2, giving 2, 3, 1. No item has a column 3, so all read 0 and
// land in the first place, where the last one stays: 3, 0, 0.
TEST_F(ConfigMgrTest, BoosterOrderFollowsTheFlowsRawIndexColumn) {
  const char* items = R"({"Datas":[{"ItemID":1,"ItemType":1,"rawIndex01":2,"rawIndex02":0},{"ItemID":2,"ItemType":2,"rawIndex01":0,"rawIndex02":1},{"ItemID":3,"ItemType":3,"rawIndex01":1,"rawIndex02":2}]})";
  struct Case {
    int column;
    std::vector<int> order;
  };
  for (const Case& c : {Case{1, {2, 3, 1}}, Case{2, {1, 2, 3}}, Case{3, {3, 0, 0}}}) {
    SCOPED_TRACE(c.column);
    GameFramework::TestResets::Run("ConfigMgr");
    GameFramework::TestResets::Run("ConfigRead");
    Load({{"ItemConfig", items},
          {"ProcessDyConfig", R"({"Datas":[{"ProcessID":1,"rankImgFlag":1,"ItemRawIndex":)" + std::to_string(c.column) + "}]}"}});
    EXPECT_EQ(ConfigMgr::Instance().mainfunItemSortList, c.order);
  }
}

// With player info off, flag 1 takes the randomWeigInA column and flag 2 randomWeigInG, and a row
// of weight 0 is left out. With it on, the matching _N column decides who enters, while the weight
// comes from randomWeigInA: flag 2 admits both rows, with 3 and 0. Other flags give an empty list.
TEST_F(ConfigMgrTest, NameWeightsFollowTheRankFlagAndPlayerInfoSwitch) {
  const char* heads = R"({"Datas":[{"id":1,"randomWeigInA":3,"randomWeigInG":0,"randomWeigInA_N":0,"randomWeigInG_N":1},{"id":2,"randomWeigInA":0,"randomWeigInG":5,"randomWeigInA_N":1,"randomWeigInG_N":1}]})";
  struct Case {
    int flag;
    int playerInfo;
    std::vector<std::pair<int, int>> entries;  // id, weight
  };
  const Case cases[] = {{1, 0, {{1, 3}}}, {2, 0, {{2, 5}}}, {1, 1, {{2, 0}}}, {2, 1, {{1, 3}, {2, 0}}}, {0, 0, {}}, {3, 1, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "flag " << c.flag << " player info " << c.playerInfo);
    GameFramework::TestResets::Run("ConfigMgr");
    GameFramework::TestResets::Run("ConfigRead");
    Load({{"HeadAINameConfigConfig", heads},
          {"ProcessDyConfig", R"({"Datas":[{"ProcessID":1,"rankImgFlag":)" + std::to_string(c.flag) +
                                   R"(,"isOpenPlayerInfo":)" + std::to_string(c.playerInfo) + "}]}"}});
    std::vector<std::pair<int, int>> got;
    for (const auto& e : ConfigMgr::Instance().nameRandomList) got.emplace_back(e.Value(), e.Weight());
    EXPECT_EQ(got, c.entries);
  }
}

TEST_F(ConfigMgrTest, PlayerInfoSwitchChoosesTheAINameTable) {
  Load({});
  auto& off = ConfigMgr::Instance();
  // Compares addresses, since the question is which table is handed out and not what it holds.
  EXPECT_EQ(&off.dicAIName_M(), &off.dicAIName);
  // The reference taken above is not used again after this reset.
  GameFramework::TestResets::Run("ConfigMgr");
  GameFramework::TestResets::Run("ConfigRead");
  Load({{"ProcessDyConfig", Flow(R"("isOpenPlayerInfo":1)")}});
  auto& on = ConfigMgr::Instance();
  EXPECT_NE(&on.dicAIName_M(), &on.dicAIName);
  ASSERT_EQ(on.dicAIName_M().Count(), on.dicAINameNew.Count());
  EXPECT_EQ(on.dicAIName_M().At(0).en, on.dicAINameNew.At(0).en);
}

TEST_F(ConfigMgrTest, EmptyPicturePuzzleTableSetsTheLargestUnlockLevel) {
  // Installed before Load because the unlock level is passed on to the home service during the
  // set-up.
  auto& home = testsupport::InstallFake<testsupport::UnlockLevelHome>(Tolvane::HomeServices());
  Load({{"SpuzzleLvActivityConfig", R"({"Datas":[]})"}});
  // The largest int stands for a level no player reaches, so an empty table keeps the feature
  // locked; manager and home service must agree on it.
  EXPECT_EQ(ConfigMgr::Instance().spuzzleUnlockLv, INT_MAX);
  EXPECT_EQ(home.spuzzleUnlockLv, INT_MAX);
}

// Kind 0 uses RankSubConfig and kind 1 RankSubAConfig. Neither has a row 42, so row 1 is returned
// instead of null. The player's first rank is the last row's areaValue, 50 or 100.
TEST_F(ConfigMgrTest, RankSubTableByFlowWithRowOneAsFallback) {
  const char* sub = R"({"Datas":[{"id":1,"areaValue":10,"randValue":[1,2]},{"id":2,"areaValue":50,"randValue":[3,4]}]})";
  const char* subA = R"({"Datas":[{"id":1,"areaValue":100,"randValue":[5,6]}]})";
  for (int kind : {0, 1}) {
    GameFramework::TestResets::Run("ConfigMgr");
    GameFramework::TestResets::Run("ConfigRead");
    Load({{"RankSubConfig", sub}, {"RankSubAConfig", subA},
          {"ProcessDyConfig", R"({"Datas":[{"ProcessID":1,"rankImgFlag":1,"rankSubConfig":)" + std::to_string(kind) + "}]}"}});
    auto& m = ConfigMgr::Instance();
    ASSERT_NE(m.GetCurRankSubConfig(42), nullptr);
    EXPECT_EQ(m.GetCurRankSubConfig(42)->id, 1);
    EXPECT_EQ(m.GetCurRankSubCount(), kind == 0 ? 2 : 1);
    EXPECT_EQ(m.PlayerInitRank(), kind == 0 ? 50 : 100);
    // A rank above every threshold draws from the last row walked.
    GameFramework::RandomHelper::Seed(7);
    int drop = ConfigHelper::GetRandomRankDownNum(100000);
    EXPECT_GE(drop, kind == 0 ? 3 : 5);
    EXPECT_LE(drop, kind == 0 ? 4 : 6);
  }
}

TEST_F(ConfigMgrTest, LevelGroupsDrawDistinctLevelsPerGroup) {
  const char* levels = R"({"Datas":[{"id":1,"levelDiffId":1},{"id":2,"levelDiffId":2},{"id":3,"levelDiffId":1},{"id":4,"levelDiffId":1},{"id":5,"levelDiffId":2}]})";
  Load({{"LevelConfig", levels}});
  auto& m = ConfigMgr::Instance();
  // Asking for 10 is no error: group 1 gives its three levels and group 2 its two, none repeated.
  auto stacks = m.RandomListTemp(m.dicLevel, 10);  // more than any group holds
  ASSERT_EQ(stacks.size(), 2u);
  std::multiset<int> group1;
  // Works on a copy, because reading a stack empties it. The multiset would show a level drawn
  // twice, which a set would hide.
  for (auto s = stacks.at(1); !s.empty(); s.pop()) group1.insert(s.top());
  EXPECT_EQ(group1, (std::multiset<int>{1, 3, 4}));
  EXPECT_EQ(stacks.at(2).size(), 2u);
  // Group 1 holds 1, 3 and 4 and the second list leaves out 3. The order is random, so the result
  // is sorted before it is compared.
  auto list = m.GetEveryChallRandomLevelList(m.dicLevel, {1}, {3});
  std::sort(list.begin(), list.end());
  EXPECT_EQ(list, (std::vector<int>{1, 4}));
}

TEST_F(ConfigMgrTest, GuideLookupWalksInTableOrder) {
  const char* guides = R"({"Datas":[
    {"GuideID":1,"GuideStep":1,"GuideStartType":1,"GuideStartParam":3,"GuideTargetParam":4},
    {"GuideID":2,"GuideStep":1,"GuideStartType":1,"GuideStartParam":5,"GuideTargetParam":1},
    {"GuideID":3,"GuideStep":1,"GuideStartType":0,"GuideStartParam":2,"GuideTargetParam":4},
    {"GuideID":4,"GuideStep":1,"GuideStartType":0,"GuideStartParam":8,"GuideTargetParam":0}]})";
  Load({{"GuideConfig", guides}});
  auto& h = ConfigHelper::Instance();
  struct Case {
    int startType, step, param, itemType, guide;  // 0: none
  };
  // An ordinary row fits when its GuideStartParam is at least the argument: with 3, row 2's value
  // 5 will do, while with 9 neither 3 nor 5 does. The add-tube row works the other way round and
  // needs the argument to have reached its own value, 2.
  const Case cases[] = {
      {1, 1, 3, 4, 1},  // configured argument reached and the target matches
      {1, 1, 3, 1, 2},  // first row's target differs: the walk goes on
      {1, 1, 9, 1, 0},  // no row reaches the argument
      {0, 1, 2, 4, 3},  // add-tube guide at its level
      {0, 1, 1, 4, 0},  // add-tube guide not reached yet: the walk stops
      {0, 1, 5, 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startType << "/" << c.param << "/" << c.itemType);
    const auto* g = h.GetGuideConfig(c.startType, c.step, c.param, c.itemType);
    // No guide is a null pointer, counted as 0 so that such cases fit the same table.
    EXPECT_EQ(g ? g->GuideID : 0, c.guide);
  }
}

TEST_F(ConfigMgrTest, RewardDrawsSkipLockedBoostersAndPlaceTheBestReward) {
  const char* awards = R"({"Datas":[
    {"AwardID":1,"FreeAwards":[{"datas":[3,1,1,90]},{"datas":[0,10,20,10]},{"datas":[0,1,2]}],"ADAwards":[{"datas":[1,1,1,5]}],"BestAward":[0,999,999,0],"BestTime":1}]})";
  Load({{"NormalAwardConfig", awards}});
  auto& h = ConfigHelper::Instance();
  // Installed before the draws, which ask it what is locked.
  testsupport::InstallFake<testsupport::LookupLevel>(Tolvane::ConfigHelperServices()).locked = {3};  // hint locked
  // The picks are positions in FreeAwards, counted from 0. Fifty draws make it all but impossible
  // to miss an open first row by chance.
  auto picks = h.GetRandomRewardData(ConfigMgr::Instance().dicNormalAward.Find(1)->FreeAwards, 50);
  ASSERT_EQ(picks.size(), 50u);
  for (int p : picks) EXPECT_EQ(p, 1);  // neither the hint row nor the three-value row
  // BestTime 1 replaces one free draw, none of the ad draws.
  auto free = h.InitRandomReward(1, false, 4);
  // Four draws asked for and BestTime 1: the best reward appears exactly once.
  EXPECT_EQ(std::count(free.begin(), free.end(), std::vector<int>{0, 999, 999, 0}), 1);
  auto ad = h.InitRandomReward(1, true, 4);
  EXPECT_EQ(std::count(ad.begin(), ad.end(), std::vector<int>{0, 999, 999, 0}), 0);
  EXPECT_TRUE(h.InitRandomReward(77, false, 2).empty());  // unknown award: nothing, logged
  EXPECT_EQ(ErrorsWith("77"), 1);
}

TEST_F(ConfigMgrTest, TaskTypeTextSwitchesUnderArchiveRank) {
  Load({{"ProcessDyConfig", Flow(R"("isOpenArchRank":1)")}});
  // The task's type is the id without its last three digits: 102005 belongs to type 102 and 101001
  // to type 101.
  const auto* row = ConfigHelper::Instance().GetTaskTypeConfigByTaskID(102005);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->TaskDescri, "Task113_Des");
  EXPECT_EQ(ConfigMgr::Instance().dicTaskType.Find(102)->TaskDescri, "Task113_Des");  // the shared row changed
  // A type outside the switch keeps its own text under the same flow.
  EXPECT_EQ(ConfigHelper::Instance().GetTaskTypeConfigByTaskID(101001)->TaskDescri, "Task101_Des");
}

// One stored text has a leading # and the other has not; matching the end finds both. A colour in
// no row gives 0.
TEST_F(ConfigMgrTest, ColourLookupsMatchTheEndOfTheStoredText) {
  Load({{"WaterColorConfig", R"({"Datas":[{"id":1,"colorName":"#FF0000","colorName_SM":"#808080"},{"id":2,"colorName":"00FF00","bubbleParCol":"nonsense"}]})"}});
  auto& h = ConfigHelper::Instance();
  EXPECT_EQ(h.ColorToName(engine::Color(1, 0, 0)), 1);
  EXPECT_EQ(h.ColorToName(engine::Color(0, 1, 0)), 2);
  EXPECT_EQ(h.ColorToName(engine::Color(0, 0, 1)), 0);
  // The reference is kept so the test can turn on blind while the fake is installed; the same id
  // then yields the colorName_SM colour.
  auto& level = testsupport::InstallFake<testsupport::LookupLevel>(Tolvane::ConfigHelperServices());
  EXPECT_EQ(h.NameToColor(1), engine::Color(1, 0, 0));
  level.blind = true;
  // Hex 80 is 128, so #808080 is 128/255 in each channel.
  EXPECT_EQ(h.NameToColor(1), engine::Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f));
  EXPECT_EQ(h.NameToParColor(2), engine::Color::white());  // unparsable: white, logged
  EXPECT_EQ(ErrorsWith("nonsense"), 1);
}

// The part after the semicolon has to be a listed word in exactly that case: YOU passes and you
// does not, whatever picture name stands in front.
TEST_F(ConfigMgrTest, PlayerNameCheckUsesTheWordListWithPlayerInfoOff) {
  Load({});
  auto& h = ConfigHelper::Instance();
  EXPECT_TRUE(h.IsPlayerName("head_1;YOU"));
  EXPECT_FALSE(h.IsPlayerName("head_1;you"));
  EXPECT_TRUE(h.IsPlayerName("flag_cn;我"));
  EXPECT_FALSE(h.IsPlayerName("flag_cn;小明"));
}

}  // namespace
}  // namespace foundation_test
