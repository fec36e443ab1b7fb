// The SDK cache files: per game and per device, plain JSON, read as empty
// when damaged, and only under a plain game name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../SdkFixture.h"
#include "engine/core/DamagedCopy.h"
#include "framework/files/FileManager.h"
#include "framework/files/GamePath.h"
#include "framework/services/TestResets.h"
#include "sdk/core/cache/CashDataUtility.h"

namespace {

using namespace ZanthSDK;

class Cache : public sdktest::SdkFixture {
 protected:
  std::string Folder() const { return GameFramework::GamePath::Instance().UserDataPath(); }
};

TEST_F(Cache, AFirstStartWritesNothingAndMakesADeviceIdUntilSaved) {
  GameFramework::AppSetting::SetMineGameName("Tolvane");
  CashDataUtility::LoadCashData();
  const std::string first = CashDataUtility::SDKGlobalCashData().dev_id;
  EXPECT_GE(first.size(), 33u);
  EXPECT_FALSE(std::filesystem::exists(Folder() + "GlobalCashData.txt"));
  CashDataUtility::SDKGlobalCashData().GameIsplayed = {"Tolvane"};
  CashDataUtility::SaveGlobalCashData();
  GameFramework::TestResets::Run("CashDataUtility");
  CashDataUtility::LoadCashData();
  EXPECT_EQ(CashDataUtility::SDKGlobalCashData().dev_id, first);
  EXPECT_EQ(CashDataUtility::SDKGlobalCashData().GameIsplayed, std::vector<std::string>{"Tolvane"});
}

TEST_F(Cache, ADamagedGameFileIsLoggedAndReadAsEmpty) {
  GameFramework::AppSetting::SetMineGameName("Tolvane");
  std::filesystem::create_directories(Folder());
  std::ofstream(Folder() + "TolvaneCashData.txt") << "{\"OnceReportKeys\":[\"a\"],\"RemoveAdsState\":\"x\"}";
  CashDataUtility::LoadCashData();
  EXPECT_TRUE(CashDataUtility::SDKCashData().OnceReportKeys.empty());
  EXPECT_TRUE(Logged("CashData数据异常："));
  CashDataUtility::SDKCashData().RemoveAdsState = 1;
  CashDataUtility::SaveCashData();
  GameFramework::TestResets::Run("CashDataUtility");
  CashDataUtility::LoadCashData();
  EXPECT_EQ(CashDataUtility::SDKCashData().RemoveAdsState, 1);
}

// A damaged device file: one warning naming it, none of its bytes in the log,
// and a copy of it kept before the new record (with its new device id) is saved.
TEST_F(Cache, ADamagedDeviceFileIsKeptAsACopyAndNotDumpedIntoTheLog) {
  GameFramework::AppSetting::SetMineGameName("Tolvane");
  std::filesystem::create_directories(Folder());
  const std::string path = Folder() + "GlobalCashData.txt";
  const std::string damaged = "{\"dev_id\":\"SECRETBYTES" + std::string(5000, 'z');
  for (int round = 0; round < 2; ++round) {
    GameFramework::Tools::FileManager::Instance().Flush();  // the last round's save lands before the damage
    std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged << round;
    GameFramework::TestResets::Run("CashDataUtility");
    CashDataUtility::LoadCashData();
    EXPECT_TRUE(Logged("GlobalCashData数据异常：" + path));
    EXPECT_FALSE(Logged("SECRETBYTES"));
    CashDataUtility::SaveGlobalCashData();
    std::ifstream copy(engine::DamagedCopy::CopyPath(path, round), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(copy)), {}), damaged + std::to_string(round));
  }
  GameFramework::TestResets::Run("CashDataUtility");
  const std::string saved = [&] {
    CashDataUtility::LoadCashData();
    return CashDataUtility::SDKGlobalCashData().dev_id;
  }();
  EXPECT_FALSE(saved.empty());
}

TEST_F(Cache, GuideEntriesAreAddedOnce) {
  std::vector<GuideCashData> list;
  CashData::GetGuideCashData(7, &list)->count = 2;
  EXPECT_EQ(CashData::GetGuideCashData(7, &list)->count, 2);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(CashData::GetGuideCashData(7, nullptr), nullptr);
}

TEST_F(Cache, AGameNameThatIsNoPlainNameNamesNoFile) {
  EXPECT_FALSE(GameFramework::AppSetting::SetMineGameName("../evil"));
  // A name that got past the setter still names no file.
  EXPECT_TRUE(CashDataUtility::CashDataPath().empty() || CashDataUtility::CashDataPath().find("..") == std::string::npos);
}

}  // namespace
