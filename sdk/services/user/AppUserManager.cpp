/*
 * Connects the game to the SDK's user services, such as sharing, login, privacy pages and
 * achievements. Outgoing calls pass through one routing macro that offers an ISDK call and an
 * AppUserAndroid call of the same name. Answers come back as text under the names registered in
 * Awake, are turned into values by the Read functions and go on to LoginProcedure and a waiting
 * callback, so Awake has to run before a login starts. The static account type and login-invalid
 * flag in ILoginProcedure decide whether the server is used, and certain server error codes switch
 * it off.
 */
#include "sdk/services/user/AppUserManager.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonDepth.h"
#include "framework/CLog.h"
#include "framework/files/GamePath.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/data/DataManagerPool.h"
#include "sdk/core/android/AppUserAndroid.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/root/SdkRoute.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "sdk/core/util/SecretMask.h"
#include "sdk/core/util/Util.h"
#include "sdk/services/ServiceUi.h"
#include "sdk/services/user/SDKLoginInfo.h"
#include "ui/core/UIModule.h"
#include "framework/GameFrameEntry.h"

namespace ZanthSDK {

using GameFramework::AppSetting;
using GameFramework::CLog;

namespace {

// The comma expression runs the registration while globals are initialised, then yields true so
// that a constant can hold it; the value itself isn't needed. The lambda puts the static state
// back to null, None and false, so one test's login doesn't carry into the next.
[[maybe_unused]] const bool kReset = (GameFramework::TestResets::Add("AppUserManager", [] {
  AppUserManager::Instance = nullptr;
  AppUserManager::CreateNotice = nullptr;
  ILoginProcedure::accountType = AccountType::None;
  ILoginProcedure::IsLoginInvalid = false;
}), true);

// Without a tool manager the version is 0, so the comparisons with 2 below fail and the
// component's own notice is used.
int PageVersion() { return SDKToolManager::Instance ? SDKToolManager::Instance->GetAppInfoPageVersion() : 0; }

// The code of a callback: an integer or an integer text; 0 otherwise. A JSON
// null under the key is an error the caller reports.
int IntMember(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) return 0;
  if (it->is_null()) throw std::runtime_error(std::string("[") + key + "] is null");
  // A JSON 7 and the text "7" both give 7, while 7.0 and true fall through to 0.
  if (it->is_number_integer()) return it->get<int>();
  if (it->is_string()) {
    std::int64_t v = 0;
    if (CallbackData::ParseInt64(it->get<std::string>(), v)) return static_cast<int>(v);
  }
  return 0;
}

std::string TextMember(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) return {};
  if (it->is_null()) throw std::runtime_error(std::string("[") + key + "] is null");
  return CallbackData::TextOf(*it);
}

// A reply that parses to something other than an object, such as [1], becomes {}. The member
// readers then find no key and give 0 or empty text instead of an error.
nlohmann::json ObjectOrEmpty(const std::string& data) {
  auto j = engine::JsonDepth::Parse(data, "sdk login callback");
  return j.is_object() ? j : nlohmann::json::object();
}

}  // namespace

AppUserManager::AppUserManager() {
  // Bound once and kept, so that Awake and OnDestroy hand the dispatcher the same handler object.
  onServerError = GameFramework::MsgDispatcher::EventHandler::Bind(this, &AppUserManager::HttpServerErrorCode);
  // Held as a replaceable function, so the exit callback can be run without ending the process.
  quitApplication = [] { engine::Application::Quit(); };
}

AppUserManager::~AppUserManager() {
  // Covers a component destroyed without OnDestroy. The comparison keeps an older component's end
  // from clearing a newer one that has taken over Instance in Awake.
  if (Instance == this) Instance = nullptr;
}

