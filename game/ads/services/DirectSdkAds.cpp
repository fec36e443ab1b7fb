/*
 * Passes banner, interstitial, video, rating and report calls to Routed, each with one lambda for
 * an ISDK and one for the Android class. A video is answered later: ShowVide stores the callback
 * and attaches a receiver to the SDK object, the platform's message reaches AfterVideo through
 * that receiver, and AfterVideo runs the stored callback. Reports are turned from AdReport records
 * into JSON text before they go out. The video switches are read from SDKExtension instead, and
 * the game mode is only written to AppSetting.
 */
#include "game/ads/services/DirectSdkAds.h"

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"
#include "sdk/core/android/AdsAndroid.h"
#include "sdk/core/android/AppUserAndroid.h"
#include "sdk/core/android/ReportAndroid.h"
#include "sdk/core/root/SdkRoute.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/core/util/CallbackData.h"

namespace Tolvane {

using GameFramework::CLog;
using ZanthSDK::ISDK;
using ZanthSDK::Routed;

namespace {

// Receives the platform's video answer on the SDK object.
class VideoResultReceiver final : public engine::Behaviour {
 public:
  // Not owned. It is null until EnsureReceiver sets it, and a message that arrives before then is
  // dropped.
  DirectSdkAds* owner = nullptr;
  void Awake() override {
    RegisterMessage("afterVideo", std::function<void(const std::string&)>([this](const std::string& d) {
                      if (owner) owner->AfterVideo(d);
                    }));
  }
};

// Called before the video is requested, so that the receiver has its owner by the time the
// platform can answer.
void EnsureReceiver(DirectSdkAds* owner) {
  auto* root = ZanthSDK::ZanthSDKManager::Instance().AddSdkMonoComponent<VideoResultReceiver>();
  if (root) root->owner = owner;
}

// Fields keep their order because ordered_json keeps insertion order. Empty values are left out,
// and a repeated name keeps its last non-empty value. The game name is written last, so it
// replaces a field called game_name. Fields a="1" and b="" give an object with only a and
// game_name.
std::string Json(const AdReport& r) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (auto& [k, v] : r.fields)
    if (!v.empty()) j[k] = v;
  j["game_name"] = GameFramework::AppSetting::MineGameName();
  return j.dump();
}

}  // namespace

void DirectSdkAds::ShowBanner(int pos, bool filter) {
  Routed([&](ISDK& s) { s.ShowBannerStatic(pos, filter); }, [&] { ZanthSDK::AdsAndroid::ShowBannerStatic(pos, filter); });
}
void DirectSdkAds::HideBanner() {
  Routed([&](ISDK& s) { s.HideBannerStatic(); }, [&] { ZanthSDK::AdsAndroid::HideBannerStatic(); });
}
// Serves both interstitial calls, which differ only in the type text: "0" from ShowInterstNew, "1"
// from ShowTimerInterst. The result goes to the log and not to the caller.
void DirectSdkAds::Interstitial(const std::string& interName, const std::string& type) {
  const std::string game = GameFramework::AppSetting::MineGameName();
  const bool shown = Routed([&](ISDK& s) { return s.ShowInterstitialResult(game, interName, type); },
                            [&] { return ZanthSDK::AdsAndroid::ShowInterstitialResult(game, interName, type); });
  CLog::AdsLog("ShowInterstitialResult:", interName, type, shown ? "True" : "False");
}
void DirectSdkAds::ShowInterstNew(const std::string& interName, bool) { Interstitial(interName, "0"); }
void DirectSdkAds::ShowTimerInterst(const std::string& interName, bool) { Interstitial(interName, "1"); }

bool DirectSdkAds::IsVideoReady() {
  // Matches ShowVide, which in a version package reports success at once without the SDK.
  if (GameFramework::AppSetting::IsVersionPackage) return true;
  return Routed([&](ISDK& s) { return s.IsVideoReadyStatic(); }, [&] { return ZanthSDK::AdsAndroid::IsVideoReadyStatic(); });
}

// The callback is stored before the interval check, so a request that is turned away still
// replaces the earlier callback and gets the answer to the video already running.
void DirectSdkAds::ShowVide(int flag, std::function<void(const std::string&, bool)> callBack) {
  videoPlayAction_ = std::move(callBack);
  const float now = engine::Time::UnscaledTime();
  if (now < showVideoInterval_) return;  // a second request within 4 s shows nothing
  // A request at 10.0 s sets 14.0: one at 12.0 is turned away, one at exactly 14.0 goes through.
  showVideoInterval_ = now + 4.0f;
  if (GameFramework::AppSetting::IsVersionPackage) {
    // Takes back the 4 s wait, since no video was shown and the next request may follow at once.
    showVideoInterval_ = now;
    if (videoPlayAction_) videoPlayAction_(std::to_string(flag), true);
    return;
  }
  EnsureReceiver(this);
  Routed([&](ISDK& s) { s.ShowVideoStatic(flag); }, [&] { ZanthSDK::AdsAndroid::ShowVideoStatic(flag); });
}

