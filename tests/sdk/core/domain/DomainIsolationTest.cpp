// The domain-isolation table: game, shared-service and publisher lookups.

#include <gtest/gtest.h>

#include "../SdkFixture.h"
#include <fstream>

#include "engine/assets/Resources.h"
#include "framework/services/TestResets.h"
#include "sdk/core/domain/DomainIsolationMgr.h"

namespace {

using namespace ZanthSDK;

// Runs the domain lookups of DomainIsolationMgr against one small JSON table, handed over through
// SetTable or read as the Domain.txt asset. The manager's state is static, so inside a test each
// load or reset changes what the next lookup answers. Game G is listed twice, with login in one
// entry and default in the other, so a lookup that stopped at the first match of the game would
// fail.
const char* kTable = R"({"group":"A","publish":{"keyword":"k","name":"n","domain":"pub.example"},
  "game":[{"game_key":"G","domains":[{"biz":"login","domain":"one.example","port":443,"protocol":"https"}]},
          {"game_key":"G","domains":[{"biz":"default","domain":"two.example"}]}],
  "sdk":{"Event":{"biz":"Event","domain":"ev.example"}},"cdn":{}})";

class Domains : public sdktest::SdkFixture {};

TEST_F(Domains, GameLookupsSearchEveryEntryOfTheGame) {
  DomainIsolationMgr::SetTable(GameDonmainInfo::Parse(kTable), true);
  EXPECT_EQ(DomainIsolationMgr::GetGameDonmain("G", "login"), "one.example");
  // An empty biz selects the "default" domain, which only the second entry of G holds.
  EXPECT_EQ(DomainIsolationMgr::GetGameDonmain("G", ""), "two.example");
  EXPECT_EQ(DomainIsolationMgr::GetGameDonmain("H", "login"), "");
  EXPECT_TRUE(Logged("未找到[H]游戏对应[login]业务的游戏域名"));
  // One answer comes back per requested service, in the same order. The table has no rn, so its
  // place holds an empty string and the list keeps its length.
  auto sdk = DomainIsolationMgr::GetSDKDomain(std::vector<XYXSDKBiz>{XYXSDKBiz::Event, XYXSDKBiz::rn});
  ASSERT_TRUE(sdk);
  EXPECT_EQ(*sdk, (std::vector<std::string>{"ev.example", ""}));
  EXPECT_EQ(DomainIsolationMgr::GetPubliish(), "pub.example");
}

TEST_F(Domains, OutsideNativeModeOnlyTheGameLookupAnswers) {
  DomainIsolationMgr::SetTable(GameDonmainInfo::Parse(kTable), true);
  DomainIsolationMgr::LoadDomainCongfig();  // not native mode: reads nothing, turns use off
  EXPECT_FALSE(DomainIsolationMgr::IsUse());
  // With use off the result is an empty optional, unlike the empty string that stands for an
  // unknown name.
  EXPECT_FALSE(DomainIsolationMgr::GetSDKDomain(std::vector<std::string>{"Event"}));
  EXPECT_FALSE(DomainIsolationMgr::GetPubliish());
  EXPECT_TRUE(Logged("当前渠道不支持框架控制域名隔离"));
  EXPECT_EQ(DomainIsolationMgr::GetGameDonmain("G", "login"), "one.example");
  // The reset drops the table, so the lookup that answered one line earlier now finds nothing.
  GameFramework::TestResets::Run("DomainIsolationMgr");
  EXPECT_EQ(DomainIsolationMgr::GetGameDonmain("G", "login"), "");
  EXPECT_FALSE(GameDonmainInfo::Parse("[1]"));
}

TEST_F(Domains, NativeModeLoadsTheShippedTableAndAFailedLoadKeepsTheOldOne) {
  GameFramework::AppSetting::SetEPlatformType(GameFramework::EReleasePlatform::RPWebGL_DY);
  const auto res = dir / "res";
  std::filesystem::create_directories(res);
  engine::Resources::SetRoot(res.string());
  DomainIsolationMgr::LoadDomainCongfig();  // no asset yet
  // The platform type turns use on, not a successful load, so IsUse is true even with no table.
  EXPECT_TRUE(DomainIsolationMgr::IsUse());
  EXPECT_TRUE(Logged("域名文件加载异常:"));
  EXPECT_FALSE(DomainIsolationMgr::GetPubliish());
  std::ofstream(res / "Domain.txt") << kTable;
  engine::Resources::ResetAll();
  engine::Resources::SetRoot(res.string());
  DomainIsolationMgr::LoadDomainCongfig();
  EXPECT_TRUE(Logged("当前域名组：A"));
  EXPECT_FALSE(Logged("个公共SDK域名"));  // the shared services are logged only below level 1
  EXPECT_EQ(DomainIsolationMgr::GetPubliish(), "pub.example");
  // Cut-off JSON fails to parse. It is the second logged failure after the absent asset, and the
  // table loaded in between still answers.
  std::ofstream(res / "Domain.txt", std::ios::trunc) << "{\"game\": [";
  engine::Resources::ResetAll();
  engine::Resources::SetRoot(res.string());
  DomainIsolationMgr::LoadDomainCongfig();
  EXPECT_EQ(CountLogged("域名文件加载异常:"), 2);
  EXPECT_EQ(DomainIsolationMgr::GetGameDonmain("G", "login"), "one.example");
}

}  // namespace