void AppUserManager::Awake() {
  Instance = this;
  using Fn = std::function<void(const std::string&)>;
  // These texts are the names the callbacks arrive under, so they have to match the sender's
  // spelling. The lambdas capture this and are valid only while the component lives.
  RegisterMessage("loginCallback", Fn([this](const std::string& d) { loginCallback(d); }));
  RegisterMessage("serverLoginResultCallBack", Fn([this](const std::string& d) { serverLoginResultCallBack(d); }));
  RegisterMessage("serverLoginUserOverCallBack", Fn([this](const std::string& d) { serverLoginUserOverCallBack(d); }));
  RegisterMessage("serverLoginStateExitCallBack", Fn([this](const std::string& d) { serverLoginStateExitCallBack(d); }));
  if (CreateNotice) {
    antiAddiction = CreateNotice(gameObject());
    // Casts across from the notice interface to the engine object, giving null when the notice
    // isn't one. noticeIsObject records which case holds, so a Ref that was empty from the start
    // can be told from one whose object has gone.
    auto* object = dynamic_cast<engine::Object*>(antiAddiction);
    antiAddictionObject = engine::Ref<engine::Object>(object);
    noticeIsObject = object != nullptr;
  } else
    CLog::Error("[AppUserManager] 防沉迷提示未创建：缺少AntiAddiction");
  GameFramework::MsgDispatcher::AddEventListener("GF_HttpServerErrorCode", onServerError);
}

void AppUserManager::OnDestroy() {
  // Has to mirror the registration in Awake, or the dispatcher would keep a handler bound to a
  // dead component.
  GameFramework::MsgDispatcher::RemoveEventListener("GF_HttpServerErrorCode", onServerError);
  if (Instance == this) Instance = nullptr;
}

// ---------------------------------------------------------------- routed

#define USER_ROUTE(call) Routed([&](ISDK& s) { return s.call; }, [&] { return AppUserAndroid::call; })

