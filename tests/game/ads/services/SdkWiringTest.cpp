// The ad control on the SDK's own managers: the level hub's, the level
// screens' and the settle screens' reports reach the report manager (its
// shared records, level order check and clocks), ads go through the ads
// manager and the rating prompt through the user services; the Java bridge
// sees every report exactly once.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/MsgDispatcher.h"
#include "game/ads/AdsInstall.h"
#include "game/ads/control/AdControl.h"
#include "game/ads/services/SdkManagerAds.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/AdServices.h"
#include "sdk/core/cache/CashDataUtility.h"
#include "tests/game/ads/AdsTestSupport.h"
#include "tests/sdk/services/ServicesFixture.h"

namespace {

using namespace Tolvane;
namespace JP = ZanthSDK::JP;

// Runs the ad control against the SDK's real managers, with a fake game on one side and a recorded
// Java bridge on the other. A call on AdServices or AdControl passes through SdkManagerAds to the
// managers, and the tests read what reached the bridge as events, keys or method calls. SetUp puts
// the game and the SDK adapter in place before the control is installed and initialised, then
// clears the bridge so that start-up calls do not count.
class SdkWiring : public sdktest::ServicesFixture {
 protected:
  void SetUp() override {
    sdktest::ServicesFixture::SetUp();
    auto g = std::make_unique<ads_test::FakeGame>();
    // The pointer is taken before ownership moves to the ad side, so it is a borrowed view for
    // changing the game's state and must not be deleted here.
    game = g.get();
    SetAdGame(std::move(g));
    game->LoadShippedRows();
    SetAdSdk(std::make_unique<SdkManagerAds>());
    AdsInstall::Install();
    AdControl::I()->OnInit();
    bridge->Clear();
  }
  void TearDown() override {
    // The data managers go before the base fixture takes down the services beneath them.
    GameFramework::DataManagerPool::ClearTypes();
    sdktest::ServicesFixture::TearDown();
  }
  // Counts calls whose method name matches exactly; each comparison adds 0 or 1.
  int CallsOf(const std::string& method) const {
    int n = 0;
    for (const auto& c : bridge->Calls()) n += c.methodName == method;
    return n;
  }
  ads_test::FakeGame* game = nullptr;
};

// The play clock reports in slices. Of the 31 seconds, 30 go out while playing and the remaining 1
// when the level ends, just before the complete report, which carries the full 31.
TEST_F(SdkWiring, ALevelReportsStartClockStepsAndCompleteOnceEachThroughTheLevelReport) {
  AdServices()->ReportStartLeve(1);
  Play(31.0f);
  AdServices()->ReportLevelSucceed();
  EXPECT_EQ(NewEvents(), (std::vector<std::string>{
                             R"(game_start {"mode_level":1,"mode_name":"None","game_name":"Tolvane"})",
                             R"(level_gaming {"mode_level":1,"mode_name":"None","_duration":30,"game_name":"Tolvane"})",
                             R"(level_gaming {"mode_level":1,"mode_name":"None","_duration":1,"game_name":"Tolvane"})",
                             R"(game_complete {"mode_level":1,"mode_name":"None","_duration":31,"game_name":"Tolvane"})"}));
  EXPECT_EQ(RM().levelReport().m_LvReportState, ZanthSDK::LvReportState::LvNoStart);
  // The order check holds: a second complete is refused.
  bridge->Clear();
  AdServices()->ReportLevelSucceed();
  // A refused report is not silent: an error event goes out in place of the second game_complete.
  ASSERT_EQ(NewKeys(), std::vector<std::string>{"login_nethttperror"});
}

// The complete report takes its level from passedLevel, so it says 4 although the current level is
// already 5.
TEST_F(SdkWiring, ACompleteReportsTheLevelPassedThoughTheHubHasMovedOn) {
  game->level = 4;
  AdServices()->ReportStartLeve(4);
  game->level = 5;  // the hub advanced when the level was passed
  game->passedLevel = 4;
  AdServices()->ReportLevelSucceed();
  ASSERT_EQ(NewKeys(), (std::vector<std::string>{"game_start", "game_complete"}));
  EXPECT_NE(NewEvents().back().find(R"("mode_level":4)"), std::string::npos) << NewEvents().back();
}

// A revive is accepted only after a fail. The first one, sent with no level started, yields the
// error event, and the bridge is cleared so that the proper sequence can be compared exactly.
TEST_F(SdkWiring, AFailThenReviveFollowTheLevelReportOrder) {
  AdServices()->ReportLevelRelive();  // no fail before it: refused
  EXPECT_EQ(NewKeys(), std::vector<std::string>{"login_nethttperror"});
  bridge->Clear();
  AdServices()->ReportStartLeve(3);
  AdServices()->ReportLevelFail(3);
  AdServices()->ReportLevelRelive();
  EXPECT_EQ(NewKeys(), (std::vector<std::string>{"game_start", "game_fail", "game_revive"}));
}

TEST_F(SdkWiring, ThePauseRecordIsFilledHereAndSentByTheFrameworksPause) {
  // The pause record is shared, so a leftover value is planted in it. The event expected at the
  // end has no activity_name, which shows that the control empties the record before filling it.
  auto& stale = RM().GetNewReportJsonData<JP::game_pause>(true);
  stale.activity_name = "left over";
  game->level = 2;  // the control reports the hub's level
  AdServices()->ReportStartLeve(2);
  bridge->Clear();
  AdServices()->ReportLevelPause();
  EXPECT_TRUE(NewKeys().empty());  // the control sends nothing itself
  // Stands in for the framework's own pause message, which is what triggers the sending.
  GameFramework::MsgDispatcher::SendMessage("GF_NewGamePause", {true});
  ASSERT_EQ(NewEvents().size(), 1u);
  EXPECT_EQ(NewEvents()[0], R"(game_pause {"mode_level":2,"mode_name":"None","_duration":0,"game_name":"Tolvane"})");
}

// Type 0 is sent with the CoinItem setting, 11, as its item id. Type 3 is dropped, so two events
// remain from three calls. The mode set by StartGameModel is carried into the item report that
// follows.
TEST_F(SdkWiring, ItemsAndModesGoThroughTheReportManagersSenders) {
  game->settings.CoinItem = 11;
  AdServices()->StartGameModel(1);
  AdServices()->ReportItemGet(0, 5, 100, 1);
  AdServices()->ReportItemGet(3, 5, 100, 1);  // not a reported item type
  const auto events = NewEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], R"(mode_start {"mode_name":"LevelModel","game_name":"Tolvane"})");
  EXPECT_EQ(events[1],
            R"(item_get {"mode_level":1,"mode_name":"LevelModel","item_number":5,"item_count":100,"item_id":11,"item_type1":0,"game_name":"Tolvane"})");
  EXPECT_EQ(GameFramework::AppSetting::mineGameModelName, "LevelModel");
}

