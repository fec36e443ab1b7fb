/*
 * Runs the ads of the game: it decides whether an ad may be shown, passes the request to the
 * platform and turns the platform's later answer into callbacks and broadcast messages. Requests
 * go out through the pass-through functions at the end, which choose between another platform's
 * SDK and the Android bridge. Answers come back by name through the messages registered in Awake.
 * Between the two, the component keeps the pending video callback, the time of the next allowed
 * video and the id and placeholder of the current feed ad. Waits and pauses run as routines owned
 * by this component.
 */
#include "sdk/services/ads/AdsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/data/GlobalData.h"
#include "sdk/core/android/AdsAndroid.h"
#include "sdk/core/cache/CashDataUtility.h"
#include "sdk/core/root/SdkRoute.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "sdk/core/util/Util.h"
#include "sdk/services/report/ReportManager.h"
#include "ui/core/UIOutlet.h"
#include "ui/input/UIExtension.h"

namespace ZanthSDK {

using GameFramework::AppSetting;
using GameFramework::CLog;
using GameFramework::MsgDispatcher;

namespace {

// Registers at program start, before any instance exists. The comma expression exists to run Add
// during static initialisation; the bool itself carries no information. The reset clears the
// static pointer, so one test does not see the instance of another.
[[maybe_unused]] const bool kReset = (GameFramework::TestResets::Add("AdsManager", [] { AdsManager::Instance = nullptr; }), true);

std::string B(bool v) { return v ? "True" : "False"; }
// Shortens a float for the log. 30 becomes "30.000000", loses its zeros down to "30." and then the
// point; 2.5 becomes "2.5". The loop stops at the point, so the zeros of 100 survive.
std::string F(float v) {
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// Accepts a null parent and returns null for a child that is not there, so look-ups can be chained
// without tests in between.
engine::GameObject* Child(engine::Transform* parent, const char* name) {
  if (!parent) return nullptr;
  engine::Transform* t = parent->Find(name);
  return t ? &t->gameObject() : nullptr;
}

// SetActive and Enable ignore null, which lets the feed layouts leave out optional parts.
void SetActive(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

template <class T>
void Enable(T* c, bool on) {
  if (c) c->SetEnabled(on);
}

}  // namespace

AdsManager::AdsManager() = default;

// The comparison matters when a newer component has already taken Instance: the old one going away
// must not clear the pointer to its successor. OnDestroy does the same, and whichever comes first
// makes the other a no-op.
AdsManager::~AdsManager() {
  if (Instance == this) Instance = nullptr;
}

// The strings are the names under which the platform's answers arrive, so renaming a method here
// must leave its string alone. The handlers capture this and are valid only as long as the
// component lives.
void AdsManager::Awake() {
  Instance = this;
  using Fn = std::function<void(const std::string&)>;
  RegisterMessage("showInterstitialResult", Fn([this](const std::string& d) { showInterstitialResult(d); }));
  RegisterMessage("showInterstitialClose", Fn([this](const std::string& d) { showInterstitialClose(d); }));
  RegisterMessage("afterVideo", Fn([this](const std::string& d) { afterVideo(d); }));
  RegisterMessage("setVideoButtonStatus", Fn([this](const std::string& d) { setVideoButtonStatus(d); }));
  RegisterMessage("requestGameOverBigAdsCallback", Fn([this](const std::string& d) { requestGameOverBigAdsCallback(d); }));
}

void AdsManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// ---------------------------------------------------------------- banner

void AdsManager::ShowBanner(int Pos, bool filterHighMemorySDK) {
  // The remove-ads test sits here and not in the pass-through function, so a direct call of
  // ShowBannerStatic skips it.
  if (GetRemoveAdsState_Override() == 1) return;
  ShowBannerStatic(Pos, filterHighMemorySDK);
}

// Needs no remove-ads test: hiding must still work after ads were removed while a banner was up.
void AdsManager::HideBanner() { HideBannerStatic(); }

// ---------------------------------------------------------------- interstitials

bool AdsManager::CheckCanShowInterst() {
  // The gate has two parts: ads must not be removed, and the app must have run long enough. With a
  // first time of 30, a run time of 20 is refused and a run time of 30 passes. Without the tool
  // manager the run time counts as 0, which passes only while the first time is 0 or less.
  if (GetRemoveAdsState_Override() == 1) return false;
  const int runTime = SDKToolManager::Instance ? SDKToolManager::Instance->GetDurationTimeStatic() : 0;
  const float t = static_cast<float>(runTime);
  if (FirstInterstTimes <= t) {
    MsgDispatcher::SendMessage("GF_ShowInterst");
    return true;
  }
  CLog::AdsLog("Ads:App运行时长为[" + F(t) + "],设置的插屏第一次显示时间为[" + F(FirstInterstTimes) +
               "] 是否显示插屏[False]");
  return false;
}

// Pauses without asking whether an interstitial is ready, unlike ShowInterstByType, which checks
// that for its type before it starts the pause.
void AdsManager::ShowInterst(bool IsPauseGame) {
  if (!CheckCanShowInterst()) return;
  ShowInterstitialStatic(GameName);
  if (IsPauseGame) engine::RoutineScheduler::Start(engine::Ref<engine::Object>(this), Wait05());
}

// Shared by the settle and timed variants, which differ only in the type text. The pause depends
// on readiness so that the game does not freeze for half a second with no ad to show.
void AdsManager::ShowInterstByType(const std::string& interName, bool IsPauseGame, const char* mtype) {
  if (!CheckCanShowInterst()) return;
  ShowInterstitialResult(GameName, interName, mtype);
  if (IsPauseGame && IsInterstitialReadyStatic(GameName, mtype))
    engine::RoutineScheduler::Start(engine::Ref<engine::Object>(this), Wait05());
}

void AdsManager::ShowInterstNew(const std::string& interName, bool IsPauseGame) {
  ShowInterstByType(interName, IsPauseGame, "0");
}

void AdsManager::ShowTimerInterst(const std::string& interName, bool IsPauseGame) {
  ShowInterstByType(interName, IsPauseGame, "1");
}

bool AdsManager::IsCanShowInters() { return CheckCanShowInterst() && IsInterstitialReadyStatic(GameName, "0"); }
bool AdsManager::IsCanShowTimerInters() { return CheckCanShowInterst() && IsInterstitialReadyStatic(GameName, "1"); }

// Freezes the game for half a second of real time. Input is switched off through the event
// system's object, and time scale 0 stops what runs on scaled time. The wait must be a real-time
// one, since a wait on scaled time would not advance at scale 0.
engine::Routine AdsManager::Wait05() {
  engine::Debug::Log("暂停游戏---开始");
  if (auto* es = engine::EventSystem::current()) {
    // Kept as a reference because the object has to be found again after the wait, when it is
    // inactive and may even have been destroyed.
    eventSystem = engine::Ref<engine::GameObject>(&es->gameObject());
    es->gameObject().SetActive(false);
  }
  engine::Time::SetTimeScale(0.0f);
  co_await engine::WaitForSecondsRealtime(0.5f);
  engine::Time::SetTimeScale(1.0f);
  if (auto* g = eventSystem.Get()) g->SetActive(true);
  engine::Debug::Log("激活游戏---开始 ");
}

// ---------------------------------------------------------------- videos

bool AdsManager::IsCanShowVideo() { return AppSetting::IsVersionPackage ? true : IsShowVideoStatic(); }

// Three ways to an answer. A version package is always ready. With the design mode switch open,
// the platform's readiness counts. With it closed, the platform must first allow videos by
// default, and then its readiness counts too; otherwise the answer is false.
bool AdsManager::isVideoReady() {
  if (AppSetting::IsVersionPackage) return true;
  if (SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false)) return IsVideoReadyStatic();
  if (IsVideoDefaultShowStatic()) {
    CLog::Log("审核开，平台通知开启激励视频");
    return IsVideoReadyStatic();
  }
  return false;
}

// Starts at most one video request in four seconds of unscaled time. A request at 10.0 sets the
// limit to 14.0; one at 12.0 returns without starting a video, and one at exactly 14.0 goes
// through because the comparison is strict.
void AdsManager::ShowVide(VideFlag videFlag, std::function<void(const std::string&, bool)> CallBack) {
  const int flag = static_cast<int>(videFlag);
  videoPlayAction = CallBack;
  const float now = engine::Time::UnscaledTime();
  if (now < ShowVideoInterval) return;
  ShowVideoInterval = now + 4.0f;
  // The callback is moved only here, after the copy for videoPlayAction was taken. The member
  // serves the platform's later answer, the moved one serves the outcomes PlayVideo can settle
  // itself.
  engine::RoutineScheduler::Start(engine::Ref<engine::Object>(this), PlayVideo(flag, std::move(CallBack)));
}

// CallBack must stay a by-value parameter: the coroutine keeps its own copy across the wait, while
// a reference would point to an argument that is gone once ShowVide has returned.
engine::Routine AdsManager::PlayVideo(int flag, std::function<void(const std::string&, bool)> CallBack) {
  co_await engine::WaitForSecondsRealtime(0.2f);
  MsgDispatcher::SendMessage("GF_ShowAdsVideo");
  if (AppSetting::IsVersionPackage) {
    // Nothing is really played in a version package, so the four-second limit is pulled back to
    // now and the next request may follow at once.
    ShowVideoInterval = engine::Time::UnscaledTime();
    if (CallBack) CallBack(std::to_string(flag), true);
    co_return;
  }
  // With SDK use off no answer can come: the request fails at once instead
  // of leaving the caller waiting.
  if (SdkRoute::Ignored()) {
    CLog::AdsLog("Ads:SDK已关闭，视频播放失败");
    MsgDispatcher::SendMessage("GF_AdsPlayCallBack", {false});
    if (CallBack) CallBack(std::to_string(flag), false);
    co_return;
  }
  // A release version plays the real video whatever JumpVideo says. In other versions JumpVideo
  // skips the playback and reports success at once.
  if (GameFramework::GlobalData::IsReleaseVersion() || !GameFramework::GlobalData::JumpVideo()) {
    // Set before the platform call, so that an answer arriving during the call still finds it set;
    // afterVideo clears it. The callback is not called on this path, because the result comes
    // through afterVideo.
    GameFramework::GlobalData::IsLookVideo = true;
    ShowVideoStatic(flag);
    co_return;
  }
  if (CallBack) CallBack(std::to_string(flag), true);
}

// Closes the round begun by ShowVideoStatic. The look-video mark is cleared first, before the
// payload is read, so it also goes away on a failed or unreadable answer.
void AdsManager::afterVideo(const std::string& data) {
  GameFramework::GlobalData::IsLookVideo = false;
  // A payload that is no JSON object reads as one without keys: a failure.
  const CallbackData d = Util::DataParseOrEmpty(data);
  const std::string videoFlag = d.Text("videoFlag");
  const std::string result = d.Text("result");
  engine::Debug::Log("Ads:解析视频回调：videoFlag[" + videoFlag + "] result[" + result + "] ");
  // Text "0" means success for videos, and anything else, including a missing key, is a failure.
  // Interstitial results use "1" for success, so the two checks are not interchangeable.
  const bool success = result == "0";
  // The report needs a success, the reporting flag and a live report manager. The broadcast that
  // follows goes out for failures too, and before the caller's own callback.
  if (success && IsOpenAdsRepory && ReportManager::Instance) ReportManager::Instance->ReportVideo(videoFlag);
  MsgDispatcher::SendMessage("GF_AdsPlayCallBack", {success});
  if (videoPlayAction) {
    auto action = videoPlayAction;  // the callback may start the next video
    action(videoFlag, success);
  }
}

void AdsManager::setVideoButtonStatus(const std::string& data) {
  // A payload that is no JSON object tells nothing: the buttons keep their state.
  const auto parsed = Util::DataParse(data);
  if (!parsed) return;
  const std::string status = parsed->Text("status");
  engine::Debug::Log("Ads:收到插件视频按钮状态：status[" + status + "]");
  auto* root = ZanthSDKManager::Existing();
  // The status is passed on only when the SDK root exists and is ready, the app is no version
  // package and the design mode switch is open. In the other cases the message ends here and the
  // buttons are left alone.
  if (!root || !root->IsInstance) return;
  if (AppSetting::IsVersionPackage || !SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false)) return;
  engine::Debug::Log("发送按钮状态到业务层：status[" + status + "]");
  // Status "2" alone turns the button on. The broadcast carries the raw text, so listeners can
  // tell the other states apart.
  root->ChangeVideoBtnState(status == "2");
  MsgDispatcher::SendMessage("VideoButtonStatus", {status});
}

// An unreadable payload counts as "not shown", so the listeners hear an answer in that case too.
void AdsManager::showInterstitialResult(const std::string& data) {
  CLog::AdsLog("Ads:收到插屏打开结果回调：" + data);
  const bool ok = Util::DataParseOrEmpty(data).Text("result") == "1";
  m_InterstPlayCallBack.Invoke(ok);
}

void AdsManager::showInterstitialClose(const std::string&) {
  CLog::AdsLog("Ads:收到插屏关闭回调");
  m_InterstCloseCallBack.Invoke();
}

// ---------------------------------------------------------------- remove ads

void AdsManager::SetRemoveAds_M() {
  // Must stay a reference: the change has to land in the shared cache object, which SaveCashData
  // then stores. The file is saved only when the value really changes.
  auto& cash = CashDataUtility::SDKCashData();
  if (cash.RemoveAdsState != 1) {
    cash.RemoveAdsState = 1;
    CashDataUtility::SaveCashData();
  }
  // Asks the platform's own state and not the combined one. The cache was just set to 1, so
  // GetRemoveAdsState_Override would report 1 here and the platform would never be told.
  if (GetRemoveAdsState() != 1)
    SetRemoveAdsStatic();
  else
    CLog::AdsLog("Ads:已经处于去广告状态了");
}

// Ads count as removed when either the platform or the SDK's cache says 1. The cache thus keeps
// ads off even if the platform does not report the removal.
int AdsManager::GetRemoveAdsState_Override() {
  if (GetRemoveAdsState() == 1) {
    engine::Debug::Log("SDK去广告值为1");
    return 1;
  }
  if (CashDataUtility::SDKCashData().RemoveAdsState == 1) {
    engine::Debug::Log("框架去广告值为1");
    return 1;
  }
  return 0;
}

// Both sources have to be reset; if the cache kept its 1, the combined state would still report
// ads as removed.
void AdsManager::SetRestoreAdsStatic_Override() {
  SetRestoreAdsStatic();
  CashDataUtility::SDKCashData().RemoveAdsState = 0;
  CashDataUtility::SaveCashData();
}

// ---------------------------------------------------------------- feed ads

void AdsManager::SetInformationFlowUIColor(int tr, int tg, int tb, int abr, int abg, int abb, int ar, int ag, int ab) {
  TitleColor = {tr, tg, tb};
  ActionBackgroundColor = {abr, abg, abb};
  ActionColor = {ar, ag, ab};
}

// Turns points measured from the bottom of the screen into a box measured from the top. With
// height 1080, top-left (100, 900), bottom-left (100, 700) and top-right (400, 900), the result is
// x 100, y 1080 - 900 = 180, width 300 and height 200. Fractions are cut off, and fewer than four
// points give an all-zero box.
std::vector<int> AdsManager::CalculationPlatformRect(const std::vector<engine::Vector2>& p, float H) {
  if (p.size() < 4) return {0, 0, 0, 0};
  return {static_cast<int>(p[0].x), static_cast<int>(H - p[0].y), static_cast<int>(p[2].x - p[0].x),
          static_cast<int>(p[0].y - p[1].y)};
}

// Hands the platform the root box in screen coordinates, and the picture and footer boxes relative
// to that root. A root at (50, 100) and a picture at (100, 180) give a picture offset of (50, 80);
// sizes do not change. The returned id is remembered as the current feed.
int AdsManager::PlaceInformationFlow(engine::RectTransform* root, engine::RectTransform* picture,
                                     engine::RectTransform* footer, int scene) {
  const float H = static_cast<float>(engine::Screen::height());
  auto r = CalculationPlatformRect(GameFramework::UIExtension::GetRect4ScreenPointPoint(root), H);
  auto pic = picture ? CalculationPlatformRect(GameFramework::UIExtension::GetRect4ScreenPointPoint(picture), H)
                     : std::vector<int>{0, 0, 0, 0};
  auto foot = footer ? CalculationPlatformRect(GameFramework::UIExtension::GetRect4ScreenPointPoint(footer), H)
                     : std::vector<int>{0, 0, 0, 0};
  for (auto* v : {&pic, &foot}) {
    (*v)[0] -= r[0];
    (*v)[1] -= r[1];
  }
  auto arr = [](const std::array<int, 3>& a) { return std::vector<int>(a.begin(), a.end()); };
  currInformationFlowId = ShowAdsStatic(scene, InformationFlowID, r, pic, foot, arr(TitleColor),
                                        arr(ActionBackgroundColor), arr(ActionColor));
  return currInformationFlowId;
}

// Feed layout whose parts are direct children found by name, with any of them allowed to be
// missing. The root is remembered before the null test, so a null root also forgets the previous
// placeholder. Returns -1 when no ad is placed, otherwise the platform's id.
int AdsManager::ShowInformationFlow(engine::RectTransform* root) {
  isUseNewInfoFlow = false;
  LstInformationFlowRoot = engine::Ref<engine::RectTransform>(root);
  if (!root) return -1;
  engine::GameObject* pictureGo = Child(root, "PictureRect");
  engine::GameObject* footerGo = Child(root, "FooterRect");
  engine::GameObject* snow = Child(root, "SnowflakeImg");
  auto* picture = pictureGo ? pictureGo->GetComponent<engine::Image>() : nullptr;
  auto* footer = footerGo ? footerGo->GetComponent<engine::Image>() : nullptr;
  engine::GameObject* mask = pictureGo ? Child(&pictureGo->transform(), "PictureMask") : nullptr;
  engine::Text* text = pictureGo ? pictureGo->GetComponentInChildren<engine::Text>(true) : nullptr;
  // Older placeholders may come without a mask, so one is made once and found by name the next
  // time. Anchors from (0, 0) to (1, 1) with zero offsets stretch it over the whole picture.
  if (pictureGo && !mask) {
    mask = engine::GameObject::Create("PictureMask", &pictureGo->transform(), std::make_unique<engine::RectTransform>());
    mask->AddComponent<engine::Image>();
    auto* rt = static_cast<engine::RectTransform*>(&mask->transform());
    rt->SetLocalScale(engine::Vector3(1, 1, 1));
    rt->SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
    rt->SetOffsetMin(engine::Vector2(0, 0));
    rt->SetOffsetMax(engine::Vector2(0, 0));
  }
  if (text) GameFramework::UIExtension::SetAlpha(text, 0);
  SetActive(snow, false);
  int status = GetAdsStatusStatic(InformationFlowscene, InformationFlowID);
  // Removed ads override the platform's status and lead into case 0, which shows the plain
  // placeholder and asks the platform for nothing.
  if (GetRemoveAdsState_Override() == 1) status = 0;
  CLog::AdsLog("Ads:信息流状态=====" + std::to_string(status));
  // The picture is switched by its Image component and not by its object, because the mask is a
  // child of it and would vanish with the object. Status 1 shows the mask alone, 2 the mask with
  // the footer, 3 the picture with the footer and the text made visible. Other values leave the
  // parts as they are and still place the ad.
  switch (status) {
    case 0:
      Enable(picture, true), SetActive(mask, false), Enable(footer, false);
      return -1;
    case 1: Enable(picture, false), SetActive(mask, true), Enable(footer, false); break;
    case 2: Enable(picture, false), SetActive(mask, true), Enable(footer, true); break;
    case 3:
      Enable(picture, true), SetActive(mask, false), Enable(footer, true);
      if (text) GameFramework::UIExtension::SetAlpha(text, 1);
      break;
    default: break;
  }
  return PlaceInformationFlow(root, pictureGo ? pictureGo->GetComponent<engine::RectTransform>() : nullptr,
                              footerGo ? footerGo->GetComponent<engine::RectTransform>() : nullptr,
                              InformationFlowscene);
}

// Same flow for layouts whose parts are listed in an outlet, with the scene chosen by the caller.
// Whole objects are switched here, and status 3 shows the afterAd object where the other layout
// fades in a text.
int AdsManager::ShowInformationFlowNew(engine::RectTransform* root, int SceneId) {
  isUseNewInfoFlow = true;
  LstInformationFlowRoot = engine::Ref<engine::RectTransform>(root);
  if (!root) return -1;
  GameFramework::OutletObjects outlet(&root->gameObject());
  auto* afterAd = outlet.GetGameObject("afterAd");
  auto* picture = outlet.GetGameObject("PictureRect");
  auto* footer = outlet.GetGameObject("FooterRect");
  auto* mask = outlet.GetGameObject("PictureMask");
  auto* snow = outlet.GetGameObject("SnowflakeImg");
  SetActive(afterAd, false);
  SetActive(snow, false);
  int status = GetAdsStatusStatic(SceneId, InformationFlowID);
  if (GetRemoveAdsState_Override() == 1) {
    CLog::AdsLog("Ads:去除广告，信息流状态设置成0");
    status = 0;
  }
  CLog::AdsLog("Ads:信息流状态=====" + std::to_string(status));
  switch (status) {
    case 0:
      SetActive(picture, true), SetActive(mask, false), SetActive(footer, false);
      return -1;
    case 1: SetActive(picture, false), SetActive(mask, true), SetActive(footer, false); break;
    case 2: SetActive(picture, false), SetActive(mask, true), SetActive(footer, true); break;
    case 3: SetActive(picture, true), SetActive(mask, false), SetActive(footer, true), SetActive(afterAd, true); break;
    default: break;
  }
  return PlaceInformationFlow(root, picture ? picture->GetComponent<engine::RectTransform>() : nullptr,
                              footer ? footer->GetComponent<engine::RectTransform>() : nullptr, SceneId);
}

// A negative id means that no feed was placed, so a caller may hand back the -1 of a show call and
// nothing reaches the platform. Afterwards the current id is -1 again, which later checks read as
// "no feed shown".
void AdsManager::RemoveInformationFlow(int id) {
  if (id < 0) return;
  CLog::AdsLog("Ads:InformationFlow====移除信息流[" + std::to_string(currInformationFlowId) + "]");
  RemoveAdsWidgetStatic(currInformationFlowId);
  currInformationFlowId = -1;
}

// The way to find the snowflake has to match the layout shown last, which isUseNewInfoFlow
// records. Does nothing when the placeholder is gone.
void AdsManager::SwitchSnowflakeOff() {
  auto* root = LstInformationFlowRoot.Get();
  if (!root) return;
  if (isUseNewInfoFlow)
    SetActive(GameFramework::OutletObjects(&root->gameObject()).GetGameObject("SnowflakeImg"), false);
  else
    SetActive(Child(root, "SnowflakeImg"), false);
}

void AdsManager::requestGameOverBigAdsCallback(const std::string& data) {
  CLog::AdsLog("Ads:requestGameOverBigAdsCallback" + data);
  const auto parsed = Util::DataParse(data);
  if (!parsed) return;  // no answer at all: the placeholder stays as it is
  // Result 3 takes the ad away and brings the placeholder back; other results just switch the
  // snowflake off. Both need a current feed, so an answer that comes without one is logged and
  // ignored.
  const int result = parsed->Int("result");
  if (currInformationFlowId < 0) {
    CLog::AdsLog("Ads:请求移除信息流失败，信息流ID为小于0");
    return;
  }
  if (result != 3) {
    SwitchSnowflakeOff();
    return;
  }
  // The placeholder may have been destroyed by the time the answer comes. Then only the UI part is
  // skipped, and the platform's widget is still removed below.
  if (auto* root = LstInformationFlowRoot.Get()) {
    if (isUseNewInfoFlow) {
      GameFramework::OutletObjects o(&root->gameObject());
      SetActive(o.GetGameObject("PictureRect"), true);
      SetActive(o.GetGameObject("PictureMask"), false);
      SetActive(o.GetGameObject("FooterRect"), false);
      SetActive(o.GetGameObject("afterAd"), false);
    } else {
      engine::GameObject* pictureGo = Child(root, "PictureRect");
      engine::GameObject* footerGo = Child(root, "FooterRect");
      if (pictureGo) {
        // Restores the same look as status 0 of ShowInformationFlow: picture on, mask off, text
        // transparent, footer off.
        Enable(pictureGo->GetComponent<engine::Image>(), true);
        SetActive(Child(&pictureGo->transform(), "PictureMask"), false);
        if (auto* t = pictureGo->GetComponentInChildren<engine::Text>(true)) GameFramework::UIExtension::SetAlpha(t, 0);
      }
      if (footerGo) Enable(footerGo->GetComponent<engine::Image>(), false);
    }
  }
  RemoveAdsWidgetStatic(currInformationFlowId);
}

// Needs both a current feed id and a living placeholder, since the replacement measures that
// placeholder again.
void AdsManager::NotifyScreenSizeChanged() {
  if (currInformationFlowId < 0 || !LstInformationFlowRoot) {
    CLog::AdsLog("Ads:InformationFlow====信息流还没有显示，不用处理分辨率变化导致信息流错位问题");
    return;
  }
  engine::RoutineScheduler::Start(engine::Ref<engine::Object>(this), ReplaceInformationFlow());
}

// The platform got fixed pixel boxes when the feed was placed, and these no longer fit after a
// size change. The short wait gives the UI time to lay itself out again before the boxes are
// measured; the old widget is removed before the new one is requested.
engine::Routine AdsManager::ReplaceInformationFlow() {
  co_await engine::WaitForSeconds(0.2f);
  CLog::AdsLog("Ads:InformationFlow====屏幕分辨率发生变化,关闭信息流。重新打开一次 Screen.height[" +
               std::to_string(engine::Screen::height()) + "] Screen.width[" + std::to_string(engine::Screen::width()) + "]");
  RemoveInformationFlow(currInformationFlowId);
  ShowInformationFlow(LstInformationFlowRoot.Get());
}

// Routed receives one function for another platform's SDK and one for the Android bridge, and
// picks the one to run. Both must return the same kind of value.
int AdsManager::GetDrawVideoButtonStatusStatic() {
  const int r = Routed([](ISDK& s) { return s.GetDrawVideoButtonStatusStatic(); },
                       [] { return AdsAndroid::GetDrawVideoButtonStatusStatic(); });
  CLog::AdsLog("调用代理层getDrawVideoButtonStatusStatic: 结果为:[" + std::to_string(r) + "]");
  return r;
}

void AdsManager::ShowDrawVideoStatic() {
  Routed([](ISDK& s) { s.ShowDrawVideoStatic(); }, [] { AdsAndroid::ShowDrawVideoStatic(); });
  CLog::AdsLog("调用代理层showDrawVideoStatic:");
}

// ---------------------------------------------------------------- pass-through

#define ADS_ROUTE(call) Routed([&](ISDK& s) { return s.call; }, [&] { return AdsAndroid::call; })

// The macro pastes the same call text into both routes, so the ISDK member and the AdsAndroid
// function must agree in name and arguments. A new platform call therefore has to be added on both
// sides. None of these functions checks the remove-ads state or the timing gate; that is left to
// the game-facing functions above.
void AdsManager::ShowBannerStatic(int pos) { ADS_ROUTE(ShowBannerStatic(pos)); }
void AdsManager::ShowBannerStatic(int pos, bool f) { ADS_ROUTE(ShowBannerStatic(pos, f)); }
void AdsManager::HideBannerStatic() { ADS_ROUTE(HideBannerStatic()); }
void AdsManager::ShowInterstitialStatic(const std::string& game) { ADS_ROUTE(ShowInterstitialStatic(game)); }
bool AdsManager::IsShowVideoStatic() { return ADS_ROUTE(IsShowVideoStatic()); }
bool AdsManager::IsVideoReadyStatic() { return ADS_ROUTE(IsVideoReadyStatic()); }
void AdsManager::ShowVideoStatic(int flag) { ADS_ROUTE(ShowVideoStatic(flag)); }
int AdsManager::GetAdsStatusStatic(int scene, int id) { return ADS_ROUTE(GetAdsStatusStatic(scene, id)); }
int AdsManager::ShowAdsStatic(int scene, int id, const std::vector<int>& a, const std::vector<int>& b,
                              const std::vector<int>& c, const std::vector<int>& d, const std::vector<int>& e,
                              const std::vector<int>& f) {
  return ADS_ROUTE(ShowAdsStatic(scene, id, a, b, c, d, e, f));
}
void AdsManager::RemoveAdsWidgetStatic(int index) { ADS_ROUTE(RemoveAdsWidgetStatic(index)); }
void AdsManager::SetAdsVisibleStatic(int index, bool v) { ADS_ROUTE(SetAdsVisibleStatic(index, v)); }
void AdsManager::SetRemoveAdsStatic() { ADS_ROUTE(SetRemoveAdsStatic()); }
int AdsManager::GetRemoveAdsState() { return ADS_ROUTE(GetRemoveAdsState()); }
bool AdsManager::IsOpenRemoveAds() { return ADS_ROUTE(IsOpenRemoveAds()); }
void AdsManager::SetRestoreAdsStatic() { ADS_ROUTE(SetRestoreAdsStatic()); }
int AdsManager::GetVideoStatus() { return ADS_ROUTE(GetVideoStatus()); }
float AdsManager::GetBannerSizeScale(int pos) { return ADS_ROUTE(GetBannerSizeScale(pos)); }
bool AdsManager::DelayShowBigAdsStatic() { return ADS_ROUTE(DelayShowBigAdsStatic()); }
void AdsManager::RequestGameOverBigAdsStatic() { ADS_ROUTE(RequestGameOverBigAdsStatic()); }

// This and the following functions keep the routed result in a local so it can be logged before it
// is returned. They differ from the plain forwards above only in that log line.
bool AdsManager::ShowInterstitialResult(const std::string& game, const std::string& interName, const std::string& mtype) {
  const bool r = ADS_ROUTE(ShowInterstitialResult(game, interName, mtype));
  CLog::AdsLog("调用代理层showInterstitialResult:game[" + game + "]interName[" + interName + "]mtype[" + mtype +
               "] 结果为:[" + B(r) + "]");
  return r;
}
bool AdsManager::IsInterstitialReadyStatic(const std::string& game, const std::string& mtype) {
  const bool r = ADS_ROUTE(IsInterstitialReadyStatic(game, mtype));
  CLog::AdsLog("调用代理层isInterstitialReadyStatic:game[" + game + "]mtype[" + mtype + "] 结果为:[" + B(r) + "]");
  return r;
}
void AdsManager::RequestVideoStatic(int flag) {
  ADS_ROUTE(RequestVideoStatic(flag));
  CLog::AdsLog("调用代理层requestVideoStatic:flag[" + std::to_string(flag) + "]");
}
bool AdsManager::IsCustomVideoReadyStatic(int flag) {
  const bool r = ADS_ROUTE(IsCustomVideoReadyStatic(flag));
  CLog::AdsLog("调用代理层isCustomVideoReadyStatic:flag[" + std::to_string(flag) + "] 结果为:[" + B(r) + "]");
  return r;
}
void AdsManager::SetRemoveVideoAdsStatic() {
  ADS_ROUTE(SetRemoveVideoAdsStatic());
  CLog::AdsLog("调用代理层setRemoveVideoAdsStatic:");
}
int AdsManager::GetRemoveVideoAdsState() {
  const int r = ADS_ROUTE(GetRemoveVideoAdsState());
  CLog::AdsLog("调用代理层getRemoveVideoAdsState: 结果为:[" + std::to_string(r) + "]");
  return r;
}
void AdsManager::SetRestoreVideoAdsStatic() {
  ADS_ROUTE(SetRestoreVideoAdsStatic());
  CLog::AdsLog("调用代理层setRestoreVideoAdsStatic:");
}
// Has no Android route: just the function for another platform's SDK is given, so the answer in
// other cases is the fallback of RoutedAltOnly.
bool AdsManager::IsVideoDefaultShowStatic() {
  return RoutedAltOnly<bool>([](ISDK& s) { return s.IsVideoDefaultShowStatic(); });
}

#undef ADS_ROUTE

}  // namespace ZanthSDK