// USER_ROUTE pastes its argument into two lambdas, one calling the method on an ISDK and one
// calling the function of that name in AppUserAndroid; Routed chooses between them. A new
// forwarder therefore needs the same name and compatible parameters in both places. The lambdas
// capture by reference, so they mustn't be kept past the call.
bool AppUserManager::IsShowShare() { return USER_ROUTE(IsShowShare()); }
int AppUserManager::GetShareMode() { return USER_ROUTE(GetShareMode()); }
std::string AppUserManager::GetShareUrl() { return USER_ROUTE(GetShareUrl()); }
void AppUserManager::ShareText(const std::string& t, const std::string& c, const std::string& u) { USER_ROUTE(ShareText(t, c, u)); }
void AppUserManager::ShareImage(const std::string& t, const std::string& c, const std::string& u, const std::string& i) {
  USER_ROUTE(ShareImage(t, c, u, i));
}
void AppUserManager::ShareApp(int type, const std::string& t, const std::string& c, const std::string& i,
                              const std::optional<std::vector<std::string>>& args, int count) {
  USER_ROUTE(ShareApp(type, t, c, i, args, count));
}
void AppUserManager::GameShareDynamicLinks(const std::string& aJson) {
  USER_ROUTE(GameShareDynamicLinks(aJson));
  CLog::SDKLog("调用代理层gameShareDynamicLinks:aJson[" + aJson + "]");
}
std::string AppUserManager::GameGetCurDynamicLinks() {
  std::string r = USER_ROUTE(GameGetCurDynamicLinks());
  CLog::SDKLog("调用代理层gameGetCurDynamicLinks: 结果为:[" + r + "]");
  return r;
}
bool AppUserManager::ShowLogin() { return USER_ROUTE(ShowLogin()); }
void AppUserManager::LoginComStatic(int inOrOut) { USER_ROUTE(LoginComStatic(inOrOut)); }
bool AppUserManager::IsShowFeedback() { return USER_ROUTE(IsShowFeedback()); }
void AppUserManager::ShowFeedback() { USER_ROUTE(ShowFeedback()); }
void AppUserManager::ShowUpdateDalogStatic() { USER_ROUTE(ShowUpdateDalogStatic()); }
bool AppUserManager::IsRequestLocationInEeaOrUnknownStatic() { return USER_ROUTE(IsRequestLocationInEeaOrUnknownStatic()); }
void AppUserManager::ShowGDPRDialogStatic() { USER_ROUTE(ShowGDPRDialogStatic()); }
bool AppUserManager::IsShowEvaluate() { return USER_ROUTE(IsShowEvaluate()); }
int AppUserManager::GetEvaluateMode() { return USER_ROUTE(GetEvaluateMode()); }
void AppUserManager::ShowEvaluate() { USER_ROUTE(ShowEvaluate()); }
void AppUserManager::CheckNeedCertification() { USER_ROUTE(CheckNeedCertification()); }
void AppUserManager::ShowCertification() { USER_ROUTE(ShowCertification()); }
int AppUserManager::LoginServerStateStatic() { return USER_ROUTE(LoginServerStateStatic()); }
void AppUserManager::LoginAppServerStatic() { USER_ROUTE(LoginAppServerStatic()); }
void AppUserManager::LoginUploadUserDataStatic(const std::string& k, const std::string& v) { USER_ROUTE(LoginUploadUserDataStatic(k, v)); }
void AppUserManager::LoginGetUserDataStatic(const std::string& k) { USER_ROUTE(LoginGetUserDataStatic(k)); }
std::string AppUserManager::LoginGetCurrentUserInfo() { return USER_ROUTE(LoginGetCurrentUserInfo()); }
void AppUserManager::LoginDismissDialog() { USER_ROUTE(LoginDismissDialog()); }
int AppUserManager::GetUnderAgeLimitLevelStatic() { return USER_ROUTE(GetUnderAgeLimitLevelStatic()); }
void AppUserManager::ShowEligibleAgeAlertStatic() { USER_ROUTE(ShowEligibleAgeAlertStatic()); }
int AppUserManager::GetOrganicInstallStatic() {
  const int r = USER_ROUTE(GetOrganicInstallStatic());
  CLog::SDKLog("调用代理层getOrganicInstallStatic: 结果为:[" + std::to_string(r) + "]");
  return r;
}
void AppUserManager::GameServiceUnlockAchievements(int atype, const std::string& id, int increment) {
  USER_ROUTE(GameServiceUnlockAchievements(atype, id, increment));
  CLog::SDKLog("调用代理层gameServiceUnlockAchievements:atype[" + std::to_string(atype) + "]achievementId[" + id +
               "]increment[" + std::to_string(increment) + "]");
}
void AppUserManager::GameServiceShowAchievements() {
  USER_ROUTE(GameServiceShowAchievements());
  CLog::SDKLog("调用代理层gameServiceShowAchievements:");
}
bool AppUserManager::GameServiceIsShowAchievements() {
  const bool r = USER_ROUTE(GameServiceIsShowAchievements());
  CLog::SDKLog(std::string("调用代理层gameServiceIsShowAchievements: 结果为:[") + (r ? "True" : "False") + "]");
  return r;
}
bool AppUserManager::IsShowForeignPolicy() { return USER_ROUTE(IsShowForeignPolicy()); }
void AppUserManager::GotoPrivacyPolicyForeignStatic() { USER_ROUTE(GotoPrivacyPolicyForeignStatic()); }
void AppUserManager::GotoTermsServiceForeignStatic() { USER_ROUTE(GotoTermsServiceForeignStatic()); }
void AppUserManager::DoAccountLoginOffStatic() { USER_ROUTE(DoAccountLoginOffStatic()); }
void AppUserManager::DoAccountLoginOffSuccessStatic() { USER_ROUTE(DoAccountLoginOffSuccessStatic()); }
void AppUserManager::ServerLoginShowUserCenterStatic() { USER_ROUTE(ServerLoginShowUserCenterStatic()); }
void AppUserManager::ServerLoginAppStatic() { USER_ROUTE(ServerLoginAppStatic()); }
void AppUserManager::ServerLoginAppOtherTypeStatic(int atype) { USER_ROUTE(ServerLoginAppOtherTypeStatic(atype)); }
void AppUserManager::ServerLoginSupportItemInfoStatic() { USER_ROUTE(ServerLoginSupportItemInfoStatic()); }
void AppUserManager::ServerNoUiLoginAppStatic(const std::string& a, const std::string& o, const std::string& p) {
  USER_ROUTE(ServerNoUiLoginAppStatic(a, o, p));
}
void AppUserManager::ServerLoginGetUnionCodeStatic(const std::string& a, const std::string& e) {
  USER_ROUTE(ServerLoginGetUnionCodeStatic(a, e));
}
void AppUserManager::ServerLoginExitStatic() { USER_ROUTE(ServerLoginExitStatic()); }
void AppUserManager::ServerLoginStateStatic() { USER_ROUTE(ServerLoginStateStatic()); }
std::string AppUserManager::ServerLoginGetUserInfoStatic() { return USER_ROUTE(ServerLoginGetUserInfoStatic()); }
void AppUserManager::SetUserPropertyStatic(const std::string& k, const std::string& v) { USER_ROUTE(SetUserPropertyStatic(k, v)); }

