// The ad control's pacing rules outside the scripted play: restarts, the
// rating pacing over days, the tube-count trigger, endless play, pause and
// the reports.

#include <gtest/gtest.h>

#include "framework/LocalClock.h"
#include "framework/TimeHelper.h"
#include "game/ads/control/AdControl.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using namespace ads_test;
using GameFramework::LocalClock;
using GameFramework::LocalDateTime;

// Init is left to each test and not run in SetUp, so that table rows and settings can be changed
// before the control starts.
class Control : public AdsTest {
 protected:
  AdControl& Init() {
    AdControl& ad = *AdControl::I();
    ad.OnInit();
    return ad;
  }
  void TearDown() override {
    // The clock source is static and would outlast the test, so a pinned day must be dropped
    // before the next test runs.
    LocalClock::SetSource(nullptr);
    AdsTest::TearDown();
  }
  void At(int year, int month, int day, int hour = 12) {
    // The time is captured by value and the clock stands still until the next At. Without an hour
    // it is noon, well away from either midnight.
    const auto t = LocalDateTime::FromCivil(year, month, day, hour);
    LocalClock::SetSource([t] { return t; });
  }
};

TEST_F(Control, ARestartWithItsInterstitialOnLeavesTheSettleCountAlone) {
  AdControl& ad = Init();  // defaults: restart interstitial on
  game->maxLevel = 10;
  ad.ShowInsertAD(true, false);
  EXPECT_EQ(sdk->Count("ShowInterstNew"), 1);
  // The count is still at its starting value of -1: the restart's own interstitial was asked for
  // without being counted as a settle.
  EXPECT_EQ(ad.CulLevelNumInGS(), -1);
  EXPECT_TRUE(Logged("显示重玩插屏"));
}

TEST_F(Control, ARestartWithItsInterstitialOffCountsAsASettle) {
  // Differs from the rows with the restart interstitial on in its second field, 0 here.
  game->SetDefault(1002, "1_0_6_3_8_12_5");
  AdControl& ad = Init();
  game->maxLevel = 5;
  ad.ShowInsertAD(true, false);  // due: the first settle
  // This restart lies inside the gap, so it raises the count to 1 and asks for nothing; the total
  // stays at one interstitial.
  ad.ShowInsertAD(true, false);  // gap 3: counted
  EXPECT_EQ(sdk->Count("ShowInterstNew"), 1);
  EXPECT_EQ(ad.CulLevelNumInGS(), 1);
  ad.ShowInsertAD(true, true);  // skipped
  EXPECT_EQ(ad.CulLevelNumInGS(), 1);
}

TEST_F(Control, TheRatingLevelAsksForThePromptInPlaceOfTheInterstitial) {
  AdControl& ad = Init();
  // Both levels are put on 6, the rating level of the default rows.
  game->level = game->maxLevel = 6;
  sdk->evaluateOpens = true;
  ad.ShowInsertAD(false, false);
  EXPECT_EQ(sdk->evaluateAsked, 1);
  EXPECT_EQ(sdk->Count("ShowInterstNew"), 0);
  game->google = true;  // never on the Google platform
  // Puts the count back to its starting value so that the settle is due again. With the Google
  // flag set, the same level now gives the interstitial and the prompt count stays at 1.
  ad.SetCulLevelNumInGS(-1);
  ad.ShowInsertAD(false, false);
  EXPECT_EQ(sdk->evaluateAsked, 1);
  EXPECT_EQ(sdk->Count("ShowInterstNew"), 1);
}

TEST_F(Control, TheRatingPacingCountsQualifyingCallsOnLaterDays) {
  AdControl& ad = Init();  // rating level 6
  sdk->evaluateOpens = true;
  game->level = game->maxLevel = 6;
  // The day is pinned before the first ask, since the pacing compares later calls with the day of
  // that ask.
  At(2027, 3, 10);
  EXPECT_TRUE(ad.ShowEvaluate());  // at the rating level every call asks
  game->level = game->maxLevel = 9;
  EXPECT_FALSE(ad.ShowEvaluate());  // the same day: reset
  EXPECT_EQ(ad.ShowEvLevel(), 0);
  At(2027, 3, 11);
  EXPECT_FALSE(ad.ShowEvaluate());
  EXPECT_FALSE(ad.ShowEvaluate());
  EXPECT_TRUE(ad.ShowEvaluate());  // the third call of the next day
  // One ask came from the rating level on the 10th and one from the third call on the 11th. The
  // three refused calls did not reach the SDK.
  EXPECT_EQ(sdk->evaluateAsked, 2);
  At(2027, 3, 14);  // three days later: yesterday becomes the stamp, count 1
  EXPECT_FALSE(ad.ShowEvaluate());
  EXPECT_EQ(ad.ShowEvLevel(), 1);
  // The stamp is the day before the call, 14 - 1 = 13, and not the day of the call.
  EXPECT_EQ(GameFramework::TimeHelper::ToDateTime(ad.GetDayLimitTimeSpam()).Day(), 13);
}