// The parser is told not to throw; text that is not JSON, or JSON that is not an object, is read
// as an empty object. Only the result "0" is a success, so videoFlag "3" with result "1" calls
// back with ("3", false).
void DirectSdkAds::AfterVideo(const std::string& payload) {
  const auto json = nlohmann::json::parse(payload, nullptr, false);
  const ZanthSDK::CallbackData data(json.is_object() ? json : nlohmann::json::object());
  const std::string flag = data.Text("videoFlag");
  const std::string result = data.Text("result");
  engine::Debug::Log("Ads:解析视频回调：videoFlag[" + flag + "] result[" + result + "] ");
  if (videoPlayAction_) videoPlayAction_(flag, result == "0");
}

bool DirectSdkAds::IsAdsVideoOpen() { return ZanthSDK::SDKExtension::IsOpen(ZanthSDK::SDKOpenFunction::AdsVideo, false); }
bool DirectSdkAds::IsVideoReadyOpen(bool refresh) {
  return ZanthSDK::SDKExtension::IsOpen(ZanthSDK::SDKOpenFunction::VideoIsReady, refresh);
}

void DirectSdkAds::BindVideoBtn(engine::Button* button) {
  ZanthSDK::SDKExtension::BindFunctionBtn(ZanthSDK::SDKOpenFunction::AdsVideo, std::vector<engine::Button*>{button});
  ZanthSDK::ZanthSDKManager::Instance().CheckVideoIsReady();
}

// Asks whether the prompt may be shown before opening it; on a no, nothing is opened and the
// caller gets false.
bool DirectSdkAds::ShowEvaluate_M() {
  const bool show = Routed([&](ISDK& s) { return s.IsShowEvaluate(); }, [&] { return ZanthSDK::AppUserAndroid::IsShowEvaluate(); });
  if (!show) return false;
  Routed([&](ISDK& s) { s.ShowEvaluate(); }, [&] { ZanthSDK::AppUserAndroid::ShowEvaluate(); });
  return true;
}

// A record without an event key is dropped without a log line. The operation name appears only in
// the log: the event is sent under the record's own key, and the level is not used.
void DirectSdkAds::Report(const std::string& op, const AdReport& record, int) {
  if (record.eventKey.empty()) return;
  const std::string json = Json(record);
  CLog::ReportLog(op, ":", record.eventKey, json);
  Routed([&](ISDK& s) { s.OnNewEvent(record.eventKey, json); }, [&] { ZanthSDK::ReportAndroid::OnNewEvent(record.eventKey, json); });
}
void DirectSdkAds::ReportEvent(const std::string& key, const std::string& label, int count) {
  Routed([&](ISDK& s) { s.OnEvent(key, label, count); }, [&] { ZanthSDK::ReportAndroid::OnEvent(key, label, count); });
}
void DirectSdkAds::TrackVideo(int type) {
  Routed([&](ISDK& s) { s.TrackVideoStatic(type); }, [&] { ZanthSDK::ReportAndroid::TrackVideoStatic(type); });
}
// Here the operation name becomes the event key. Empty parameters disappear in Json, so a call
// with p1="" and p2="2" sends video_name, video_param2 and game_name.
void DirectSdkAds::VideoReport(const std::string& op, const std::string& label, const std::string& p1,
                               const std::string& p2) {
  AdReport r;
  r.eventKey = op;
  r.Set("video_name", label).Set("video_param1", p1).Set("video_param2", p2);
  Report(op, r, 0);
}

}  // namespace Tolvane

namespace Tolvane {

// An empty name leaves the current mode alone. Any other name is stored as given, even one that
// does not parse; the mode number then becomes Customize, so the stored name is the only place
// that still tells such modes apart.
void DirectSdkAds::StartGameModel(const std::string& name) {
  if (name.empty()) return;
  GameFramework::AppSetting::mineGameModelName = name;
  if (auto model = ParseMineGameModel(name)) {
    GameFramework::AppSetting::mineGameModel = *model;
  } else {
    GameFramework::AppSetting::mineGameModel = GameFramework::MineGameModel::Customize;
    CLog::ReportLog("不属于正常模式：[" + name + "]");
  }
}

}  // namespace Tolvane
