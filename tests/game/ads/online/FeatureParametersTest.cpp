// The feature parameters reach the controls that read them: the level-table
// variant the configuration manager applies, the pour speed the process
// control hands to the board, and the hosted-game and New-Year records,
// whatever the online value holds.

#include <gtest/gtest.h>
#include "framework/services/TestResets.h"

#include "game/ads/online/FeatureParameters.h"
#include "game/foundation/services/OnlineParamServices.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using namespace ads_test;

// Writes raw values into the fake game's default rows, has FeatureParameters read them, and checks
// what arrives on the consuming side rather than the parsed text. The answers are kept in state
// that outlives a test, so the fixture resets it before and after each one. The tests differ in
// how the read happens: through the installed service, through ReadAtPostLoad, or on the first
// call of an accessor.
class FeatureParams : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    GameFramework::TestResets::Run("FeatureParameters");
    game->prefs = {{"MainGamName_qv", "Tolvane"}, {"IsOpenH5Ctrl", "1"}};
  }
  void TearDown() override {
    GameFramework::TestResets::Run("FeatureParameters");
    AdsTest::TearDown();
  }
  // Returns the process control's own record by reference, so assigning to it in a test changes
  // what the control itself holds.
  ProcessFixPushSpeed& Speed() { return ProcessControl::I()->fixPushSpeedConfigData; }
};

TEST_F(FeatureParams, TheLevelTableVariantGoesToTheConfigurationManager) {
  FeatureParameters::Install();
  ASSERT_TRUE(OnlineParamServices().IsInstalled());
  struct Case {
    const char* value;
    int index;
  };
  // A value counts only as one whole integer. "2_3" has two fields and 99999999999 does not fit an
  // int, so both fall back to variant 0, like "x" and the empty value.
  for (const Case& c : {Case{"2", 2}, Case{"3", 3}, Case{"7", 7}, Case{"x", 0}, Case{"", 0}, Case{"2_3", 0},
                        Case{"99999999999", 0}}) {
    SCOPED_TRACE(c.value);
    game->SetDefault(1010, c.value);
    // The -1 stands for no answer, which keeps it apart from a real answer of 0.
    EXPECT_EQ(OnlineParamServices()->LevelListTypeIndex().value_or(-1), c.index);
  }
}

struct SpeedCase {
  const char* value;
  bool processSwitch;
  int maxLevel;
  int speed;  // hundredths, handed to the process control; a speed of 0 gives the base
};

TEST_F(FeatureParams, ThePourSpeedReachesTheProcessControlOnlyWhenItsSwitchIsOn) {
  // Thresholds come before the underscore, speeds after. With 0/50/100 and 120/150, level 30 lies
  // between 0 and 50 and gets 120, level 70 gets 150. A part that does not parse, or a wrong
  // number of parts, gives 120, and a closed switch gives 100 even where the value says 150.
  for (const SpeedCase& c : {SpeedCase{"0/50/100_120/150", true, 30, 120}, SpeedCase{"0/50/100_120/150", true, 70, 150},
                             SpeedCase{"0/50/100_120/150", false, 70, 100}, SpeedCase{"10/x_120/150", true, 5, 120},
                             SpeedCase{"10/50_y/150", true, 20, 120}, SpeedCase{"_", true, 70, 120}, SpeedCase{"10/50", true, 70, 120},
                             SpeedCase{"", true, 70, 120},
                             SpeedCase{"1/2_3/4_5", true, 70, 120}}) {
    SCOPED_TRACE(std::string(c.value) + (c.processSwitch ? " on" : " off") + " at " + std::to_string(c.maxLevel));
    game->SetDefault(1012, c.value);
    game->maxLevel = c.maxLevel;
    // A fresh record per case, so the speed checked below cannot be left over from the case
    // before. The switch has to be set after this line, which would overwrite it.
    Speed() = ProcessFixPushSpeed{};
    Speed().isOpen = c.processSwitch;
    FeatureParameters::ReadAtPostLoad();
    ASSERT_TRUE(Speed().checkCurFixPushSp) << "the level control's check reaches the record";
    Speed().checkCurFixPushSp();
    EXPECT_EQ(Speed().curFixPushSp, c.speed);
  }
}

TEST_F(FeatureParams, HostedGameAndNewYearRecordsAreKeptWhateverTheValue) {
  struct Case {
    const char* guide;
    bool open;
    int unlockLv;
    const char* name;
    bool hasName;
  };
  // One bad field drops the whole guide: "1_10_x_5" yields unlock level 0 although its second
  // field reads 10. The name is not cut, so "Sorting_Fun" keeps its underscore, and an empty name
  // counts as no name.
  for (const Case& c : {Case{"1_10_1_5", true, 10, "Sorting_Fun", true}, Case{"1_10_x_5", false, 0, "", false},
                        Case{"1_10", false, 0, "n", true}, Case{"", false, 0, "", false}}) {
    SCOPED_TRACE(c.guide);
    game->SetDefault(1006, c.guide);
    game->SetDefault(1008, c.name);
    FeatureParameters::ReadAtPostLoad();
    ASSERT_NE(FeatureParameters::h5Swift(), nullptr);
    EXPECT_EQ(FeatureParameters::h5Swift()->isOpen, c.open);
    EXPECT_EQ(FeatureParameters::h5Swift()->unlockLv, c.unlockLv);
    ASSERT_NE(FeatureParameters::h5GameName(), nullptr);
    EXPECT_EQ(FeatureParameters::h5GameName()->h5GameName.has_value(), c.hasName);
    if (c.hasName) { EXPECT_EQ(*FeatureParameters::h5GameName()->h5GameName, c.name); }
    ASSERT_NE(FeatureParameters::h5GameUrl(), nullptr);
    ASSERT_NE(FeatureParameters::h5GameCenterUrl(), nullptr);
  }
  for (auto [value, open] : std::vector<std::pair<std::string, bool>>{
           {"2027/1/20_2027/2/20", true}, {"2027/1_2027/2/20", false}, {"x", false}, {"", false}}) {
    // ReadAtPostLoad is not called in this loop, so DragonActivity() has to fetch the value
    // itself. The reset keeps the previous value's answer from being returned again.
    GameFramework::TestResets::Run("FeatureParameters");
    game->SetDefault(1011, value);
    EXPECT_EQ(FeatureParameters::DragonActivity().isOpen, open) << value;
  }
}

}  // namespace
