/*
 * Runs the SDK root: a single component on a named game object that starts the managers, caches
 * which SDK functions are open and keeps the buttons bound to them in step. Switch queries go
 * through the cache, which platform callbacks can also overwrite. InitSDK starts the managers on
 * its first call; until then Update does nothing. The click actions arrive later still, at the end
 * of a frame, and buttons should be bound after that. The component also passes platform messages
 * on and watches for the back key and a tap gesture.
 */
#include "sdk/core/root/ZanthSDKManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "platform/CrashReporter.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/services/SdkGameServices.h"
#include "sdk/core/services/SdkServiceManagers.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "sdk/core/util/Util.h"
#include "ui/lang/GameFrameWorkLang.h"

namespace ZanthSDK {

using GameFramework::CLog;
using F = SDKOpenFunction;

namespace {

// The single instance, a weak handle: it tests false once the SDK object is gone.
engine::Ref<ZanthSDKManager>& m_Instance() {
  static engine::Ref<ZanthSDKManager> stored = [] {
    GameFramework::TestResets::Add("ZanthSDK.ZanthSDKManager", [] {
      m_Instance() = nullptr;
      ZanthSDKManager::useCommonGameActHelper = true;
      ZanthSDKManager::CloseAdsTips = false;
    });
    return engine::Ref<ZanthSDKManager>();
  }();
  return stored;
}

const char* Bool(bool v) { return v ? "True" : "False"; }

}  // namespace

std::string SDKOpenFunctionName(SDKOpenFunction f) {
  switch (f) {
    case F::InstallVersion: return "InstallVersion";
    case F::FirstStartVer: return "FirstStartVer";
    case F::IsWifi: return "IsWifi";
    case F::isRootSystem: return "isRootSystem";
    case F::ShowMoreGameStatic: return "ShowMoreGameStatic";
    case F::AdsVideo: return "AdsVideo";
    case F::DesignMode: return "DesignMode";
    case F::ShowShare: return "ShowShare";
    case F::ShowLogin: return "ShowLogin";
    case F::ShowFeedback: return "ShowFeedback";
    case F::GDPRUser: return "GDPRUser";
    case F::ShowPolicy: return "ShowPolicy";
    case F::ShowUserProtocol: return "ShowUserProtocol";
    case F::ShowRealName: return "ShowRealName";
    case F::ShowContactInfo: return "ShowContactInfo";
    case F::VideoIsReady: return "VideoIsReady";
    case F::ShowEvaluate: return "ShowEvaluate";
    case F::ShowGameBanHao: return "ShowGameBanHao";
    case F::ShowOppoGameCenter: return "ShowOppoGameCenter";
    case F::DrawVideo: return "DrawVideo";
    case F::PrivacyRecall: return "PrivacyRecall";
  }
  return std::to_string(static_cast<int>(f));
}

// ---------------------------------------------------------------- start

void ZanthSDKManager::InitSDK() {
  engine::Debug::Log(std::string("初始化SDK: useCommonGameActHelper=") + Bool(useCommonGameActHelper) + " 请确保" +
                     (useCommonGameActHelper ? "请确保keep_sign_code=0" : "请确保keep_sign_code=1"));
  CloseAdsTips = false;
  SdkGameServices()->ResetVideoBtnTable();
  ZanthSDKManager& root = Instance();
  // A repeated call leaves the managers in place and runs just the later initialization, but the
  // tip flag and the video button table above are reset each time.
  if (root.IsInstance) {
    SdkServiceManagers()->OnLaterInit();
    return;
  }
  platform::CrashReporter::Instance().EnableExceptionHandler();
  root.InitZanthSDK();
  // Set after the managers are added, so Update handles no input before they exist.
  root.IsInstance = true;
}

// Gives null before the root is created and after it is gone, where Instance() would create a new
// one.
ZanthSDKManager* ZanthSDKManager::Existing() { return m_Instance().Get(); }

ZanthSDKManager& ZanthSDKManager::Instance() {
  if (ZanthSDKManager* root = m_Instance().Get()) return *root;
  // An object that already carries the name is reused and just gets the component. One created
  // here is also kept across scene loads.
  engine::GameObject* go = engine::GameObject::Find(adsObjName);
  if (!go) {
    go = engine::GameObject::Create(adsObjName);
    engine::Object::DontDestroyOnLoad(go);
  }
  auto* root = go->AddComponent<ZanthSDKManager>();
  m_Instance() = root;
  // InitZanthSDK dereferences this handle to attach the managers, so it has to be set before the
  // root is handed out.
  root->m_SdkGameObject = go;
  return *root;
}

bool ZanthSDKManager::IsIgnoreSDK() { return GameFramework::AppSetting::IsIgnoreSDK; }
bool ZanthSDKManager::IsXYXNativeMode() { return GameFramework::AppSetting::IsXYXNativeMode(); }

// The upper edge band begins 100 below the screen height, read once here: a height of 1920 gives
// 1820. CheckTestMode counts taps at or beyond this value.
ZanthSDKManager::ZanthSDKManager() { maxTouchPoint = static_cast<float>(engine::Screen::height()) - 100.0f; }

void ZanthSDKManager::Awake() {
  using Text = std::function<void(const std::string&)>;
  // The strings are the names the handlers are registered under. They are independent of the
  // method names, so renaming a method must leave them alone. The lambdas hold this object by
  // plain pointer.
  RegisterMessage("onBackPressedCallback", Text([this](const std::string& d) { onBackPressedCallback(d); }));
  RegisterMessage("onBackPressedCallbackIOS", Text([this](const std::string& d) { onBackPressedCallbackIOS(d); }));
  RegisterMessage("showEngineGame", Text([this](const std::string& d) { showEngineGame(d); }));
  RegisterMessage("notifyScreenSizeChanged", Text([this](const std::string& d) { notifyScreenSizeChanged(d); }));
  RegisterMessage("applicationWillResignActive", std::function<void()>([this] { applicationWillResignActive(); }));
  RegisterMessage("isRequestLocationInEeaOrUnknownCallback",
                  Text([this](const std::string& d) { isRequestLocationInEeaOrUnknownCallback(d); }));
}

void ZanthSDKManager::InitZanthSDK() {
  SdkServiceManagers()->AddAdsAndReportManagers(*m_SdkGameObject.Get());
  AddSdkMonoComponent<AppInfoManager>();
  SdkServiceManagers()->AddAppUserManager(*m_SdkGameObject.Get());
  AddSdkMonoComponent<SDKToolManager>();
  // The action table is filled by a routine, so it can still be empty when this function returns.
  engine::RoutineScheduler::Start(engine::Ref<engine::Object>(this), InitSDKOpenFunction());
}

engine::Routine ZanthSDKManager::InitSDKOpenFunction() {
  co_await engine::EndOfFrame();
  // Wraps a tool manager method as a click action. The manager is looked up at the click, not when
  // the table is filled, so a click without a manager does nothing.
  auto tool = [](void (SDKToolManager::*op)()) {
    return [op] {
      if (SDKToolManager::Instance) (SDKToolManager::Instance->*op)();
    };
  };
  dicFunctionAction[F::AdsVideo] = [this] { NoAdsTips(); };
  dicFunctionAction[F::ShowShare] = [] {};
  dicFunctionAction[F::ShowLogin] = [] { SdkServiceManagers()->LoginComStatic(1); };
  dicFunctionAction[F::ShowFeedback] = [] { SdkServiceManagers()->ShowFeedback(); };
  dicFunctionAction[F::GDPRUser] = [] { SdkServiceManagers()->ShowGDPRDialogStatic(); };
  dicFunctionAction[F::ShowPolicy] = tool(&SDKToolManager::GotoPrivacyPolicyStatic);
  dicFunctionAction[F::ShowUserProtocol] = tool(&SDKToolManager::GotoTermsServiceStatic);
  dicFunctionAction[F::ShowGameBanHao] = tool(&SDKToolManager::ShowGameBanHao);
  dicFunctionAction[F::ShowOppoGameCenter] = tool(&SDKToolManager::OpenOppoGameCenterStatic);
  dicFunctionAction[F::DrawVideo] = [] { SdkServiceManagers()->ShowDrawVideoStatic(); };
  dicFunctionAction[F::PrivacyRecall] = [] {
    if (AppInfoManager::Instance) AppInfoManager::Instance->OpenPrivacyRecallActStatic();
  };
}

void ZanthSDKManager::NoAdsTips() {
  // This is the click action of the video buttons: it shows a hint when no video is ready.
  // Readiness comes from the cache that ChangeVideoBtnState updates, unless nothing has been
  // cached yet.
  if (CloseAdsTips || SDKExtension::IsOpen(F::VideoIsReady, false)) return;
  if (SDKToolManager::Instance) SDKToolManager::Instance->ShowToast(GameFramework::GameFrameWorkLang::Get(std::string("Sdk_NoAdsTips")));
}

void ZanthSDKManager::ReportMissingObject() { engine::Debug::LogError("ZanthSDKManager对象未找到"); }

void ZanthSDKManager::SetOtherPlatformSdk(std::unique_ptr<ISDK> sdk) {
  CLog::FrameworkLog("设置其他渠道SDK：" + (sdk ? sdk->ToString() : std::string()));
  // The root takes ownership and the previous SDK is destroyed here, so a pointer to it must not
  // be kept across this call. Passing null removes the alternative. The name is logged first
  // because the move empties the argument.
  otherPlatformSdk = std::move(sdk);
}

void ZanthSDKManager::Shutdown() {
  if (ZanthSDKManager* root = m_Instance().Get()) {
    // Cleared before the object is destroyed, so an Update that still arrived would return at
    // once. With the handle emptied below, the next Instance() adds a new component.
    root->IsInstance = false;
    if (auto* go = root->m_SdkGameObject.Get()) engine::Object::Destroy(go);
  }
  m_Instance() = nullptr;
}

// ---------------------------------------------------------------- switches

bool ZanthSDKManager::QueryState(SDKOpenFunction f) {
  // Either manager may be absent; the switches that depend on it then answer false instead of
  // failing.
  auto* app = AppInfoManager::Instance;
  auto* tool = SDKToolManager::Instance;
  auto& services = SdkServiceManagers().Get();
  switch (f) {
    case F::InstallVersion: return app && app->IsInstallVersion();
    case F::FirstStartVer: return app && app->IsFirstStartVer();
    case F::IsWifi: return app && app->IsWifi();
    case F::isRootSystem: return app && app->IsRootSystem();
    case F::ShowMoreGameStatic: return app && app->ShowMoreGameStatic();
    case F::AdsVideo: return services.IsCanShowVideo();
    // The test is inverted: 0 means open. Without the app manager the answer is false, which the
    // permission code treats as review mode.
    case F::DesignMode: return app && app->GetDesignModeStatic() == 0;
    case F::ShowShare: return services.IsShowShare_Override();
    case F::ShowLogin: return services.ShowLogin_Override();
    case F::ShowFeedback: return services.IsShowFeedback();
    case F::GDPRUser: return services.IsRequestLocationInEeaOrUnknownStatic();
    case F::ShowPolicy:
    case F::ShowUserProtocol: return tool && tool->IsShowPolicy();
    case F::ShowRealName: return tool && tool->IsShowRealNameRegistration();
    case F::ShowContactInfo: return tool && tool->IsShowContactInformation();
    case F::VideoIsReady: return services.IsVideoReady();
    case F::ShowEvaluate: return services.IsShowEvaluate();
    case F::ShowGameBanHao: return tool && tool->GetGameBanHaoType() == 0;
    case F::ShowOppoGameCenter: return tool && tool->CanShowOppoGameCenterStatic();
    case F::DrawVideo: return services.GetDrawVideoButtonStatusStatic() == 1;
    case F::PrivacyRecall: return app && app->ShowPrivacyRecallStatic();
  }
  // Reached by ids without a case, such as 18, which count as closed.
  return false;
}

bool ZanthSDKManager::GetSDKOpenFunctionState(SDKOpenFunction function, bool IsRefresh) {
  const std::string name = SDKOpenFunctionName(function);
  CLog::SDKLog(name + "==IsRefresh==" + Bool(IsRefresh));
  auto it = dicFunctionState.find(function);
  bool value;
  // The platform is asked on the first query or on a refresh. Two calls without refresh therefore
  // query once, and a value pushed in by a callback stays valid until someone refreshes.
  if (it == dicFunctionState.end() || IsRefresh) {
    value = QueryState(function);
    SetSDKFunctionState(function, value);
  } else {
    value = it->second;
  }
  CLog::SDKLog(name + "==Get==" + Bool(value));
  return value;
}

// Writes the cache alone. Bound buttons keep their visibility until ReshsdkFunctionBtnState runs
// for the same function.
void ZanthSDKManager::SetSDKFunctionState(SDKOpenFunction function, bool state) {
  const std::string name = SDKOpenFunctionName(function);
  auto it = dicFunctionState.find(function);
  if (it != dicFunctionState.end()) {
    it->second = state;
    CLog::SDKLog(name + "======" + Bool(state));
  } else {
    dicFunctionState.emplace(function, state);
    CLog::SDKLog(name + "Add======" + Bool(state));
  }
}

void ZanthSDKManager::BindFunctionBtn(SDKOpenFunction function, const std::vector<engine::Button*>& buttons,
                                      const std::vector<std::string>&) {
  auto& list = dicFunctionBtns[function];
  for (engine::Button* b : buttons) {
    if (!b) continue;
    // The action is looked up and copied at binding time. A button bound before
    // InitSDKOpenFunction has filled the table gets no click listener, though its visibility is
    // still managed, and later changes to the table do not reach bound buttons.
    auto action = dicFunctionAction.find(function);
    if (action != dicFunctionAction.end()) {
      auto fn = action->second;
      b->onClick.AddListener([fn] { fn(); });
    }
    list.emplace_back(b);
    b->gameObject().SetActive(SDKExtension::IsOpen(function, false));
  }
  CheckNull(function);
}

void ZanthSDKManager::CheckNull(SDKOpenFunction function) {
  auto it = dicFunctionBtns.find(function);
  if (it == dicFunctionBtns.end()) return;
  auto& list = it->second;
  // Walks from the back so that an erase does not move entries still to be visited. With a live
  // button followed by two dead ones, indexes 2 and 1 are erased and 0 stays.
  for (std::size_t i = list.size(); i-- > 0;)
    if (!list[i]) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

void ZanthSDKManager::ReshsdkFunctionBtnState(SDKOpenFunction function) {
  // Uses find instead of the index operator, so a function without buttons does not gain an empty
  // list.
  auto it = dicFunctionBtns.find(function);
  if (it == dicFunctionBtns.end()) return;
  // Reads the cached state, so a caller with a new value must store it first.
  const bool open = SDKExtension::IsOpen(function, false);
  for (auto& b : it->second)
    if (auto* button = b.Get()) button->gameObject().SetActive(open);
}

void ZanthSDKManager::CheckVideoIsReady() {
  // Readiness is asked from the services directly and not from the cache, which
  // ChangeVideoBtnState then brings up to date.
  if (SDKExtension::IsOpen(F::AdsVideo, false)) ChangeVideoBtnState(SdkServiceManagers()->IsVideoReady());
}

void ZanthSDKManager::ChangeVideoBtnState(bool IsReady) {
  if (!SDKExtension::IsOpen(F::AdsVideo, false)) return;
  // Stored before the buttons change, so the no-video hint and the button state rest on the same
  // value.
  SetSDKFunctionState(F::VideoIsReady, IsReady);
  CheckNull(F::AdsVideo);
  for (auto& b : dicFunctionBtns[F::AdsVideo])
    if (auto* video = dynamic_cast<IZanthVideoBtn*>(b.Get()))
      video->SetButtonState(IsReady ? BtnState::Active : BtnState::ActiveNotClick);
}

// ---------------------------------------------------------------- frame

void ZanthSDKManager::Update() {
  if (!IsInstance) return;
  if (!IsIgnoreBackKey && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    GameFramework::MsgDispatcher::SendMessage("AndroidBackKey");
    if (SDKToolManager::Instance) SDKToolManager::Instance->ShowExitDialog();
  }
  CheckTestMode();
}

// Counts taps that begin in the lower or upper edge band and sends the test-mode message on the
// fifth within one second of the first. A first tap at 10.0 sets the limit to 11.0, so a fifth at
// 10.8 triggers it, while a tap at 11.0 starts a new count. A tap between the bands resets the
// count to 0.
void ZanthSDKManager::CheckTestMode() {
  const float now = engine::Time::RealtimeSinceStartup();
  if (engine::Input::touchCount() > 0) {
    const engine::Touch t = engine::Input::GetTouch(0);
    if (t.phase == engine::TouchPhase::Began) touchPointY = t.position.y;
  }
  if (now >= ClearTimer) {
    ClearTimer = now + 1.0f;
    EffectiveClick = 0;
  }
  // Zero stands for no tap waiting to be handled, which is why each path that handles one sets the
  // position back to 0. Without that, a single touch would be counted again on the next frame.
  if (touchPointY <= 0) return;
  if (touchPointY <= minTouchPoint || touchPointY >= maxTouchPoint) {
    // The window starts at the first counted tap and is not extended by the following ones.
    if (EffectiveClick++ == 0) ClearTimer = now + 1.0f;
    if (EffectiveClick < 5) {
      touchPointY = 0;
      return;
    }
    engine::Debug::Log("触发测试模式：");
    GameFramework::MsgDispatcher::SendMessage("AppChangeTestMode", GameFramework::ArgList{1});
  }
  EffectiveClick = 0;
  touchPointY = 0;
}

// ---------------------------------------------------------------- callbacks

void ZanthSDKManager::onBackPressedCallback(const std::string& data) {
  CallbackData d = Util::DataParseOrEmpty(data);
  engine::Debug::Log("解析的PressedCallbackdic为:" + d.Dump());
  const std::string code = d.Text(VideoCallBackCode);
  engine::Debug::Log("PressedCallback Code: " + code);
  // Listeners are not called without a code, so they can rely on a text that is not empty.
  if (code.empty()) {
    engine::Debug::Log("callback data invalid");
    return;
  }
  onBackPressed.Invoke(code);
}

void ZanthSDKManager::showEngineGame(const std::string& data) {
  engine::Debug::Log("收到平台层启动游戏需求:" + data);
  const std::string name = Util::DataParseOrEmpty(data).Text("gameName");
  // The callback is optional: a request that arrives before one is set is logged and dropped.
  if (!StartGame) {
    engine::Debug::Log("没有启动游戏的回调");
    return;
  }
  engine::Debug::Log("启动游戏:" + name);
  StartGame(name);
}

void ZanthSDKManager::notifyScreenSizeChanged(const std::string& data) {
  engine::Debug::Log("notifyScreenSizeChanged:" + data);
  SdkServiceManagers()->NotifyScreenSizeChanged();
}

void ZanthSDKManager::applicationWillResignActive() {
  GameFramework::MsgDispatcher::SendMessage("GF_ApplicationWillResignActive");
}

void ZanthSDKManager::isRequestLocationInEeaOrUnknownCallback(const std::string& data) {
  engine::Debug::Log("isRequestLocationInEeaOrUnknownCallback:" + data);
  std::string text = Util::DataParseOrEmpty(data).Text("result");
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  // After lowering, "True" and "TRUE" count as true and any other text as false.
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool value = text == "true";
  CLog::SDKLog(std::string("收到SDK发送的GDPR消息：") + Bool(value));
  // The order matters: the refresh on the next line reads the cached state, so storing second
  // would show the buttons by the old value.
  SetSDKFunctionState(F::GDPRUser, value);
  ReshsdkFunctionBtnState(F::GDPRUser);
}

// ---------------------------------------------------------------- short forms

bool SDKExtension::IsOpen(SDKOpenFunction function, bool refresh) {
  // Goes through Instance(), so even a plain query creates the root when there is none. Code that
  // must not do that should use Existing().
  return ZanthSDKManager::Instance().GetSDKOpenFunctionState(function, refresh);
}

void SDKExtension::BindFunctionBtn(SDKOpenFunction function, const std::vector<engine::Button*>& buttons) {
  ZanthSDKManager::Instance().BindFunctionBtn(function, buttons);
}

void SDKExtension::BindFunctionBtn(SDKOpenFunction function, engine::Button* button,
                                   const std::vector<std::string>& args) {
  // The button is wrapped in a list of one; a null button is skipped there.
  ZanthSDKManager::Instance().BindFunctionBtn(function, {button}, args);
}

}  // namespace ZanthSDK