#undef USER_ROUTE

// ---------------------------------------------------------------- own behaviour

bool AppUserManager::IsShowShare_Override() { return AppSetting::IsVersionPackage ? false : IsShowShare(); }
bool AppUserManager::ShowLogin_Override() { return AppSetting::IsVersionPackage ? false : ShowLogin(); }

void AppUserManager::LoginComStatic_Override(int inOrOut, std::function<void(int, const std::string&)> callBack) {
  // Stored before the request, so an answer that arrives during the call still finds it. There is
  // one slot: a second request made before the answer replaces the first callback, which then
  // won't run.
  LoginCallBack = std::move(callBack);
  LoginComStatic(inOrOut);
}

void AppUserManager::ShowShare(const std::string& DefaultTitle, const std::string&) {
  std::string text = AppInfoManager::Instance ? AppInfoManager::Instance->GetOnlineConfigParams("EnShare") : std::string();
  if (text.empty()) text = DefaultTitle;
  const std::string link = GetShareUrl();
  // The link is joined on without a separator: "Play" and "abc" give "Playabc", so a space between
  // them has to be part of the text.
  ShareText(text + link, text + link, link);
}

void AppUserManager::ShowShareApp(int type, const std::string& title, const std::string& content) {
  ShareApp(type, title, content, "", std::vector<std::string>{}, 0);
}
void AppUserManager::ShowShareApp(int type, const std::string& title, const std::string& content,
                                  const std::vector<std::string>& args) {
  ShareApp(type, title, content, "", args, 0);
}
void AppUserManager::ShowShareApp(int type, const std::string& title, const std::string& content,
                                  const std::string& img, const std::vector<std::string>& args) {
  ShareApp(type, title, content, img, args, 0);
}
void AppUserManager::WXShareAppMessage(const std::string& title, const std::string& imgURL) {
  // Passes no argument list at all, where the ShowShareApp forms pass one that may be empty; the
  // optional parameter keeps the two apart.
  ShareApp(0, title, "", imgURL, std::nullopt, 0);
}

void AppUserManager::FirebaseDynamicLinks(const std::string& Title, const std::string& Content, const std::string& urlparam) {
  GameShareDynamicLinks(DynamicLinksData{Title, Content, urlparam}.ToJson());
}

bool AppUserManager::IsShowGameCollection() {
  return AppInfoManager::Instance && AppInfoManager::Instance->ShowMoreGameStatic();
}

void AppUserManager::SetFirebaseUserPropertyStatic(const std::string& key, const std::string& value) {
  // Doesn't go through USER_ROUTE: there is no Android branch, so without an alternative SDK the
  // call does nothing.
  if (SdkRoute::Ignored()) return;
  if (ISDK* s = SdkRoute::Alternative()) s->SetFirebaseUserPropertyStatic(key, value);
}

bool AppUserManager::IsUseServer() const {
  // Relies on the numeric order of AccountType: 11 passes and 10 doesn't, so new account types
  // have to be numbered with this in mind. Once HttpServerErrorCode has marked the login invalid,
  // this stays false for any type until the flag is cleared.
  return static_cast<int>(ILoginProcedure::accountType) >= 11 && !ILoginProcedure::IsLoginInvalid;
}

