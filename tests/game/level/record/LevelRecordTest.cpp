/*
 * Checks how the hub's level record is saved, read back, upgraded from older formats and repaired
 * when its content is bad. A test usually writes a file with WriteSaved, calls Restart so the
 * managers read it, and then looks at the hub. ReadSaved returns the readable text, while ReadFile
 * returns the raw bytes on disk, which are enciphered. A file must be in place before Restart, and
 * raw bytes needed for a comparison must be taken before it too.
 */
#include <limits>

#include "tests/game/level/LevelTestSupport.h"

namespace level_test {
namespace {

TEST_F(LevelTest, AFirstStartSavesTheFreshRecordEncipheredAndReadsItBackAfterARestart) {
  EXPECT_EQ(hub().CurLevelIndex(), 1);
  EXPECT_EQ(hub().CurCoinNum(), ConfigMgr::Instance().settingConfig->initCoinNum);
  EXPECT_TRUE(hub().IsFirstEnterGame());
  hub().SetCurLevelIndex(7);
  hub().SetCurMaxLevelIndex(7);
  hub().AddCoin(35);
  // No save is asked for here, so the setters and AddCoin must have written the record themselves.
  const std::string raw = foundation_test::ReadFile(SaveFile("LevelManager"));
  ASSERT_FALSE(raw.empty());
  EXPECT_EQ(raw.find("curleveIndex"), std::string::npos);  // enciphered
  const std::string plain = ReadSaved("LevelManager");
  // rfind with position 0 matches only at the start of the text, so this also fixes the order of
  // the first three fields.
  EXPECT_EQ(plain.rfind("{\"curleveIndex\":7,\"curMaxLevelIndex\":7,\"coinNum\":", 0), 0u) << plain;
  EXPECT_LT(plain.find("\"savePortCoin\""), plain.find("\"curIsBlindlessModel\""));
  const int coins = hub().CurCoinNum();
  Restart();
  EXPECT_EQ(hub().CurLevelIndex(), 7);
  EXPECT_EQ(hub().CurCoinNum(), coins);
}

TEST_F(LevelTest, AnOlderFormatFileIsUpgradedOnceAndSavedInTheNewFormat) {
  WriteSaved("LevelManager",
             R"({"CurLevelIndex":12,"CurMaxLevelIndex":15,"coinNum":340,"curSavePortCoinNum":25,)"
             R"("isFirstEnterGame":false,"curLevelIsFirstCom":true,"restartTimes":9,"isAlreadyRemoveAD":true})");
  Restart();
  const LevelData& d = hub().Data();
  EXPECT_EQ(d.curleveIndex, 12);
  EXPECT_EQ(d.curMaxLevelIndex, 15);
  EXPECT_EQ(d.coinNum, 340);
  // The older file calls this value curSavePortCoinNum; the upgrade carries it over under the new
  // name.
  EXPECT_EQ(d.savePortCoin, 25);
  EXPECT_FALSE(d.isFirstEnterGame);
  EXPECT_TRUE(d.isOncePassLv);
  // The older file has no entry for this field or the next, so they come out as false and empty.
  EXPECT_FALSE(d.isUnlockSavePort);
  EXPECT_TRUE(d.oncePassLvs.empty());
  hub().OnSave();
  const std::string saved = ReadSaved("LevelManager");
  // The search is case-sensitive: the older key starts with a capital and the new curleveIndex
  // does not match it.
  EXPECT_EQ(saved.find("CurLevelIndex"), std::string::npos) << saved;
  hub().SetCurLevelIndex(13);
  Restart();
  EXPECT_EQ(hub().CurLevelIndex(), 13);  // the upgrade does not run again
  EXPECT_EQ(hub().CurMaxLevelIndex(), 15);
}

TEST_F(LevelTest, LoadingNormalisesCoinsAndTheHighestLevel) {
  struct Case {
    const char* text;
    int level, maxLevel, coins;
  };
  const int init = ConfigMgr::Instance().settingConfig->initCoinNum;
  // Zero coins become the starting amount, a highest level below the current one is raised to it
  // (3 becomes 8), and a consistent record passes through unchanged.
  const Case cases[] = {
      {R"({"curleveIndex":5,"curMaxLevelIndex":9,"coinNum":0})", 5, 9, init},
      {R"({"curleveIndex":8,"curMaxLevelIndex":3,"coinNum":11})", 8, 8, 11},
      {R"({"curleveIndex":2,"curMaxLevelIndex":2,"coinNum":4})", 2, 2, 4},
  };
  for (const auto& c : cases) {
    WriteSaved("LevelManager", c.text);
    Restart();
    EXPECT_EQ(hub().CurLevelIndex(), c.level) << c.text;
    EXPECT_EQ(hub().CurMaxLevelIndex(), c.maxLevel) << c.text;
    EXPECT_EQ(hub().CurCoinNum(), c.coins) << c.text;
  }
}

// A number out of its field's range is brought in alone: the level stays,
// the file is kept as a copy, and a line names the file and the field.
TEST_F(LevelTest, OutOfRangeNumbersAreBroughtInFieldByField) {
  struct Case {
    const char* text;
    const char* field;
    int maxLevel, coins;
    std::vector<int> oncePassLvs;
  };
  const int init = ConfigMgr::Instance().settingConfig->initCoinNum;
  const int top = std::numeric_limits<int>::max();
  // Numbers above int's range become its maximum and negative ones become 0, after which the usual
  // loading rules apply. So -40 coins end as the starting amount, and a highest level of -3 ends
  // as the current level 66. 4294967296 is 2 to the 32nd, which a plain cut to 32 bits would turn
  // into 0 instead of the maximum.
  const Case cases[] = {
      {R"({"curleveIndex":66,"curMaxLevelIndex":66,"coinNum":99999999999})", "coinNum", 66, top, {}},
      {R"({"curleveIndex":66,"curMaxLevelIndex":66,"coinNum":1e300})", "coinNum", 66, top, {}},
      {R"({"curleveIndex":66,"curMaxLevelIndex":66,"coinNum":-40})", "coinNum", 66, init, {}},
      {R"({"curleveIndex":66,"curMaxLevelIndex":-3,"coinNum":40})", "curMaxLevelIndex", 66, 40, {}},
      {R"({"curleveIndex":66,"curMaxLevelIndex":66,"coinNum":40,"oncePassLvs":[3,-9,4294967296]})",
       "oncePassLvs", 66, 40, {3, 0, top}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A copy left by the case before would otherwise be taken for this one's.
    std::filesystem::remove(SaveFile("LevelManager") + ".damaged");
    WriteSaved("LevelManager", c.text);
    const std::string before = foundation_test::ReadFile(SaveFile("LevelManager"));
    // Cleared so that the count below covers this restart alone.
    warnings_.clear();
    Restart();
    EXPECT_EQ(hub().CurLevelIndex(), 66);
    EXPECT_EQ(hub().CurMaxLevelIndex(), c.maxLevel);
    EXPECT_EQ(hub().CurCoinNum(), c.coins);
    EXPECT_EQ(hub().Data().oncePassLvs, c.oncePassLvs);
    // One line is expected for a field, not for a number: the list case has two bad entries and
    // still gives 1.
    EXPECT_EQ(WarningsWith(SaveFile("LevelManager") + ": " + c.field), 1);
    EXPECT_EQ(foundation_test::ReadFile(SaveFile("LevelManager") + ".damaged"), before);
  }
}

TEST_F(LevelTest, AnUnreadableRecordIsKeptAsACopyAndTheLevelsWonAfterItAreSaved) {
  // A string where a number belongs in an unclosed object, an array, a text cut off after a key,
  // and null: none gives a usable record, so the game starts at level 1.
  for (const char* text : {"{\"curleveIndex\":\"twelve\"", "[1,2,3]", "{\"curleveIndex\":", "null"}) {
    std::filesystem::remove(SaveFile("LevelManager") + ".damaged");
    WriteSaved("LevelManager", text);
    const std::string before = foundation_test::ReadFile(SaveFile("LevelManager"));
    Restart();
    EXPECT_GE(ErrorsWith("LevelData数据解析出错："), 1) << text;
    EXPECT_EQ(hub().CurLevelIndex(), 1) << text;
    hub().SetCurLevelIndex(4);
    GameFramework::DataManagerPool::Instance().SaveData();
    // Saving the new record must leave the copy alone; it still holds the bytes that could not be
    // read.
    EXPECT_EQ(foundation_test::ReadFile(SaveFile("LevelManager") + ".damaged"), before) << text;
    Restart();
    EXPECT_EQ(hub().CurLevelIndex(), 4) << text;
  }
}

TEST_F(LevelTest, RestartCountsSaveAsLevelCountStringsAndContinueAfterARestart) {
  hub().SetCurLevelIndex(12);
  for (int i = 0; i < 3; ++i) hub().RecodeCurRestartNum();
  hub().SetCurLevelIndex(40);
  hub().RecodeCurRestartNum();
  const auto saved = LevelData::FromJson(ReadSaved("LevelManager"));
  // Each entry is the level, an underscore and its count: three restarts on level 12 give 12_3.
  EXPECT_EQ(saved.restartNumRecod, (std::vector<std::string>{"12_3", "40_1"}));
  Restart();
  hub().SetCurLevelIndex(12);
  EXPECT_TRUE(hub().restartNumDic.has_value());
  hub().RecodeCurRestartNum();
  // The count goes on from the saved 3 to 4, and level 40's entry is kept.
  EXPECT_EQ(LevelData::FromJson(ReadSaved("LevelManager")).restartNumRecod,
            (std::vector<std::string>{"12_4", "40_1"}));
  // No level is entered in this test, so the config and mode that the skip check looks at are set
  // by hand.
  hub().curLevelConfig = NormalLevelControl::I()->GetRealLvConfig(12);
  hub().SetCurLevelModelType(LevelModelType::NormalModel);
  EXPECT_TRUE(hub().CheckIsShowSkip());
  // A part that is not a number reads as 0 and the entry is kept, so 7_x gives level 7 with count
  // 0, and y_2 gives level 0 with count 2.
  EXPECT_EQ(LevelManager::ParseRestartCounts({"7_x", "y_2"}), (RestartTable{{7, 0}, {0, 2}}));
}

TEST_F(LevelTest, TheOlderHomeLevelRecordIsTakenOverAtStart) {
  WriteSaved("HomeLevelDataManager", R"({"HaveOnceComplete":[3,5,3],"isHasPopFirstPassUI":true,"isUnlockSavePort":true})");
  Restart();
  // The repeated 3 is dropped and the order of first appearance stays.
  EXPECT_EQ(hub().oncePassLv(), (std::vector<int>{3, 5}));
  EXPECT_TRUE(hub().IsHaveShowOncePassPop());
  EXPECT_TRUE(hub().IsUnlockSavePort());
}

TEST_F(LevelTest, TheColourBlindSettingIsStoredOnlyWhileItsSwitchIsOn) {
  // Replaces just this switch; the rest answer as in FakeSwitches.
  struct Blind : FakeSwitches {
    bool isOpenBlindlessModel() override { return false; }
  };
  LevelProcessSwitches().Install(std::make_unique<Blind>());
  hub().SetCurIsBlindlessModel(true);
  EXPECT_FALSE(hub().CurIsBlindlessModel());
  // The stored field is checked as well as the getter, so the value is not merely hidden while the
  // switch is off.
  EXPECT_EQ(hub().Data().curIsBlindlessModel, 0);
}

}  // namespace
}  // namespace level_test