TEST_F(Control, TheLastDayOfAMonthIsFollowedByTheFirst) {
  AdControl& ad = Init();
  game->level = game->maxLevel = 9;
  At(2027, 1, 31);
  // The stamp is 31 January at 9 and the call comes on 1 February at noon. The count must become
  // 1, as on a next day; a same-day call would have left it at 0.
  ad.SetGetDayLimitTimeSpam(GameFramework::TimeHelper::ToTimestampLong(LocalDateTime::FromCivil(2027, 1, 31, 9)));
  At(2027, 2, 1);
  EXPECT_FALSE(ad.ShowEvaluate());
  EXPECT_EQ(ad.ShowEvLevel(), 1);
}

TEST_F(Control, TheTubeTriggerDisarmsWhenTheCountDropsOrTheLevelNeedsNoMore) {
  // The second field, 3, is the number of finished tubes that arms the trigger.
  game->SetDefault(1003, "1_3_1_20_30");
  AdControl& ad = Init();
  game->comCups = 3;
  ad.CheckShowQyxGamingInsertControlInsertAD();
  EXPECT_TRUE(ad.isShowQyxGamingInsertControlInsertAD);
  game->comCups = 2;  // an undo
  ad.CheckShowQyxGamingInsertControlInsertAD();
  EXPECT_FALSE(ad.isShowQyxGamingInsertControlInsertAD);
  // Now three finished tubes are all the level needs, so reaching the trigger's count no longer
  // arms it.
  game->needCups = 3;
  game->comCups = 3;
  ad.CheckShowQyxGamingInsertControlInsertAD();
  EXPECT_FALSE(ad.isShowQyxGamingInsertControlInsertAD);
  // The progress is shown on each of the three checks, including the two that leave the trigger
  // off.
  EXPECT_EQ(game->progress, (std::vector<int>{3, 2, 3}));
}

TEST_F(Control, OnlyTheFirstCapAnimationOfALevelDecides) {
  game->SetDefault(1003, "1_3_1_20_30");
  AdControl& ad = Init();
  // Five starts are enough for the pop-up to be due. Once it has opened, the count is back at 0.
  ad.SetCulLevelNumStart(5);
  game->comCups = 3;
  ad.CheckShowQyxGamingInsertControlInsertAD();
  ad.ShowQyxGamingInsertControlInsertAD();
  game->comCups = 4;
  // Raised above the four finished tubes so that the level is still unfinished at the second
  // animation, which must not open another pop-up.
  game->needCups = 6;
  ad.CheckShowQyxGamingInsertControlInsertAD();
  ad.ShowQyxGamingInsertControlInsertAD();
  EXPECT_EQ(game->popups, (std::vector<std::string>{"NComCupRewardUI:QyxGamingInsertControl:0"}));
  EXPECT_EQ(ad.CulLevelNumStart(), 0);
}

TEST_F(Control, EndlessPopUpsCountTubesAcrossTheRun) {
  game->SetDefault(1005, "1_5_10");
  game->settings.endlessInsertCoin = 10;
  AdControl& ad = Init();
  game->endless = true;
  // Nine tubes open nothing; the tenth opens the pop-up and puts the run's count back to 0.
  for (int i = 1; i <= 9; ++i) {
    game->endlessCups = i;
    ad.ShowQyxEndlessInsertInsertAD();
  }
  EXPECT_TRUE(game->popups.empty());
  game->endlessCups = 10;
  ad.ShowQyxEndlessInsertInsertAD();
  // The last part is the coin amount, not the tube count, although both are 10 here.
  EXPECT_EQ(game->popups, (std::vector<std::string>{"ComCupRewardUI:QyxEndlessInsertControl:10"}));
  EXPECT_EQ(ad.CulComCupNum(), 0);
  game->endless = false;
  // Outside endless play the call must not count, even though endlessCups still says 10.
  ad.ShowQyxEndlessInsertInsertAD();
  EXPECT_EQ(ad.CulComCupNum(), 0);
}

TEST_F(Control, ContinueWithoutPauseDoesNothing) {
  AdControl& ad = Init();
  // Nothing was paused yet, so the call must leave no log line.
  ad.ReportLevelContinue(true);
  EXPECT_FALSE(Logged("上报关卡继续"));
  ad.ReportLevelPause();
  EXPECT_TRUE(game->paused);
  // The quit report ends the pause, which is why the second call below finds nothing to report.
  ad.ReportGameQuit();
  EXPECT_FALSE(game->paused);
  EXPECT_EQ(sdk->Count("NewReportGameQuit"), 1);
  ad.ReportGameQuit();  // not paused: no quit report
  EXPECT_EQ(sdk->Count("NewReportGameQuit"), 1);
}