void AppUserManager::ShowAntiAddiction(bool IsTop, float OffsetY, const std::string& colour, const std::string& text) {
  if (PageVersion() == 2) {
    CLog::SDKLog("显示防沉迷失败----启用公共信息页");
    return;
  }
  if (!antiAddiction || NoticeGone()) return;
  engine::Transform* node = nullptr;
  engine::RectTransform* rect = nullptr;
  // With no running UI module both pointers stay null and are passed on like that, so
  // InitAntiAddiction has to accept null.
  if (auto* ui = RunningUIModule()) {
    node = ui->_GetUINode("UIMessage");
    rect = ui->UIRoot();
  }
  antiAddiction->InitAntiAddiction(node, rect, IsTop, OffsetY);
  antiAddiction->ShowAntiAddiction(colour, text);
}

void AppUserManager::CloseAntiAddiction() {
  if (PageVersion() == 2 || !antiAddiction) return;
  if (NoticeGone()) {
    CLog::Warning("CloseAntiAddiction, this = null");
    return;
  }
  antiAddiction->CloseAntiAddiction();
}


// ---------------------------------------------------------------- callbacks

AppUserManager::LoginResult AppUserManager::ReadLoginResult(const std::string& data) {
  LoginResult r;
  const auto j = ObjectOrEmpty(data);
  try {
    r.code = IntMember(j, "code");
    r.userInfo = TextMember(j, "userInfo");
  } catch (const std::exception& e) {
    // Drops a half-read result: {"code":1,"userInfo":null} reads code 1, then throws on the null,
    // and ends as a default result plus the error text. The code 1 doesn't survive to look like a
    // complete answer.
    r = LoginResult{};
    r.error = e.what();
  }
  return r;
}

