// Permission requests: thresholds from online parameters, the priority
// between kinds, and the once-only notification prompt.

#include <gtest/gtest.h>

#include "framework/services/TestResets.h"
#include "../SdkFixture.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "sdk/core/permission/PermissionMgr.h"
#include "sdk/core/root/ZanthSDKManager.h"

namespace {

using namespace ZanthSDK;
using platform::JavaValue;

// Drives PermissionMgr through its full cycle: kinds are defined, a request is tried with an
// opening count and a play time, and the notice count or the log shows which kind was asked for.
// The preferences and GlobalData are reset before the SDK starts, so the notice count begins at
// zero in each test.
class Permissions : public sdktest::SdkFixture {
 protected:
  void TearDown() override {
    GameFramework::TestResets::Run("UserDataPrefs");
    SdkFixture::TearDown();
  }
  void SetUp() override {
    SdkFixture::SetUp();
    GameFramework::TestResets::Run("UserDataPrefs");
    GameFramework::UserDataPrefs::OnInit();
    GameFramework::TestResets::Run("GlobalData");
    ZanthSDKManager::InitSDK();
  }
};

TEST_F(Permissions, ThresholdTextsNeedTwoNumbers) {
  NotificationPermission p;
  EXPECT_TRUE(p.ParsingParams("3_90"));
  EXPECT_EQ(p.needOpenUICount, 3);
  EXPECT_EQ(p.needGameTimes, 90.0f);
  // No separator, one part too many and a part that is no number are each refused.
  EXPECT_FALSE(p.ParsingParams("390"));
  EXPECT_FALSE(p.ParsingParams("3_9_0"));
  EXPECT_FALSE(p.ParsingParams("x_9"));
  EXPECT_TRUE(Logged("时发生了异常"));
}

TEST_F(Permissions, WithoutParametersTheFirstHomeEntryAsksForNotifications) {
  PermissionMgr::DefineRequestPermission(PermissionType::Push);
  // Defining the same kind twice is logged, and the request below still goes through once.
  PermissionMgr::DefineRequestPermission(PermissionType::Push);
  EXPECT_TRUE(Logged("权限申请错误---重复的权限申请=[Push]"));
  PermissionMgr::TryRequestPermission(1, 0);
  EXPECT_EQ(GameFramework::GlobalData::NoticeCount(), 1);
}

TEST_F(Permissions, InReviewModeTrackingConsentWinsOverNotifications) {
  bridge->SetAnswer("*", "getDesignModeStatic", JavaValue::Int(1));  // review mode
  PermissionMgr::DefineRequestPermission(PermissionType::Push);
  PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
  // One try asks for one kind here: consent takes the turn, so the notice count stays at 0.
  PermissionMgr::TryRequestPermission(5, 500);
  EXPECT_TRUE(Logged("IDFA:申请IDFA权限"));
  EXPECT_EQ(GameFramework::GlobalData::NoticeCount(), 0);
  PermissionMgr::ClearPermissions();
  EXPECT_FALSE(PermissionMgr::IsEnabled());
}

}  // namespace
