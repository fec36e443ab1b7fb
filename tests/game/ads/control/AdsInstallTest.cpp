// The start-up road's seams reach the ad control once it is installed.

#include <gtest/gtest.h>

#include "game/ads/AdsInstall.h"
#include "game/ads/control/AdControl.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/AdServices.h"
#include "game/startup/LogicControlList.h"
#include "sdk/core/services/SdkGameServices.h"
#include "game/ads/video/VideoBtnManager.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace {

using namespace ads_test;

// Runs the ad code behind the services that other parts of the game call. Install comes after the
// base SetUp, which clears the seams and puts the fakes in, and OnInit comes last.
class Installed : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    AdsInstall::Install();
    AdControl::I()->OnInit();
  }
  void TearDown() override {
    // Registered manager types are static and would carry over into the next test.
    GameFramework::DataManagerPool::ClearTypes();
    AdsTest::TearDown();
  }
};

TEST_F(Installed, LevelStartsAndRestartsCountAndReport) {
  // The 1 converts to true, so this is one call with true and one with false; both count as a
  // start and both are reported.
  AdServices()->ReportStartLeve(1);
  AdServices()->ReportStartLeve(false);
  EXPECT_EQ(AdControl::I()->CulLevelNumStart(), 2);
  EXPECT_EQ(sdk->Count("NewReportGameStart"), 2);
  EXPECT_EQ(game->shared, "1:3:1");
}

TEST_F(Installed, TheBoardsSettleReachesThePacing) {
  game->maxLevel = game->level = 4;
  AdServices()->ShowInsertAD(false, false);
  EXPECT_EQ(sdk->Count("ShowInterstNew"), 1);
  AdServices()->ShowInsertAD(true, false);  // the restart interstitial
  EXPECT_EQ(sdk->Count("ShowInterstNew"), 2);
}

TEST_F(Installed, TheReliveVideoIsARevive) {
  // Starts as true, so the false at the end can only have come from the video's callback.
  bool granted = true;
  AdServices()->PlayVideo("relive", [&](bool ok) { granted = ok; });
  ASSERT_EQ(sdk->calls.back().op, "ShowVide");
  EXPECT_EQ(sdk->calls.back().name, "1");
  sdk->Finish(false);
  EXPECT_FALSE(granted);
}

TEST_F(Installed, TheControlIsListedAndTheSdkStartReloadsTheTable) {
  bool listed = false;
  // An entry may have no control function, so it is tested before it is called.
  for (auto& e : LogicControlList::Entries())
    if (e.name == "AdControl") listed = e.control && e.control() == AdControl::I();
  EXPECT_TRUE(listed);
  VideoBtnManager::SetVideoBtnData({});
  ZanthSDK::SdkGameServices()->ResetVideoBtnTable();
  // The reset clears the loaded mark, and the table set just before no longer counts as loaded.
  EXPECT_FALSE(VideoBtnManager::isLoaded);
}

TEST_F(Installed, ModeNumbersReachTheReportsAsNames) {
  AdServices()->StartGameModel(1);
  EXPECT_EQ(sdk->calls.back().name, "LevelModel");
}

}  // namespace
