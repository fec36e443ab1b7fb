// The saved ad counters: defaults, the clock's milliseconds, missing fields,
// and a save that cannot be read.

#include <gtest/gtest.h>

#include "framework/services/TestResets.h"
#include "game/ads/control/AdControl.h"
#include "game/ads/data/ADManager.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using namespace ads_test;
using GameFramework::DataManagerPool;
using GameFramework::EncryptedFileHelper;

// Tests the counters through real save files: a test writes or changes a save, launches, and
// compares what the control holds with what is on disk.
class SavedCounters : public AdsTest {
 protected:
  void TearDown() override {
    DataManagerPool::ClearTypes();
    AdsTest::TearDown();
  }
  // A launch: the pool loads the managers, then the ad control starts.
  ADManager* Launch() {
    // The order matters. The pool, the file helper and the control are reset first so that nothing
    // survives in memory, then the types are registered anew, the pool loads the save, and the
    // control starts on the loaded counters. A second Launch in one test thus reads back what the
    // first one wrote.
    GameFramework::TestResets::Run("DataManagerPool");
    GameFramework::TestResets::Run("EncryptedFileHelper");
    AdControl::ResetInstance();
    DataManagerPool::ClearTypes();
    RegisterAdDataManagers();
    DataManagerPool::Instance().OnInit();
    AdControl::I()->OnInit();
    return DataManagerPool::Instance().GetModel<ADManager>();
  }
  // Path of the file as stored, for comparing raw contents; Saved gives the readable text instead.
  std::string SaveFile() const { return LocalFile() + "Tolvane/ADManager.txt"; }
  std::string Saved() const { return EncryptedFileHelper::ReadDataFile("ADManager", true); }
};

TEST_F(SavedCounters, AFirstLaunchStartsFromTheDefaults) {
  ADManager* m = Launch();
  ASSERT_NE(m, nullptr);
  AdControl& ad = *AdControl::I();
  EXPECT_EQ(ad.CulLevelNumInGS(), -1);
  EXPECT_FLOAT_EQ(ad.lastSpT, -1.0f);
  EXPECT_TRUE(m->canSave);
  // Loading the defaults alone must not write a file.
  EXPECT_FALSE(foundation_test::fs::exists(SaveFile()));
}

TEST_F(SavedCounters, ACounterChangeIsSavedWithTheClockAndReadBack) {
  Launch();
  // Set before the counter, because the counter change is what saves, and it writes the clock
  // along with it: 0.75 s becomes 750.
  AdControl::I()->lastSpT = 0.75f;
  AdControl::I()->SetCulLevelNumInGS(2);
  EXPECT_EQ(nlohmann::json::parse(Saved())["lastShowCupInsertADT"], 750);
  Launch();
  EXPECT_FLOAT_EQ(AdControl::I()->lastSpT, 0.75f);
  EXPECT_EQ(AdControl::I()->CulLevelNumInGS(), 2);
}

TEST_F(SavedCounters, TheClockSaturatesAt32Bits) {
  EXPECT_EQ(ADManager::ClockToMs(0.75f), 750);
  EXPECT_EQ(ADManager::ClockToMs(-1.0f), -1000);
  // 3,000,000 s would be 3,000,000,000 ms, above the largest 32-bit value, so the result stops at
  // 2147483647. The next input is close to the largest float, where multiplying by 1000 leaves the
  // float range.
  EXPECT_EQ(ADManager::ClockToMs(3.0e6f), 2147483647);
  EXPECT_EQ(ADManager::ClockToMs(3.4e38f), 2147483647);
}

TEST_F(SavedCounters, MissingFieldsReadAsZero) {
  EncryptedFileHelper::SaveDataFile("ADManager", "{\"showEvLevel\":2}", true);
  Launch();
  AdControl& ad = *AdControl::I();
  EXPECT_EQ(ad.ShowEvLevel(), 2);
  // A field missing from an existing save reads as 0, not as the -1 of a first launch.
  EXPECT_EQ(ad.CulLevelNumInGS(), 0);
  EXPECT_FLOAT_EQ(ad.lastSpT, 0.0f);  // running, not idle
}

TEST_F(SavedCounters, AnUnreadableSaveIsKeptAsACopyBeforeTheCountersAreSavedOverIt) {
  // Three kinds of damage: text that is cut off, valid JSON that is not an object, and a field of
  // the wrong type.
  for (const char* text : {"{\"culLevelNumHaveGS\":", "[1,2]", "{\"culComCupNum\":\"x\"}"}) {
    EncryptedFileHelper::SaveDataFile("ADManager", text, true);
    // Taken from the file as stored, since the copy must match it exactly and not just hold the
    // same text.
    const std::string before = foundation_test::ReadFile(SaveFile());
    ADManager* m = Launch();
    ASSERT_NE(m, nullptr);
    EXPECT_GE(ErrorsWith(std::string("ADData数据解析出错：") + text), 1) << text;
    AdControl& ad = *AdControl::I();
    EXPECT_EQ(ad.CulLevelNumInGS(), -1) << text;  // the defaults
    EXPECT_FLOAT_EQ(ad.lastSpT, -1.0f) << text;
    ad.SetCulLevelNumInGS(0);  // the copy is kept, then the file is written
    EXPECT_EQ(foundation_test::ReadFile(SaveFile() + ".damaged"), before) << text;
    EXPECT_EQ(nlohmann::json::parse(Saved())["culLevelNumHaveGS"], 0) << text;
    // Removed so that the next text cannot pass on the copy left by this one.
    foundation_test::fs::remove(SaveFile() + ".damaged");
  }
}

// A number beyond its field's type is brought in alone; the rest is read as saved.
TEST_F(SavedCounters, AHugeCounterIsBroughtInAndACopyKept) {
  // 9999999999 does not fit 32 bits and is brought in to 2147483647, while the 4 beside it is read
  // unchanged.
  const std::string text = "{\"showEvLevel\":9999999999,\"culLevelNumHaveGS\":4}";
  EncryptedFileHelper::SaveDataFile("ADManager", text, true);
  const std::string before = foundation_test::ReadFile(SaveFile());
  ASSERT_NE(Launch(), nullptr);
  AdControl& ad = *AdControl::I();
  EXPECT_EQ(ad.ShowEvLevel(), 2147483647);
  EXPECT_EQ(ad.CulLevelNumInGS(), 4);
  EXPECT_EQ(ErrorsWith("ADData数据解析出错："), 0);
  // The test changes no counter after the launch, so the copy is already there by the end of it.
  EXPECT_EQ(foundation_test::ReadFile(SaveFile() + ".damaged"), before);
}

}  // namespace