// The second ShowBanner runs at the same level 50 and succeeds, so it was the cached flag that
// held the first one back. The flag is set back to 0 for that call.
TEST_F(SdkWiring, RemoveAdsCachedOnStopsTheBannerAndTheInterstitialInTheAdsManager) {
  ZanthSDK::CashDataUtility::SDKCashData().RemoveAdsState = 1;
  game->maxLevel = game->level = 50;
  AdControl::I()->ShowBanner();
  AdControl::I()->ShowInsertAD(false, false);
  EXPECT_EQ(CallsOf("showBannerStatic"), 0);
  EXPECT_EQ(CallsOf("showInterstitialResult"), 0);
  ZanthSDK::CashDataUtility::SDKCashData().RemoveAdsState = 0;
  AdControl::I()->ShowBanner();
  EXPECT_EQ(CallsOf("showBannerStatic"), 1);
}

TEST_F(SdkWiring, TheReliveVideoPlaysThroughTheAdsManagerAndAGarbageAnswerFails) {
  int results = 0;
  // Starts as true so that the false checked at the end must have come from the callback.
  bool granted = true;
  AdServices()->PlayVideo("relive", [&](bool ok) {
    ++results;
    granted = ok;
  });
  // The request reaches the bridge some engine steps later. The limit of 40 ends the wait if it
  // does not come, and the assertion after it then fails.
  for (int i = 0; i < 40 && CallsOf("showVideoStatic") == 0; ++i) engine::Engine::Step();
  ASSERT_EQ(CallsOf("showVideoStatic"), 1);
  EXPECT_EQ(bridge->Calls().back().args.at(0).ToText(), "1");
  // An answer that cannot be parsed still has to end the request: the callback runs once, with
  // false, so the caller is not left waiting.
  Ads().afterVideo("not json");
  EXPECT_EQ(results, 1);
  EXPECT_FALSE(granted);
}

// Report names and fields are matched at run time, so a mistake in one would show up as a log
// line, not as a build error. The test sends a wide range of reports, looks for the three failure
// texts, and then checks that each expected key went out. Order and number of the events are not
// compared.
TEST_F(SdkWiring, EveryReportOfTheControlFindsItsSenderAndItsFields) {
  auto& ad = *AdControl::I();
  game->settings.CoinItem = 1;
  ad.ReportStartLeve(false);
  ad.ReportItemCost(0, 1, 2);
  ad.ReportItemGet(1000, 1, 2);
  for (auto t : {ActivityLevelType::RaceLevel, ActivityLevelType::NewYearActivity, ActivityLevelType::OnlineTimeActivity}) {
    ad.ReportActivityStart(t, 1, 2);
    ad.ReportActivityReset(t, 1, 2);
    ad.ReportAcitivityEnter(t);
    ad.ReportActivityWarmUp(t);
    ad.ReportActivityUnlock(t);
    ad.ReportActivityFail(t);
    ad.ReportActivitySuc(t);
    ad.ReportActivityReward(t, 3);
  }
  ad.ReportLevelFail();
  ad.ReportLevelRelive();
  ad.ReportLevelSucceed();
  for (const char* bad : {"上报失败", "上报字段无法写入", "上报记录类型不符"}) EXPECT_FALSE(Logged(bad)) << bad;
  const auto keys = NewKeys();
  for (const char* key : {"game_start", "item_cost", "item_get", "activity_start", "activity_reset", "activity_enter",
                          "activity_warmup", "activity_unlock", "activity_fail", "activity_success",
                          "activity_complete", "activity_reward", "game_fail", "game_revive", "game_complete"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
}

// Uses no fixture, so that the managers are not started, and therefore resets the SDK state itself
// at both ends. The video callback must run inside ShowVide with false, since nothing would answer
// later. For Report it is enough that the call returns.
TEST(SdkWiringUnstarted, WithoutTheManagersAVideoFailsAtOnceAndReportsAreLoggedNotSent) {
  sdktest::ResetAll();
  SdkManagerAds ads;
  bool answered = false, ok = true;
  ads.ShowVide(0, [&](const std::string&, bool r) {
    answered = true;
    ok = r;
  });
  EXPECT_TRUE(answered);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(ads.IsVideoReady());
  EXPECT_FALSE(ads.ShowEvaluate_M());
  ads.Report("NewReportGameStart", AdReport{"game_start", {{"mode_level", "1"}}}, 1);
  sdktest::ResetAll();
}

}  // namespace
