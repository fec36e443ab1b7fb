// The domain-isolation table: game, shared-service and publisher lookups.

#include <gtest/gtest.h>

#include "../SdkFixture.h"
#include "framework/services/TestResets.h"
#include "sdk/core/domain/DomainIsolationMgr.h"

namespace {

using namespace ZanthSDK;

const char* kTable = R"({"group":"A","publish":{"keyword":"k","name":"n","domain":"pub.example"},
  "game":[{"game_key":"G","domains":[{"biz":"login","domain":"one.example","port":443,"protocol":"https"}]},
          {"game_key":"G","domains":[{"biz":"default","domain":"two.example"}]}],
  "sdk":{"Event":{"biz":"Event","domain":"ev.example"}},"cdn":{}})";

class Domains : public sdktest::SdkFixture {};

TEST_F(Domains, GameLookupsSearchEveryEntryOfTheGame) {
  DomainIsolationMgr::SetTable(GameDonmainInfo::Parse(kTable), true);
  EXPECT_EQ(DomainIsolationMgr::GetGameDonmain("G", "login"), "one.example");
  EXPECT_EQ(DomainIsolationMgr::GetGameDonmain("G", ""), "two.example");
  EXPECT_EQ(DomainIsolationMgr::GetGameDonmain("H", "login"), "");
  EXPECT_TRUE(Logged("未找到[H]游戏对应[login]业务的游戏域名"));
  auto sdk = DomainIsolationMgr::GetSDKDomain(std::vector<XYXSDKBiz>{XYXSDKBiz::Event, XYXSDKBiz::rn});
  ASSERT_TRUE(sdk);
  EXPECT_EQ(*sdk, (std::vector<std::string>{"ev.example", ""}));
  EXPECT_EQ(DomainIsolationMgr::GetPubliish(), "pub.example");
}

TEST_F(Domains, OutsideNativeModeOnlyTheGameLookupAnswers) {
  DomainIsolationMgr::SetTable(GameDonmainInfo::Parse(kTable), true);
  DomainIsolationMgr::LoadDomainCongfig();  // not native mode: reads nothing, turns use off
  EXPECT_FALSE(DomainIsolationMgr::IsUse());
  EXPECT_FALSE(DomainIsolationMgr::GetSDKDomain(std::vector<std::string>{"Event"}));
  EXPECT_FALSE(DomainIsolationMgr::GetPubliish());
  EXPECT_TRUE(Logged("当前渠道不支持框架控制域名隔离"));
  EXPECT_EQ(DomainIsolationMgr::GetGameDonmain("G", "login"), "one.example");
  GameFramework::TestResets::Run("DomainIsolationMgr");
  EXPECT_EQ(DomainIsolationMgr::GetGameDonmain("G", "login"), "");
  EXPECT_FALSE(GameDonmainInfo::Parse("[1]"));
}

}  // namespace
