// The Android call tables: class, method, JNI signature and arguments of
// each call, the common helper switch, log lines, and failures.

#include <gtest/gtest.h>

#include "../SdkFixture.h"
#include "sdk/core/android/AdsAndroid.h"
#include "sdk/core/android/AndroidClass.h"
#include "sdk/core/android/AppInfoAndroid.h"
#include "sdk/core/android/AppUserAndroid.h"
#include "sdk/core/android/ReportAndroid.h"
#include "sdk/core/android/SDKToolAndroid.h"
#include "sdk/core/root/ZanthSDKManager.h"

namespace {

using namespace ZanthSDK;
using platform::JavaValue;

class JavaCalls : public sdktest::SdkFixture {
 protected:
  // Puts the newest call in one string, such as
  // "com.fennick.ad.AdsManagerTemplate.trackVideoStatic (I)V". At least one call must have been
  // recorded, as back() on an empty list is undefined.
  std::string Last() const { return bridge->Calls().back().className + "." + bridge->Calls().back().methodName + " " + bridge->Calls().back().Signature(); }
};

TEST_F(JavaCalls, EachOperationMakesItsCallWithItsSignature) {
  // With the switch on, calls go to the one common helper class, and the class names in the table
  // below could not be told apart.
  ZanthSDKManager::useCommonGameActHelper = false;
  struct Case {
    std::function<void()> call;
    const char* want;
  } cases[] = {
      {[] { AppInfoAndroid::GetFirstInstallTime(); }, "com.fennick.game.GameActHelper.getFirstInstallTime ()J"},
      {[] { AppInfoAndroid::GetOnlineConfigParams("gap"); }, "com.fennick.common.BaseActivityHelper.getOnlineConfigParams (Ljava/lang/String;)Ljava/lang/String;"},
      {[] { AppInfoAndroid::GetUmengAppKey(); }, "com.fennick.common.UserAppHelper.getUmengAppKey ()Ljava/lang/String;"},
      {[] { ReportAndroid::OnEvent("e", "l", 3); }, "com.fennick.common.BaseActivityHelper.onEvent (Ljava/lang/String;Ljava/lang/String;I)V"},
      {[] { ReportAndroid::TrackVideoStatic(1); }, "com.fennick.ad.AdsManagerTemplate.trackVideoStatic (I)V"},
      {[] { AdsAndroid::ShowBannerStatic(1, true); }, "com.fennick.ad.AdsManagerTemplate.showBannerStatic (IZ)V"},
      {[] { AdsAndroid::ShowAdsStatic(2, 99, {1, 2, 3, 4}, {}, {}, {}, {}, {}); }, "com.fennick.game.feed.Cocos2dxAdsViewHelper.showAdsStatic (II[I[I[I[I[I[I)I"},
      {[] { AdsAndroid::ShowInterstitialResult("g", "i", "0"); }, "com.fennick.ad.AdsManager.showInterstitialResult (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z"},
      {[] { AdsAndroid::RequestGameOverBigAdsStatic(); }, "com.fennick.game.feed.FeedAdsGameHelper.requestGameOverBigAdsStatic ()V"},
      {[] { AppUserAndroid::ShareApp(0, "t", "c", "", std::nullopt, 0); }, "com.fennick.game.helper.ShareHelper.shareApp (ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;I)V"},
      {[] { SDKToolAndroid::VibrateStatic(30, 2); }, "com.fennick.game.GameActHelper.vibrateStatic (JI)V"},
      {[] { SDKToolAndroid::PlayEffect("a", false, 1, 0, 0.5f); }, "com.fennick.game.GameActHelper.playEffect (Ljava/lang/String;ZFFF)I"},
      {[] { SDKToolAndroid::GetAppDebugStatic(1); }, "com.fennick.common.BaseActivityHelper.getAppDebugStatic (I)I"},
      {[] { SDKToolAndroid::GetGoogleAssetTotalSize("p"); }, "com.fennick.game.GameActHelper.getGoogleAssetTotalSize (Ljava/lang/String;)J"},
  };
  for (auto& c : cases) {
    c.call();
    // Compared right after its own call, since Last sees only the newest one.
    EXPECT_EQ(Last(), c.want);
  }
}

// Relies on the switch being on when a test starts; it is not set here. Calls from both the ads
// and the report tables then share one helper object.
TEST_F(JavaCalls, TheCommonHelperTakesEveryCallAndEachObjectIsMadeOnce) {
  AdsAndroid::GetAdsStatusStatic(1, 2);
  AdsAndroid::DelayShowBigAdsStatic();
  ReportAndroid::OnEventHomeApp();
  for (auto& c : bridge->Calls()) EXPECT_EQ(c.className, "com.common.game.GameActHelper");
  EXPECT_EQ(bridge->Created(), std::vector<std::string>{"com.common.game.GameActHelper"});
  ZanthSDKManager::useCommonGameActHelper = false;
  AdsAndroid::HideBannerStatic();
  AdsAndroid::IsVideoReadyStatic();
  // One object from before plus one new: the two ads calls after the switch share a single object
  // instead of making one each.
  EXPECT_EQ(bridge->Created().size(), 2u);
}

TEST_F(JavaCalls, LogLinesFollowTheCallConvention) {
  // The star stands for whichever class the call goes to, so these answers hold on either side of
  // the helper switch.
  bridge->SetAnswer("*", "getPackageName", JavaValue::String("com.x"));
  bridge->SetAnswer("*", "isInterstitialReadyStatic", JavaValue::Bool(true));
  // 1 << 40 needs more than 32 bits; cut down to an int it would read 0, so the value and its log
  // line show that the long survives whole.
  bridge->SetAnswer("*", "getFirstInstallTime", JavaValue::Long(1LL << 40));
  AppInfoAndroid::GetPackageName();
  AdsAndroid::IsInterstitialReadyStatic("g", "1");
  AdsAndroid::ShowVideoStatic(2);
  AppInfoAndroid::SetGameId(3001);
  EXPECT_EQ(AppInfoAndroid::GetFirstInstallTime(), 1LL << 40);
  SDKToolAndroid::StopEffect(4);
  ReportAndroid::OnEvent("e", "l");
  // A call with a result logs two colons after its name, then its arguments as name[value], then
  // the result; without arguments two spaces remain. A call without a result has one colon and no
  // result part. Booleans are written with a capital, as True.
  EXPECT_TRUE(Logged("调用安卓getPackageName::  返回值为：[com.x]"));
  EXPECT_TRUE(Logged("调用安卓isInterstitialReadyStatic:: game[g]mtype[1] 返回值为：[True]"));
  EXPECT_TRUE(Logged("调用安卓showVideoStatic:  flag[2]"));
  EXPECT_TRUE(Logged("调用安卓setGameId: gameId[3001]"));
  EXPECT_TRUE(Logged("调用安卓getFirstInstallTime::  返回值为：[1099511627776]"));
  // These two calls were made above but write no line of their own.
  EXPECT_FALSE(Logged("调用安卓stopEffect"));
  EXPECT_FALSE(Logged("调用安卓onEvent"));
}

TEST_F(JavaCalls, SecretsNeverReachTheLog) {
  AppUserAndroid::ServerNoUiLoginAppStatic("1", "open", "hunter2");
  SDKToolAndroid::SetUserProperty("{\"token\":\"abc123\",\"lv\":3}", true);
  // Java still gets the full text with the token; only the log must leave it out. The password is
  // masked by stars in its line, so the argument's name stays readable there.
  EXPECT_EQ(bridge->Calls().back().args[0].AsString(), "{\"token\":\"abc123\",\"lv\":3}");
  EXPECT_TRUE(Logged("unionPassword[******]"));
  EXPECT_FALSE(Logged("hunter2"));
  EXPECT_FALSE(Logged("abc123"));
}

// The exception reaches the caller after the error is logged. The usual line, which would carry a
// result, is absent because there is none.
TEST_F(JavaCalls, AFailedCallIsLoggedAndPassedOnWithoutItsLine) {
  bridge->SetFailure("*", "getVersionName", "java.lang.NoSuchMethodError: getVersionName");
  EXPECT_THROW(AppInfoAndroid::GetVersionName(), platform::JavaException);
  EXPECT_TRUE(Logged("NoSuchMethodError"));
  EXPECT_FALSE(Logged("调用安卓getVersionName::"));
  bridge->SetMissingClass("com.common.game.GameActHelper");
  // Helper objects are kept once made, and the call above already used this one. Without the reset
  // the kept object would serve the next call and the missing class would go unnoticed.
  AndroidClass::Reset();
  EXPECT_THROW(AppInfoAndroid::GetPackageName(), platform::JavaException);
}

}  // namespace
