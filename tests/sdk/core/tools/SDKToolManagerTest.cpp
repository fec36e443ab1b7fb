// The tool component: the game-information table, domains and CDN paths,
// the test-mode check, redeem codes and asset packs.

#include <gtest/gtest.h>

#include <fstream>

#include "../SdkFixture.h"
#include "engine/routine/RoutineScheduler.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/core/tools/SDKToolManager.h"

namespace {

using namespace ZanthSDK;
using GameFramework::GPAssetPackType;
using platform::JavaValue;

// Exercises SDKToolManager from both ends: its own methods are called and the resulting bridge
// calls inspected, and its platform callbacks are called directly with JSON text to see which
// events they raise. Start writes the game table, chooses a debug or release build, initialises
// the SDK and steps the engine until the table has been read. Answers that matter during the start
// must therefore be set before it; those set afterwards affect only later calls.
class Tools : public sdktest::SdkFixture {
 protected:
  void Start(const std::string& gadConfig, bool debugBuild = true) {
    // The table and the build answer must exist before InitSDK, which sets the reading in motion.
    std::ofstream(dir / "streaming" / "GADConfig") << gadConfig;
    bridge->SetAnswer("*", "isDebugVersion", JavaValue::Bool(debugBuild));
    ZanthSDKManager::InitSDK();
    tool = SDKToolManager::Instance;
    // The read is spread over frames. The limit of 30 turns a read that never ends into a failed
    // test instead of a hang.
    for (int i = 0; i < 30 && !SDKToolManager::GameInfoReadOver(); ++i) engine::Engine::Step();
    ASSERT_TRUE(SDKToolManager::GameInfoReadOver());
  }
  SDKToolManager* tool = nullptr;
};

TEST_F(Tools, TheGameTableIsReadOnceAndTheFirstRowOfANameWins) {
  Start(R"([{"GameIndex":1,"GameName":"A","GPAssetPackType":3},{"GameName":"A","GPAssetPackType":1},{"GameName":"B"}])");
  EXPECT_TRUE(tool->HasGameInfo());
  // The second row of A, with type 1, is logged and ignored, so type 3 stays. B has no type and C
  // no row, and both come out as Disable.
  EXPECT_EQ(tool->GetGameAssetType("A"), GPAssetPackType::Ondemand);
  EXPECT_EQ(tool->GetGameAssetType("B"), GPAssetPackType::Disable);
  EXPECT_EQ(tool->GetGameAssetType("C"), GPAssetPackType::Disable);
  EXPECT_TRUE(Logged("多玩法信息表中有重复的GameName=[A]"));
  EXPECT_TRUE(Logged("加载玩法信息文件完成"));
}

TEST_F(Tools, AGameTableThatDoesNotParseIsLoggedAndTheWaitEnds) {
  Start("{not json");
  // Start has already asserted that the read is over, so a broken table ends the wait just as a
  // good one does, only with no rows.
  EXPECT_FALSE(tool->HasGameInfo());
  EXPECT_TRUE(Logged("GADConfig无法解析"));
  EXPECT_EQ(tool->GetGameAssetType("A"), GPAssetPackType::Disable);
  EXPECT_EQ(tool->GetGameAssetState("A"), 0);
}

TEST_F(Tools, AMissingGameTableEndsTheReadAndEveryLaterWaitEndsAtOnce) {
  // Start is not used here because it would write the file whose absence is being tested.
  ZanthSDKManager::InitSDK();
  for (int i = 0; i < 30 && !SDKToolManager::GameInfoReadOver(); ++i) engine::Engine::Step();
  ASSERT_TRUE(SDKToolManager::GameInfoReadOver());
  auto* t = SDKToolManager::Instance;
  EXPECT_FALSE(t->HasGameInfo());
  EXPECT_FALSE(Logged("加载多玩法信息配置表成功"));
  EXPECT_TRUE(Logged("加载玩法信息文件完成"));
  EXPECT_EQ(t->GetGameAssetType("Tolvane"), GPAssetPackType::Disable);
  // A wait begun after the failed read has to finish within one frame; otherwise a game waiting
  // for the table would never go on.
  auto wait = engine::RoutineScheduler::Start(t->AwaitLoadGameInfo());
  engine::Engine::Step();
  EXPECT_FALSE(wait.IsRunning());
}

TEST_F(Tools, AssetPacksMoveFromMissingToStartedToUsable) {
  Start(R"([{"GameName":"Pack","GPAssetPackType":2},{"GameName":"Inside","GPAssetPackType":0}])");
  // Type 0 needs no download and counts as usable at once, without a path from the platform.
  EXPECT_EQ(tool->GetGameAssetState("Inside"), 1);
  EXPECT_EQ(tool->GetGameAssetState("Pack"), 0);
  tool->DownGameAsset("Pack");
  // A repeated request is logged as a new download and passed on again, which makes two platform
  // calls.
  tool->DownGameAsset("Pack");
  EXPECT_TRUE(Logged("[Pack] 重新下载"));
  EXPECT_EQ(bridge->CallsTo("downloadGoogleAsset").size(), 2u);
  EXPECT_EQ(tool->GetGameAssetState("Pack"), 2);
  // A path that is not empty is what turns a started pack into a usable one.
  bridge->SetAnswer("*", "getGoogleAssetPath", JavaValue::String("/packs/Pack"));
  EXPECT_EQ(tool->GetGameAssetState("Pack"), 1);
  bridge->SetAnswer("*", "getGoogleAssetPath", JavaValue::String(""));
  EXPECT_EQ(tool->GetGameAssetState("Pack"), 0);  // the entry went once the path was known

  std::vector<std::pair<std::string, int>> results;
  tool->AddDownloadGoogleAssetResultCallBack([&](const std::string& m, int c) { results.emplace_back(m, c); });
  std::vector<std::int64_t> progress;
  tool->AddDownloadGoogleAssetProgressEvent([&](const std::string&, std::int64_t d, std::int64_t t) {
    progress = {d, t};
  });
  // The receiver gets 2 for a failure and 0 for a success, numbers unrelated to those of
  // GetGameAssetState.
  tool->downloadGoogleAssetFailCallBack(R"({"moduleName":"Pack"})");
  tool->downloadGoogleAssetSuccessCallBack(R"({"moduleName":"Pack"})");
  // One size is a number and the other a string, and both are read. The event passes the
  // downloaded size first: 40 of 100.
  tool->downloadGoogleAssetScheduleCallBack(R"({"moduleName":"Pack","totalSize":100,"downloadSize":"40"})");
  EXPECT_EQ(results, (std::vector<std::pair<std::string, int>>{{"Pack", 2}, {"Pack", 0}}));
  EXPECT_EQ(progress, (std::vector<std::int64_t>{40, 100}));
}

TEST_F(Tools, APackNameThatIsNoPlainNameIsRefused) {
  // The name has a row of a downloadable type, so the refusal comes from the check of the name and
  // not from a missing entry.
  Start(R"([{"GameName":"../up","GPAssetPackType":3}])");
  tool->DownGameAsset("../up");
  EXPECT_EQ(tool->GetGameAssetState("../up"), 0);
  EXPECT_TRUE(bridge->CallsTo("downloadGoogleAsset").empty());
  EXPECT_TRUE(bridge->CallsTo("getGoogleAssetPath").empty());
}

TEST_F(Tools, TestDomainsNeedTheDomainParameter) {
  bridge->SetAnswer("*", "getGameBizDomainStatic", JavaValue::String("release.example"));
  Start("[]");
  EXPECT_FALSE(tool->IsActiveD);
  EXPECT_EQ(tool->GetGameBizDomainStatic_Override("G", DType::RD, "login"), "release.example");
  // A refused test domain is an empty string; the release domain is not handed out in its place.
  EXPECT_EQ(tool->GetGameBizDomainStatic_Override("G", DType::TD, "login"), "");
  EXPECT_TRUE(Logged("要获取测试域名，请打开[NetDType]在线参数"));
}

TEST_F(Tools, AReleaseBuildWithTestDomainsWarnsAndReports) {
  // The answer belongs to the method, so each online parameter reads "2". It is set before Start
  // because the switch is read, and the warning shown, during the start.
  bridge->SetAnswer("*", "getOnlineConfigParams", JavaValue::String("2"));
  Start("[]", /*debugBuild=*/false);
  EXPECT_TRUE(tool->IsActiveD);
  EXPECT_EQ(services->Count("ReportGetDType"), 1);
  bool warned = false;
  // All toasts are searched, since the warning need not be the only one or the last.
  for (auto& c : bridge->CallsTo("showToast")) warned |= c.args[0].AsString() == "错误!，非法的域名获取模式";
  EXPECT_TRUE(warned);
}

TEST_F(Tools, CdnPathsAreBuiltFromTheCountryTheTeamAndTheBuild) {
  bridge->SetAnswer("*", "getGameCDNDomainStatic", JavaValue::String("https://cdn"));
  Start("[]");
  GameFramework::AppSetting::SetMineGameName("Tolvane");
  bridge->SetAnswer("*", "getLocaleCountryCode", JavaValue::Int(100));
  // The path joins the domain, a folder, "Test", the game name and the platform name. Start's
  // default debug build applies here.
  EXPECT_EQ(tool->GetGameNewCDNDomainByTeam(TeamType::Team4), "https://cdn/zivurezav/Test/Tolvane/" +
                                                                  GameFramework::AppSetting::PlatformName());
  // Calls pile up in the record, so back() picks the one just made. Country 100 asks for "cdn-hz"
  // here and for "merivoapposs" with the old type; country 1 with the old type asks for "cdn-xjp".
  EXPECT_EQ(bridge->CallsTo("getGameCDNDomainStatic").back().args[0].AsString(), "cdn-hz");
  tool->GetGameCDNDomainStatic_Override(CdnType::Old);
  EXPECT_EQ(bridge->CallsTo("getGameCDNDomainStatic").back().args[0].AsString(), "merivoapposs");
  bridge->SetAnswer("*", "getLocaleCountryCode", JavaValue::Int(1));
  tool->GetGameCDNDomainStatic_Override(CdnType::Old);
  EXPECT_EQ(bridge->CallsTo("getGameCDNDomainStatic").back().args[0].AsString(), "cdn-xjp");
}

TEST_F(Tools, TheTestModeCheckAsksOnlyInAReleaseBuild) {
  Start("[]", /*debugBuild=*/true);
  std::optional<bool> gm;
  // The coroutine receives its pointers as parameters, which are copied into its frame. Captures
  // would live in the temporary lambda, which is gone by the time the coroutine resumes.
  engine::RoutineScheduler::Start([](SDKToolManager* t, std::optional<bool>* out) -> engine::Routine {
    *out = co_await t->IsCanShowGM();
  }(tool, &gm));
  engine::Engine::Step();
  EXPECT_EQ(gm, true);
  // A debug build gives its answer within one frame without asking the platform.
  EXPECT_TRUE(bridge->CallsTo("checkTestModeStatic").empty());
}

TEST_F(Tools, AReleaseBuildWaitsForThePlatformAndTheGmParameterDecides) {
  // The parameters are empty during the start and become "0" only for the check itself.
  bridge->SetAnswer("*", "getOnlineConfigParams", JavaValue::String(""));
  Start("[]", /*debugBuild=*/false);
  bridge->SetAnswer("*", "getOnlineConfigParams", JavaValue::String("0"));
  std::optional<bool> gm;
  engine::RoutineScheduler::Start([](SDKToolManager* t, std::optional<bool>* out) -> engine::Routine {
    *out = co_await t->IsCanShowGM();
  }(tool, &gm));
  engine::Engine::Step();
  // Tests that the optional is still empty, not that the answer is false: the routine waits for
  // the callback below.
  EXPECT_FALSE(gm);
  EXPECT_EQ(bridge->CallsTo("checkTestModeStatic").size(), 1u);
  // Code 1 from the platform ends the wait, and the routine needs frames to carry on after it.
  tool->checkTestModeCallback(R"({"code":1})");
  engine::Engine::Step();
  engine::Engine::Step();
  EXPECT_EQ(gm, false);  // "gm_tool_param" 0 wins over the platform
  EXPECT_EQ(services->Count("ReportGMLogOpen"), 1);
}

TEST_F(Tools, RedeemAnswersRaiseTheirEvents) {
  Start("[]");
  std::optional<CDKInfo> verified;
  int verifyCode = -1;
  tool->VerifyCdk.Add([&](int c, const std::optional<CDKInfo>& i) { verifyCode = c; verified = i; });
  // The msg field is a string that holds JSON again, so it is parsed a second time. It has no
  // rewardType, which therefore stays 0.
  tool->redeemVerifyCodeCallback(R"({"code":1,"msg":"{\"id\":5,\"name\":\"gift\"}"})");
  ASSERT_TRUE(verified);
  EXPECT_EQ(verified->id, 5);
  EXPECT_EQ(verified->rewardType, 0);
  EXPECT_EQ(verified->name, "gift");
  // Unreadable text still raises the event, with code 0 and no info, so a waiting dialog gets its
  // answer.
  tool->redeemVerifyCodeCallback("garbage");
  EXPECT_EQ(verifyCode, 0);
  EXPECT_FALSE(verified);

  std::optional<std::vector<CDKActivity>> list;
  int events = 0;
  tool->CDKActivityInfo.Add([&](int, const std::optional<std::vector<CDKActivity>>& l) { ++events; list = l; });
  // The 3 is no object, yet it keeps its place as an entry with default values, so the list has
  // two items.
  tool->redeemGetAllInfoCallback(R"({"code":1,"msg":"[{\"id\":1,\"name\":\"a\"},3]"})");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[1].id, 0);
  // Unlike the verify callback, a list that cannot be parsed raises no event: the count stays at 1
  // and only the log tells.
  tool->redeemGetAllInfoCallback(R"({"code":1,"msg":"oops"})");
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(Logged("解析CDK活动信息错误====="));
}

TEST_F(Tools, TheContentRiskAnswerIsOkOnlyForCode200WithTheLevelFlag) {
  Start("[]");
  std::vector<bool> answers;
  tool->CheckThirdSensitiveInfo_M("hello", [&](const SDKToolManager::CheckSensitiveReult& r) { answers.push_back(r.IsOk); },
                                  3, "chat");
  const auto calls = bridge->CallsTo("checkThirdSensitiveInfoStatic");
  ASSERT_EQ(calls.size(), 1u);
  // The platform takes the number first and the text second, the reverse of the method's own
  // order.
  EXPECT_EQ(calls[0].args[0].AsInt(), 3);
  EXPECT_EQ(calls[0].args[1].AsString(), "hello");

  struct Case {
    const char* data;
    bool ok;
    bool warned;
  };
  // Each result is JSON inside a string. An answer that is well formed but negative, or has no
  // data at all, is simply not ok; wrong types and unreadable text are not ok and also logged. The
  // code has to be the string "200", so the number 200 lands in the second group.
  const Case cases[] = {
      {R"({"result":"{\"code\":\"200\",\"msg\":\"\",\"data\":{\"riskDescription\":\"\",\"requestId\":\"r\",\"levelFlag\":true}}"})", true, false},
      {R"({"result":"{\"code\":\"200\",\"data\":{\"levelFlag\":false}}"})", false, false},
      {R"({"result":"{\"code\":\"500\",\"data\":{\"levelFlag\":true}}"})", false, false},
      {R"({"result":"{\"code\":\"200\"}"})", false, false},
      {R"({"result":"{\"code\":200,\"data\":{\"levelFlag\":true}}"})", false, true},
      {R"({"result":"{\"code\":\"200\",\"data\":\"x\"}"})", false, true},
      {R"({"result":"not json"})", false, true},
      {R"({"other":"x"})", false, true},
      {"garbage", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    // The log keeps growing over the cases, so each one compares with the count taken just before
    // it.
    const int warnings = CountLogged("解析checkThirdSensitiveInfoCallback回调数据异常：");
    answers.clear();
    tool->checkThirdSensitiveInfoCallback(c.data);
    ASSERT_EQ(answers.size(), 1u);  // the receiver stays set and hears every answer
    EXPECT_EQ(answers[0], c.ok);
    EXPECT_EQ(CountLogged("解析checkThirdSensitiveInfoCallback回调数据异常：") > warnings, c.warned);
  }
}

TEST_F(Tools, ServerTimeAndVibrationFollowTheirRules) {
  Start("[]");
  bridge->SetAnswer("*", "getServerTimeByServerTimeZoneStatic", JavaValue::Long(0));
  // Zero is returned as it is, without the shift; otherwise it would turn into a negative time.
  // The larger value is shifted: 100000000 becomes 71200000.
  EXPECT_EQ(tool->GetServerTimeByServerTimeZone(), 0);
  bridge->SetAnswer("*", "getServerTimeByServerTimeZoneStatic", JavaValue::Long(100000000));
  EXPECT_EQ(tool->GetServerTimeByServerTimeZone(), 100000000 - 28800000);
  tool->VibrateStatic_Override(30, 1);
  EXPECT_TRUE(bridge->CallsTo("vibrateStatic").empty());
}

}  // namespace
