/*
 * Answers the video, share, login, feedback, consent and one-time event calls by handing Routed
 * two alternatives, one that takes an ISDK and one that calls the Android wrappers. Nothing is
 * stored between calls, so they can come in any order. Four queries test
 * AppSetting::IsVersionPackage first and then return a fixed answer without reaching the platform:
 * true for the two video queries, false for share and login.
 */
#include "sdk/core/services/RoutedServiceCalls.h"

#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"
#include "sdk/core/android/AdsAndroid.h"
#include "sdk/core/android/AppUserAndroid.h"
#include "sdk/core/android/ReportAndroid.h"
#include "sdk/core/root/SdkRoute.h"
#include "sdk/core/root/ZanthSDKManager.h"

namespace ZanthSDK {

using GameFramework::AppSetting;

bool RoutedServiceCalls::IsCanShowVideo() {
  if (AppSetting::IsVersionPackage) return true;
  return Routed([](ISDK& s) { return s.IsShowVideoStatic(); }, [] { return AdsAndroid::IsShowVideoStatic(); });
}

// The platform is asked only after a gate opens: either the DesignMode switch, or an ISDK that
// says video shows by default. With both shut the answer is false, even if the platform has a
// video loaded.
bool RoutedServiceCalls::IsVideoReady() {
  if (AppSetting::IsVersionPackage) return true;
  // Kept as a lambda so that the platform query runs only in a branch that needs it.
  auto ready = [] { return Routed([](ISDK& s) { return s.IsVideoReadyStatic(); }, [] { return AdsAndroid::IsVideoReadyStatic(); }); };
  if (SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false)) return ready();
  // No Android lambda is given here, so this second gate has no Android counterpart.
  if (RoutedAltOnly<bool>([](ISDK& s) { return s.IsVideoDefaultShowStatic(); })) {
    GameFramework::CLog::Log("审核开，平台通知开启激励视频");
    return ready();
  }
  return false;
}

int RoutedServiceCalls::GetDrawVideoButtonStatusStatic() {
  return Routed([](ISDK& s) { return s.GetDrawVideoButtonStatusStatic(); },
                [] { return AdsAndroid::GetDrawVideoButtonStatusStatic(); });
}

void RoutedServiceCalls::ShowDrawVideoStatic() {
  Routed([](ISDK& s) { s.ShowDrawVideoStatic(); }, [] { AdsAndroid::ShowDrawVideoStatic(); });
}

bool RoutedServiceCalls::IsShowShare_Override() {
  if (AppSetting::IsVersionPackage) return false;
  return Routed([](ISDK& s) { return s.IsShowShare(); }, [] { return AppUserAndroid::IsShowShare(); });
}

bool RoutedServiceCalls::ShowLogin_Override() {
  if (AppSetting::IsVersionPackage) return false;
  return Routed([](ISDK& s) { return s.ShowLogin(); }, [] { return AppUserAndroid::ShowLogin(); });
}

void RoutedServiceCalls::LoginComStatic(int inOrOut) {
  Routed([&](ISDK& s) { s.LoginComStatic(inOrOut); }, [&] { AppUserAndroid::LoginComStatic(inOrOut); });
}

bool RoutedServiceCalls::IsShowFeedback() {
  return Routed([](ISDK& s) { return s.IsShowFeedback(); }, [] { return AppUserAndroid::IsShowFeedback(); });
}

void RoutedServiceCalls::ShowFeedback() {
  Routed([](ISDK& s) { s.ShowFeedback(); }, [] { AppUserAndroid::ShowFeedback(); });
}

bool RoutedServiceCalls::IsRequestLocationInEeaOrUnknownStatic() {
  return Routed([](ISDK& s) { return s.IsRequestLocationInEeaOrUnknownStatic(); },
                [] { return AppUserAndroid::IsRequestLocationInEeaOrUnknownStatic(); });
}

void RoutedServiceCalls::ShowGDPRDialogStatic() {
  Routed([](ISDK& s) { s.ShowGDPRDialogStatic(); }, [] { AppUserAndroid::ShowGDPRDialogStatic(); });
}

bool RoutedServiceCalls::IsShowEvaluate() {
  return Routed([](ISDK& s) { return s.IsShowEvaluate(); }, [] { return AppUserAndroid::IsShowEvaluate(); });
}

void RoutedServiceCalls::OnEventOnlyOnce(const std::string& eventId, const std::string& label) {
  Routed([&](ISDK& s) { s.OnEventOnlyOnce(eventId, label); }, [&] { ReportAndroid::OnEventOnlyOnce(eventId, label); });
}

}  // namespace ZanthSDK