TEST_F(Control, OnlyTheFourReportedItemsAreReported) {
  // Item 0 is reported under this id. In the log line "3_0_50_150" the parts are the reported id,
  // the item, the number and the count.
  game->settings.CoinItem = 3;
  AdControl& ad = Init();
  ad.ReportItemGet(4, 1, 2);  // AddCup
  EXPECT_EQ(sdk->reports.size(), 0u);
  game->level = 12;
  ad.ReportItemCost(0, 50, 150);
  // ASSERT stops the test here, because the lines below index the first report.
  ASSERT_EQ(sdk->reports.size(), 1u);
  EXPECT_EQ(sdk->reports[0].eventKey, "item_cost");
  EXPECT_EQ(sdk->reports[0].Get("item_id"), "3");
  EXPECT_EQ(sdk->reports[0].Get("item_number"), "50");
  EXPECT_EQ(sdk->reports[0].Get("item_count"), "150");
  EXPECT_TRUE(Logged("上报消耗道具：3_0_50_150"));
}

TEST_F(Control, ActivityRewardsFillTheirFieldsByKind) {
  game->settings.TimeLimitedActivityName = "TimeLimitedActivity";
  AdControl& ad = Init();
  ad.ReportActivityReward(ActivityLevelType::OnlineTimeActivity, 0);
  EXPECT_EQ(sdk->reports.back().Get("activity_param"), "");
  EXPECT_EQ(sdk->reports.back().Get("activity_mode1"), "13");
  EXPECT_EQ(sdk->reports.back().Get("activity_name"), "TimeLimitedActivity");
  game->maxLevel = 20;
  ad.ReportActivityReward(ActivityLevelType::RaceLevel, 30);
  // The level parameter is one below the highest level, 20 - 1 = 19, and the second argument, 30,
  // goes into "activity_param1".
  EXPECT_EQ(sdk->reports.back().Get("activity_param"), "19");
  EXPECT_EQ(sdk->reports.back().Get("activity_param1"), "30");
  ad.ReportActivitySuc(ActivityLevelType::NewYearActivity);  // complete: reported first
  // Two rewards above plus the completion and its reward make at least four. The completion is
  // therefore the last but one, and the 7 is the fake game's fixed report index.
  ASSERT_GE(sdk->reports.size(), 4u);
  EXPECT_EQ(sdk->reports[sdk->reports.size() - 2].eventKey, "activity_complete");
  EXPECT_EQ(sdk->reports.back().Get("activity_param1"), "7");
}

TEST_F(Control, TheVideoStickModeShowsNoAdsAndAnswersTheRatingAsShown) {
  AdControl& ad = Init();
  game->videoStick = true;
  // High enough for the banner and the interstitials, so the level cannot be what holds them back.
  game->maxLevel = 40;
  ad.ShowBanner();
  ad.ShowInsertAD(false, false);
  ad.ShowInsertAD(true, false);
  // The answer is true although the SDK is not asked; the empty call list below covers the banner,
  // both settles and this request.
  EXPECT_TRUE(ad.ShowEvaluate());
  EXPECT_TRUE(sdk->calls.empty());
}

TEST_F(Control, TheBannerWaitsForItsLevel) {
  AdControl& ad = Init();  // banner from level 5
  game->maxLevel = 4;
  ad.ShowBanner();
  game->maxLevel = 5;
  ad.ShowBanner();
  // One call in total shows that level 4 was refused and that level 5 itself is included.
  EXPECT_EQ(sdk->Count("ShowBanner"), 1);
}

TEST_F(Control, TheInputGuardHoldsAdsOnGoogleWithoutEventSystem) {
  AdControl& ad = Init();
  game->google = true;
  game->noEventSystem = true;
  game->maxLevel = 30;
  ad.ShowInsertAD(false, false);
  ad.ShowCupComInsertADByTime();
  // A settle and the timed check use different SDK calls, so the two counts are added to cover
  // both.
  EXPECT_EQ(sdk->Count("ShowInterstNew") + sdk->Count("ShowTimerInterst"), 0);
}

TEST_F(Control, TheTestToolReplacesTheTubeCountRecord) {
  AdControl& ad = Init();
  ad.SetQyxGamingInsertControlInsertADValue_GM("1_2_1_5_9");
  // The pointer must be set before the next lines read through it.
  ASSERT_TRUE(ad.qyxGamingInsertControlData);
  // The replacement carries the key with "_T" added, which tells it apart from the table's own
  // record.
  EXPECT_EQ(ad.qyxGamingInsertControlData->key, "QyxGamingInsertControl_T");
  EXPECT_EQ(ad.qyxGamingInsertControlData->needInlvComCupNum, 2);
  EXPECT_EQ(game->shared, "1:2:1");  // the play screen's bar follows the new record
}

}  // namespace