std::optional<int> AppUserManager::ReadServerLoginType(const std::string& data) {
  try {
    // An absent type gives 0, which still counts as an answer; nullopt is for a read that threw,
    // such as a null type.
    return IntMember(ObjectOrEmpty(data), "type");
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<LoginUserData> AppUserManager::ReadServerLoginUser(const std::string& text, bool& noAccounts) {
  noAccounts = false;
  const auto info = SDKLoginInfo::Read(text);
  if (!info || !info->userInfo) return std::nullopt;
  LoginUserData user;
  if (!info->accountInfo.empty()) {
    const auto& a = info->accountInfo.front();
    // Folds two numbers into one case label, using the first account alone: type 2 with subType 7
    // gives 27 and so "8". The labels are unambiguous just while subType stays within 0 to 9, as
    // type 1 with subType 11 would also give 21. A pair with no case leaves the type at its
    // default.
    switch (a.type * 10 + a.subType) {
      case 21: user.type = "2"; break;
      case 22: user.type = "1"; break;
      case 23: user.type = "7"; break;
      case 27: user.type = "8"; break;
      case 28: user.type = "11"; break;
      case 50: user.type = "0"; break;
      default: break;
    }
  } else {
    // The user is still returned in this case; the flag lets the caller log the empty account
    // list.
    noAccounts = true;
  }
  user.userId = info->userId;
  user.deviceId = info->userInfo->deviceId;
  // Has to come after both ids are set. For a guest, such as type 5 with subType 0, the device id
  // replaces the user id that came with the record.
  if (user.type == "0") user.userId = user.deviceId;
  return user;
}

void AppUserManager::loginCallback(const std::string& data) {
  CLog::SDKLog("Login:收到登陆回调" + SecretMask::Blank(data));
  const LoginResult r = ReadLoginResult(data);
  // A parse error doesn't stop the flow: the procedure and the callback still get the default
  // result, so a waiting caller isn't left without an answer.
  if (!r.error.empty()) CLog::Warning("登录回调数据解析异常" + r.error);
  if (!LoginProcedure)
    CLog::Warning("登录流程为null");
  else
    LoginProcedure->loginCallback(r.code, r.userInfo);
  // Emptied before it is called, so the callback runs once and may itself start another login
  // without its new callback being wiped afterwards. The explicit null is needed because a
  // moved-from std::function has no guaranteed value.
  auto cb = std::move(LoginCallBack);
  LoginCallBack = nullptr;
  if (cb) cb(r.code, r.userInfo);
}

void AppUserManager::serverLoginResultCallBack(const std::string& data) {
  CLog::SDKLog("Login:收到3.0登陆回调" + SecretMask::Blank(data));
  const auto type = ReadServerLoginType(data);
  if (!type) return;
  // Type 1 alone leads to reading a user; other numbers, including the 0 of an absent type, go to
  // the procedure without one.
  if (*type != 1) {
    if (LoginProcedure) LoginProcedure->loginCallback3p0(*type, std::nullopt);
    return;
  }
  const std::string record = ServerLoginGetUserInfoStatic();
  CLog::SDKLog("Login:解析SDK用户信息");
  bool noAccounts = false;
  auto user = ReadServerLoginUser(record, noAccounts);
  if (!user) return;
  if (noAccounts) CLog::Error("Login:登录异常，SDK返回的accountInfo账号信息为空");
  if (user->type == "0") CLog::SDKLog("Login:当前账号是游客，设备ID作为userid");
  // The account and device ids stay out of the log, as every id of the SDK's lines does.
  auto id = [](const std::string& v) { return v.empty() ? v : std::string("***"); };
  // An empty id prints as [] and a filled one as [***], so the log still shows whether the id was
  // there.
  CLog::SDKLog("Login:登录用户信息 type[" + user->type + "]  userId[" + id(user->userId) + "]  deviceId[" +
               id(user->deviceId) + "]");
  if (LoginProcedure) LoginProcedure->loginCallback3p0(1, *user);
}

void AppUserManager::serverLoginUserOverCallBack(const std::string&) {
  CLog::FrameworkLog("收到注销回调：serverLoginUserOverCallBack");
  // Listeners and the procedure run before the deletion, so they still find the local files.
  m_serverLoginUserOver.Invoke();
  if (LoginProcedure) LoginProcedure->SdkLinginOutCallBack();
  DeleteGameLocalData();
}

void AppUserManager::serverLoginStateExitCallBack(const std::string&) {
  CLog::FrameworkLog("收到登出回调：serverLoginStateExitCallBack");
  // Deletes before quitting, and the deletion also switches saving off, so the shutdown that
  // follows shouldn't write the old data back.
  DeleteGameLocalData();
  if (quitApplication) quitApplication();
}

void AppUserManager::DeleteGameLocalData() {
  // Only the running game's own folder, and only while its name is a plain
  // folder name: never a path made of outside text, never another game's saves.
  if (auto folder = GameFramework::GamePath::Instance().GameDataFolder("")) {
    // With an error code, is_directory and remove_all report failure without throwing, so an
    // absent folder or an entry that can't be removed doesn't stop the steps that follow. The
    // contents go and the folder itself stays.
    std::error_code ec;
    if (std::filesystem::is_directory(*folder, ec))
      for (const auto& entry : std::filesystem::directory_iterator(*folder, ec))
        std::filesystem::remove_all(entry.path(), ec);
  }
  // Runs even when no folder was cleared. Data still held in memory could otherwise be saved again
  // after the deletion, and nothing here turns saving back on.
  GameFramework::DataManagerPool::SetSaveDisabled(true);
  CLog::FrameworkLog("清空本地数据文件夹");
}

void AppUserManager::HttpServerErrorCode(const GameFramework::ArgList& args) {
  if (args.size() < 2) return;
  int code = 0;
  // any_cast matches the exact type, so a code sent as long or as text is ignored, not converted.
  if (auto* i = std::any_cast<int>(&args[0]))
    code = *i;
  else
    return;
  if (code != 1004 && code != 1006 && code != 1019) return;
  // Set before the procedure is told, so IsUseServer is already false while both LoginInvalid
  // calls run, and set even when there is no procedure to tell.
  ILoginProcedure::IsLoginInvalid = true;
  if (LoginProcedure) {
    LoginProcedure->LoginInvalid();
    LoginProcedure->LoginInvalid(code);
  }
}

}  // namespace ZanthSDK
