/*
 * Carries helper calls between the game and the platform layer. Typically a method stores a
 * callback or clears a flag and calls the platform, and the reply comes later as a text message
 * that Awake has bound to a handler. Start reads the table of hosted games, on which the
 * asset-pack answers rest, and may set IsActiveD, on which test domains depend. Awake must run
 * before Start, which reads the IsDebugVer set there. The callbacks for content checks,
 * permissions, files and QR codes are single slots, so a new request replaces the earlier
 * callback.
 */
#include "sdk/core/tools/SDKToolManager.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "framework/GameFrameWorkMono.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/data/GlobalData.h"
#include "sdk/core/android/SDKToolAndroid.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/domain/DomainIsolationMgr.h"
#include "sdk/core/root/SdkRoute.h"
#include "sdk/core/root/ZanthSDKManager.h"
#include "sdk/core/services/SdkServiceManagers.h"
#include "sdk/core/util/PlainName.h"
#include "sdk/core/util/SdkDefine.h"
#include "sdk/core/util/Util.h"

namespace ZanthSDK {

using GameFramework::AppSetting;
using GameFramework::CLog;
using GameFramework::GPAssetPackType;
using nlohmann::json;

namespace {

// Gives an empty string while there is no AppInfoManager, so callers treat a missing manager like
// an unset parameter.
std::string OnlineParam(const std::string& key) {
  return AppInfoManager::Instance ? AppInfoManager::Instance->GetOnlineConfigParams(key) : std::string();
}

std::string AsUrl(const std::string& path) {
  return path.find("://") == std::string::npos ? "file://" + path : path;
}

}  // namespace

// The static initialiser registers the reset hook once, on the first access. Code that used
// m_gameInfoReadOver directly could raise the flag with no hook registered, and it would then stay
// raised across test resets.
bool& SDKToolManager::GameInfoReadOverFlag() {
  static bool registered = [] {
    GameFramework::TestResets::Add("SDKToolManager", [] { m_gameInfoReadOver = false; });
    return true;
  }();
  (void)registered;
  return m_gameInfoReadOver;
}

bool SDKToolManager::GameInfoReadOver() { return GameInfoReadOverFlag(); }

void SDKToolManager::Awake() {
  Instance = this;
  IsDebugVer = IsDebugVersion();
  // Comes after the platform query so that it overrides the answer. With IsDebugVer forced to
  // true, IsReleaseBuild depends on IsVersionPackage alone.
  if (AppSetting::IsIgnoreSDK) IsDebugVer = true;
  using Handler = void (SDKToolManager::*)(const std::string&);
  // The strings are the names the messages are registered under, so renaming a handler must leave
  // its string unchanged.
  const std::pair<const char*, Handler> callbacks[] = {
      {"checkTestModeCallback", &SDKToolManager::checkTestModeCallback},
      {"checkThirdSensitiveInfoCallback", &SDKToolManager::checkThirdSensitiveInfoCallback},
      {"showPhotoCameraAuthorizationCallback", &SDKToolManager::showPhotoCameraAuthorizationCallback},
      {"redeemGetAllInfoCallback", &SDKToolManager::redeemGetAllInfoCallback},
      {"redeemGetCodeCallback", &SDKToolManager::redeemGetCodeCallback},
      {"redeemVerifyCodeCallback", &SDKToolManager::redeemVerifyCodeCallback},
      {"redeemOffCodeCallback", &SDKToolManager::redeemOffCodeCallback},
      {"downloadGoogleAssetSuccessCallBack", &SDKToolManager::downloadGoogleAssetSuccessCallBack},
      {"downloadGoogleAssetFailCallBack", &SDKToolManager::downloadGoogleAssetFailCallBack},
      {"downloadGoogleAssetScheduleCallBack", &SDKToolManager::downloadGoogleAssetScheduleCallBack},
      {"serverFileSelectorCallBack", &SDKToolManager::serverFileSelectorCallBack},
      {"createQRcodeCallback", &SDKToolManager::createQRcodeCallback},
  };
  // The member pointer is copied into each closure because this array is gone by the time a
  // message arrives.
  for (auto& [name, fn] : callbacks)
    RegisterMessage(name, std::function<void(const std::string&)>([this, fn = fn](const std::string& d) { (this->*fn)(d); }));
}

// Only the object that is the current instance clears the pointer, so destroying an older one does
// not unregister its successor.
void SDKToolManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// A version package counts as a release even when IsDebugVer is true. The answer picks the Release
// or Test folder of the CDN path and decides whether opening test mode is reported.
bool SDKToolManager::IsReleaseBuild() const { return AppSetting::IsVersionPackage || !IsDebugVer; }

void SDKToolManager::Start() {
  if (!AppSetting::IsVersionPackage && IsDebugVer) ShowToast("请注意，这个包是测试包！！！！");
  // Streaming assets in a folder on disk: the table is read at once, so the
  // first reports already know the game this build hosts.
  const std::string infoPath = engine::Application::streamingAssetsPath() + "/" + GADConfigName;
  // A path with :// is a URL that ifstream cannot open, so that case is left to the LoadGameInfo
  // routine started at the end.
  const bool local = infoPath.find("://") == std::string::npos;
  if (local) {
    std::ifstream in(infoPath, std::ios::binary);
    // A file that cannot be opened is passed on as nullopt rather than skipped, because
    // GameInfoArrived must run to mark the reading as over.
    GameInfoArrived(in ? std::optional<std::string>(std::string(std::istreambuf_iterator<char>(in), {})) : std::nullopt);
  }
  // An empty value or 1 leaves IsActiveD as it is; any other text, for example 2, turns it on.
  const std::string mode = OnlineParam(SdkDefine::DParam);
  if (!mode.empty() && mode != "1") IsActiveD = true;
  if (!IsDebugVer && IsActiveD) {
    ShowToast("错误!，非法的域名获取模式");
    SdkServiceManagers()->ReportGetDType();
  }
  if (IsActiveD) {
    CLog::SDKLog("准备加载域名配置");
    GameFramework::GameFrameWorkMono::LoadDomainConfig();
  }
  if (!local) engine::RoutineScheduler::Start(engine::Ref<engine::Object>(this), LoadGameInfo());
}

// ---------------------------------------------------------------- game information

bool SDKToolManager::ReadGameInfo(const std::string& text) {
  // With exceptions switched off, broken text gives a discarded value, which the next check
  // catches together with valid JSON that is not an array.
  json rows = json::parse(text, nullptr, false);
  if (rows.is_discarded() || !rows.is_array()) {
    CLog::Error("多玩法信息表GADConfig无法解析，不使用谷歌资源分包: " + text.substr(0, 200));
    // No table is kept apart from a table that lacks a game: GetGameAssetState answers 0 for the
    // first and 1 for the second.
    dicGameInfo.reset();
    return false;
  }
  std::map<std::string, GameFramework::GameInfo> table;
  for (auto& row : rows) {
    // Each field is taken only if it is present with the expected type and otherwise keeps its
    // default. One bad field therefore does not cost the whole row or the table.
    GameFramework::GameInfo info;
    if (row.is_object()) {
      if (auto it = row.find("GameIndex"); it != row.end() && it->is_number_integer()) info.GameIndex = it->get<int>();
      if (auto it = row.find("GameName"); it != row.end() && it->is_string()) info.GameName = it->get<std::string>();
      if (auto it = row.find("GPAssetPackType"); it != row.end() && it->is_number_integer()) {
        // Only 0 to 3 are cast to the enum. A value such as 7 or -1 becomes Disable, so the game
        // is handled as one without a separate pack.
        int t = it->get<int>();
        info.GPAssetPackType = (t >= 0 && t <= 3) ? static_cast<GPAssetPackType>(t) : GPAssetPackType::Disable;
      }
      if (auto it = row.find("GPAssetPackName"); it != row.end() && it->is_string())
        info.GPAssetPackName = it->get<std::string>();
    }
    // The first row with a name wins; later ones are logged and dropped.
    if (table.count(info.GameName)) {
      CLog::Warning("多玩法信息表中有重复的GameName=[" + info.GameName + "]");
      continue;
    }
    // Using info in both arguments works because they are passed as references, and the pair
    // copies its key before the second member is moved from.
    table.emplace(info.GameName, std::move(info));
  }
  // The old table is replaced only here, after every row has been read.
  dicGameInfo = std::move(table);
  return true;
}

// Serves the case in which streaming assets are a URL. A failed request also ends in
// GameInfoArrived, as nullopt, so that waiting routines are released.
engine::Routine SDKToolManager::LoadGameInfo() {
  auto req = engine::WebRequest::Get(AsUrl(engine::Application::streamingAssetsPath() + "/" + GADConfigName));
  co_await engine::Await(req->SendWebRequest());
  GameInfoArrived(req->Result() == engine::WebRequestResult::Success ? std::optional<std::string>(req->DownloadText())
                                                                      : std::nullopt);
}

// Both ways of reading end here. The flag is raised even if the text is missing or cannot be
// parsed, because AwaitLoadGameInfo waits for it and would otherwise never finish. It means that
// reading has ended, not that a table exists.
void SDKToolManager::GameInfoArrived(const std::optional<std::string>& text) {
  if (text && ReadGameInfo(*text)) {
    if (IsDebugVer) ShowToast("警告：，请确认是否开启谷歌资源分包");
    CLog::FrameworkLog("加载多玩法信息配置表成功" + *text);
  }
  GameInfoReadOverFlag() = true;
  CLog::FrameworkLog("加载玩法信息文件完成");
}

engine::Routine SDKToolManager::AwaitLoadGameInfo() {
  co_await engine::WaitUntil([] { return GameInfoReadOverFlag(); });
}

// Prefers the entry with GameIndex 0 and otherwise takes the first name in the map's sorted order.
// With b at index 2 and a at index 1 the answer is a; with no table or an empty one it is an empty
// string.
std::string SDKToolManager::HostedGameName() const {
  if (!dicGameInfo || dicGameInfo->empty()) return {};
  for (const auto& [name, info] : *dicGameInfo)
    if (info.GameIndex == 0) return name;
  return dicGameInfo->begin()->first;
}

// Disable covers three cases alike: no table, a game that is not listed, and a row set that way. A
// caller that must tell the first case apart has to test dicGameInfo itself.
GPAssetPackType SDKToolManager::GetGameAssetType(const std::string& GameName) const {
  if (!dicGameInfo) return GPAssetPackType::Disable;
  auto it = dicGameInfo->find(GameName);
  return it == dicGameInfo->end() ? GPAssetPackType::Disable : it->second.GPAssetPackType;
}

// ---------------------------------------------------------------- domains

std::string SDKToolManager::GetGameBizDomainStatic_Override(const std::string& gamename, DType dType,
                                                           const std::string& businessName) {
  if (dType == DType::RD) {
    if (AppSetting::IsXYXNativeMode()) return DomainIsolationMgr::GetGameDonmain(gamename, businessName);
    return GetGameBizDomainStatic(gamename, businessName);
  }
  // Types other than RD are answered from the configuration that Start loads when IsActiveD is
  // set. Without it the caller gets an empty string, while RD requests work either way.
  if (IsActiveD) return GameFramework::GameFrameWorkMono::GetDomain(gamename, dType, businessName);
  CLog::SDKLog("要获取测试域名，请打开[NetDType]在线参数");
  return {};
}

// The CDN type counts only for country code 100, where Old and New have their own keys and any
// other type gives an empty string. Every other code gets cdn-xjp, and so does a missing
// AppInfoManager, which counts as code 0.
std::string SDKToolManager::GetGameCDNDomainStatic_Override(CdnType cdnType) {
  const int code = AppInfoManager::Instance ? AppInfoManager::Instance->GetLocaleCountryCode() : 0;
  std::string key;
  if (code != 100) {
    key = "cdn-xjp";
  } else if (cdnType == CdnType::Old) {
    key = "merivoapposs";
  } else if (cdnType == CdnType::New) {
    key = "cdn-hz";
  } else {
    return {};
  }
  return GetGameCDNDomainStatic(key);
}

// Builds domain, team, build, game and platform into one path. Team5 in a test build, for example,
// gives the domain followed by /app-vy/Test/ and the game and platform names. Teams other than
// Team4 and Team5 share app-3.
std::string SDKToolManager::GetGameNewCDNDomainByTeam(TeamType teamType) {
  const std::string domain = GetGameCDNDomainStatic_Override(CdnType::New);
  const char* team = teamType == TeamType::Team4 ? "zivurezav" : teamType == TeamType::Team5 ? "app-vy" : "app-3";
  const char* build = IsReleaseBuild() ? "Release" : "Test";
  const std::string path = domain + "/" + team + "/" + build + "/" + AppSetting::MineGameName() + "/" +
                           AppSetting::PlatformName();
  CLog::SDKLog("获取的CDN地址：" + path);
  return path;
}

// ---------------------------------------------------------------- test mode

engine::Task<bool> SDKToolManager::IsCanShowGM() {
  bool result = true;
  if (!IsDebugVer) {
    // Both flags are cleared before the request. Clearing them afterwards could wipe out a reply
    // that arrives during the call and leave Await waiting.
    IntranetResult = false;
    IsIntranetCheckOver = false;
    CheckTestModeStatic();
    co_await Await();
    result = IntranetResult;
    const std::string param = OnlineParam("gm_tool_param");
    if (!param.empty()) {
      std::int64_t n = 0;
      // Text that is not a number counts as 0, which closes the tool.
      if (!CallbackData::ParseInt64(param, n)) n = 0;
      engine::Debug::Log("GM在线参数值为" + std::to_string(n));
      result = n == 1;
      if (result) ShowToast("警告！，GM在线参数为1");
    }
  }
  co_return result;
}

engine::Routine SDKToolManager::Await() {
  co_await engine::WaitUntil([this] { return IsIntranetCheckOver; });
}

// Starts the same check without waiting, so the caller reads IntranetResult once
// IsIntranetCheckOver is true. The flags are shared with IsCanShowGM, and a new check clears what
// an earlier one left.
void SDKToolManager::IsIntranet() {
  IntranetResult = false;
  IsIntranetCheckOver = false;
  CheckTestModeStatic();
}

void SDKToolManager::checkTestModeCallback(const std::string& data) {
  engine::Debug::Log("获取内网情况：" + data);
  CallbackData d = Util::DataParseOrEmpty(data);
  // Only code 1 grants test mode, and it also switches logging on. For other codes IntranetResult
  // keeps the false it was given when the check started.
  if (d.Int("code") == 1) {
    IntranetResult = true;
    CLog::SetIsShowLog(true);
    if (IsReleaseBuild()) {
      ShowToast("警告：正式包开启GM模块");
      SdkServiceManagers()->ReportGMLogOpen();
    }
  }
  // Raised last and for refusals too, because Await watches this flag alone and its caller reads
  // IntranetResult right after.
  IsIntranetCheckOver = true;
}

// ---------------------------------------------------------------- notifications

namespace {
// Sends an empty text as JSON null, so the receiver sees no value instead of an empty string.
json NullableText(const std::string& s) { return s.empty() ? json(nullptr) : json(s); }
}  // namespace

void SDKToolManager::CreateNotify(const NotifyData& n) {
  json j = json::object();
  j["notifyId"] = NullableText(n.notifyId);
  j["content"] = NullableText(n.content);
  j["startTimeStr"] = NullableText(n.startTimeStr);
  j["repeatType"] = n.repeatType;
  j["endTimeStr"] = NullableText(n.endTimeStr);
  j["title"] = NullableText(n.title);
  j["imgUrl"] = NullableText(n.imgUrl);
  j["mParams"] = NullableText(n.mParams);
  // The replace handler puts a substitute character where text is not valid UTF-8; the default
  // handler would throw. The indent of -1 keeps the JSON on one line.
  GameShowDelayNotify(j.dump(-1, ' ', false, json::error_handler_t::replace));
}

void SDKToolManager::ClearNotify(const std::string& NotifyId) { GameClearLocalNotify(NotifyId); }

NotifyParams SDKToolManager::GetNotifyParams() {
  CallbackData d = Util::DataParseOrEmpty(GetGlobeIntent());
  return NotifyParams{d.Text("CM_TYPE"), d.Text("CM_ACTION"), d.Text("CM_DATAFIELD")};
}

int SDKToolManager::IsAllowedUserNotificationStatic() {
  return RoutedAltOnly<int>([](ISDK& sdk) { return sdk.IsAllowedUserNotificationStatic(); });
}

void SDKToolManager::ShowAllowedUserNotificationStatic() {
  // The comma expression makes the call and then yields 0, to match the int given to
  // RoutedAltOnly. The 0 is thrown away.
  RoutedAltOnly<int>([](ISDK& sdk) { return sdk.ShowAllowedUserNotificationStatic(), 0; });
}

void SDKToolManager::CreateUserNotificationInfoStatic(const std::string& title, const std::string& content,
                                                      const std::string& dateStr, int type) {
  RoutedAltOnly<int>([&](ISDK& sdk) { return sdk.CreateUserNotificationInfoStatic(title, content, dateStr, type), 0; });
}

void SDKToolManager::CreateBadgeNumberNotificationInfoStatic(const std::string& dateStr) {
  RoutedAltOnly<int>([&](ISDK& sdk) { return sdk.CreateBadgeNumberNotificationInfoStatic(dateStr), 0; });
}

void SDKToolManager::CancelUserNotificationInfoStatic() {
  RoutedAltOnly<int>([](ISDK& sdk) { return sdk.CancelUserNotificationInfoStatic(), 0; });
}

std::string SDKToolManager::GetOpenAppUserInfoStatic() {
  return RoutedAltOnly<std::string>([](ISDK& sdk) { return sdk.GetOpenAppUserInfoStatic(); });
}

// Permission is requested only for status 0; any other value skips the request.
void SDKToolManager::CheckAllowedUserNotification() {
  const int n = IsAllowedUserNotificationStatic();
  CLog::SDKLog("检查APP是否拥有消息权限结果=" + std::to_string(n));
  if (n == 0) {
    CLog::SDKLog("请求开启通知权限");
    ShowAllowedUserNotificationStatic();
  }
}

void SDKToolManager::CreateUserNotificationInfoStatic_Override(const std::string& title, const std::string& content,
                                                               const std::string& dateStr, int type) {
  // With status 0 the notification is dropped and no permission is requested, so
  // CheckAllowedUserNotification has to be called separately for that.
  if (IsAllowedUserNotificationStatic() != 0) CreateUserNotificationInfoStatic(title, content, dateStr, type);
}

void SDKToolManager::CreateBadgeNumberNotificationInfoStatic_Override(const std::string& dateStr) {
  if (IsAllowedUserNotificationStatic() != 0) CreateBadgeNumberNotificationInfoStatic(dateStr);
}

// ---------------------------------------------------------------- content checks and receivers

void SDKToolManager::CheckThirdSensitiveInfo_M(const std::string& checkInfo,
                                               std::function<void(const CheckSensitiveReult&)> callBack, int etype,
                                               const std::string& scenestr) {
  // Stored before the platform call, so that a reply given during the call already finds it.
  CheckThirdSensitiveInfoCallBack = std::move(callBack);
  CheckThirdSensitiveInfoStatic(etype, checkInfo, scenestr);
}

// Throws if the text is not JSON, if it or its data is not an object, or if a field has the wrong
// type, so the caller must catch. Absent text fields become empty and an absent levelFlag false.
// The code must be a string: a numeric 200 throws.
SensitiveCheckReply SensitiveCheckReply::Read(const std::string& text) {
  const json j = json::parse(text);
  if (!j.is_object()) throw std::runtime_error("reply is not an object");
  SensitiveCheckReply r;
  r.code = j.value("code", std::string());
  r.msg = j.value("msg", std::string());
  if (auto d = j.find("data"); d != j.end() && !d->is_null()) {
    if (!d->is_object()) throw std::runtime_error("data is not an object");
    r.data.riskDescription = d->value("riskDescription", std::string());
    r.data.requestId = d->value("requestId", std::string());
    r.data.levelFlag = d->value("levelFlag", false);
  }
  return r;
}

void SDKToolManager::checkThirdSensitiveInfoCallback(const std::string& data) {
  CLog::SDKLog("checkThirdSensitiveInfoCallback回调：" + data);
  CheckSensitiveReult result;
  try {
    json outer = json::parse(data);
    const json& inner = outer.at("result");
    // The reply is JSON inside JSON: result holds a string that has to be parsed again.
    const SensitiveCheckReply reply = SensitiveCheckReply::Read(inner.get<std::string>());
    // A reply with code 200 passes only if levelFlag is true. Other codes leave IsOk at its
    // initial value.
    if (reply.code == "200") result.IsOk = reply.data.levelFlag;
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("解析checkThirdSensitiveInfoCallback回调数据异常：") + e.what());
    result.IsOk = false;
  }
  // Stands outside the try block, so the caller gets an answer even for a broken reply, and an
  // exception thrown by the callback is not taken for a parsing error.
  if (CheckThirdSensitiveInfoCallBack) CheckThirdSensitiveInfoCallBack(result);
}

void SDKToolManager::ShowPhotoCameraAuthorizationStatic_Override(int type, std::function<void(int, int)> Result) {
  ShowPhotoCameraAuthorizationCallback = std::move(Result);
  ShowPhotoCameraAuthorizationStatic(type);
}

void SDKToolManager::showPhotoCameraAuthorizationCallback(const std::string& data) {
  CallbackData d = Util::DataParseOrEmpty(data);
  engine::Debug::Log("解析相机/相册权限申请回调：videoFlag[" + d.Text("type") + "] result[" + d.Text("result") + "] ");
  // The callback stays stored after the call, so further replies reach it until another request
  // replaces it.
  if (ShowPhotoCameraAuthorizationCallback) ShowPhotoCameraAuthorizationCallback(d.Int("type"), d.Int("result"));
}

void SDKToolManager::FileSelector(const std::string& fileFormat, std::function<void(const std::string&)> callBack) {
  fileSelectorCallBack = std::move(callBack);
  FileSelectorStatic(fileFormat);
}

void SDKToolManager::serverFileSelectorCallBack(const std::string& data) {
  CLog::SDKLog("serverFileSelectorCallBack：" + data);
  if (fileSelectorCallBack) fileSelectorCallBack(Util::DataParseOrEmpty(data).Text("path"));
}

void SDKToolManager::createQRcodeAsyncStatic_Override(const std::string& content, int widthPix, int heightPix,
                                                      int padding, std::function<void(const std::string&)> callback) {
  QRcodeCallback = std::move(callback);
  CreateQRcodeAsyncStatic(content, widthPix, heightPix, padding);
}

// Unlike the other handlers bound in Awake, this one gets the bare path as its message, so nothing
// is parsed.
void SDKToolManager::createQRcodeCallback(const std::string& path) {
  if (QRcodeCallback) QRcodeCallback(path);
}

// ---------------------------------------------------------------- redeem codes

void SDKToolManager::redeemGetAllInfoCallback(const std::string& data) {
  CLog::SDKLog("CDK活动相关信息回调：" + data);
  CallbackData d = Util::DataParseOrEmpty(data);
  const int code = d.Int("code");
  // Codes other than 1 reach the listeners without a list, so they must check the optional before
  // using it.
  if (code != 1) {
    CDKActivityInfo.Invoke(code, std::nullopt);
    return;
  }
  // On success msg is itself a text that holds the list, hence the second parse.
  auto list = Util::DataParses(d.Text("msg"));
  if (!list) {
    engine::Debug::Log("解析CDK活动信息错误=====" + data);
    return;
  }
  std::vector<CDKActivity> out;
  for (auto& e : *list) out.push_back(CDKActivity{e.Int("id"), e.Text("name")});
  CDKActivityInfo.Invoke(1, out);
}

void SDKToolManager::redeemGetCodeCallback(const std::string& data) {
  CLog::SDKLog("生成CDK回调：" + data);
  CallbackData d = Util::DataParseOrEmpty(data);
  GenerateCdk.Invoke(d.Int("code"), d.Text("msg"));
}

void SDKToolManager::redeemVerifyCodeCallback(const std::string& data) {
  CLog::SDKLog("校验CDK回调：" + data);
  CallbackData d = Util::DataParseOrEmpty(data);
  const int code = d.Int("code");
  if (code != 1) {
    VerifyCdk.Invoke(code, std::nullopt);
    return;
  }
  // The details of a valid code are nested as text inside msg. Listeners get them only together
  // with code 1.
  CallbackData m = Util::DataParseOrEmpty(d.Text("msg"));
  CDKInfo info;
  info.id = m.Int("id");
  info.rewardType = m.Int("rewardType");
  info.status = m.Int("status");
  info.codeType = m.Text("codeType");
  info.createTime = m.Text("createTime");
  info.dateType = m.Text("dateType");
  info.deviceId = m.Text("deviceId");
  info.endDate = m.Text("endDate");
  info.extraParam = m.Text("extraParam");
  info.name = m.Text("name");
  info.startDate = m.Text("startDate");
  VerifyCdk.Invoke(1, info);
}

void SDKToolManager::redeemOffCodeCallback(const std::string& data) {
  CLog::SDKLog("核销CDK回调：" + data);
  CallbackData d = Util::DataParseOrEmpty(data);
  OffCodeCdk.Invoke(d.Int("code"), d.Text("msg"));
}

// ---------------------------------------------------------------- asset packs

namespace {
// A game's pack is addressed by the game's name, which becomes a folder.
bool PackNameRefused(const std::string& name) {
  if (PlainName::Is(name)) return false;
  CLog::Warning("资源包名不是普通文件名，不处理：" + name);
  return true;
}
}  // namespace

// Answers 1 if the game needs no pack or its pack has a local path, 2 if a download was started
// but no path exists yet, and 0 for a refused name, a missing table or a download not yet asked
// for.
int SDKToolManager::GetGameAssetState(const std::string& GameName) {
  if (PackNameRefused(GameName)) return 0;
  if (!dicGameInfo) {
    CLog::Warning("GameInfo集合未null");
    return 0;
  }
  if (GetGameAssetType(GameName) == GPAssetPackType::Disable) {
    CLog::FrameworkLog("[" + GameName + "]不进行资源分包");
    return 1;
  }
  const std::string path = GetGoogleAssetPath(GameName);
  const bool started = downingGameAssets.count(GameName) > 0;
  if (path.empty()) return started ? 2 : 0;
  // The query also tidies up: once the pack is found, its download record goes. If the pack later
  // disappears, the answer is then 0, not 2.
  downingGameAssets.erase(GameName);
  return 1;
}

void SDKToolManager::DownGameAsset(const std::string& GameName) {
  if (PackNameRefused(GameName)) return;
  // A missing table also gives Disable, so nothing is downloaded before the game list has been
  // read.
  if (GetGameAssetType(GameName) == GPAssetPackType::Disable) {
    CLog::FrameworkLog("[" + GameName + "]不进行资源分包,不触发下载");
    return;
  }
  if (!GetGoogleAssetPath(GameName).empty()) {
    CLog::FrameworkLog("本地拥有[" + GameName + "]资源包,不进行重复下载");
    return;
  }
  CLog::FrameworkLog("本地未拥有[" + GameName + "]资源包");
  // Either way the game is recorded before the request goes out, so a state query made during the
  // call already gives 2. GetGameAssetState looks only at whether the name is present, not at the
  // stored number.
  if (downingGameAssets.count(GameName)) {
    downingGameAssets[GameName] = 2;
    CLog::FrameworkLog("[" + GameName + "] 重新下载");
  } else {
    downingGameAssets[GameName] = 2;
    CLog::FrameworkLog("开始下载[" + GameName + "]资源");
  }
  DownloadGoogleAsset(GameName);
}

void SDKToolManager::downloadGoogleAssetSuccessCallBack(const std::string& data) {
  CLog::SDKLog("downloadGoogleAssetSuccessCallBack回调" + data);
  // Success and failure share one event, with 0 marking success. The download record is left alone
  // here; GetGameAssetState removes it when it finds the pack.
  m_downloadGoogleAssetResultCallBack.Invoke(Util::DataParseOrEmpty(data).Text("moduleName"), 0);
}

void SDKToolManager::downloadGoogleAssetFailCallBack(const std::string& data) {
  CLog::SDKLog("downloadGoogleAssetFailCallBack" + data);
  CallbackData d = Util::DataParseOrEmpty(data);
  std::int64_t code = 2;
  // An error code that is not a number is reported as 2. Setting it again makes the result
  // independent of what a failed parse leaves in the variable.
  if (!CallbackData::ParseInt64(d.Text("errorCode"), code)) code = 2;
  m_downloadGoogleAssetResultCallBack.Invoke(d.Text("moduleName"), static_cast<int>(code));
}

void SDKToolManager::downloadGoogleAssetScheduleCallBack(const std::string& data) {
  CLog::SDKLog("downloadGoogleAssetScheduleCallBack" + data);
  CallbackData d = Util::DataParseOrEmpty(data);
  m_downloadGoogleAssetProgressCallBack.Invoke(d.Text("moduleName"), d.Long("downloadSize"), d.Long("totalSize"));
}

// ---------------------------------------------------------------- other helpers

void SDKToolManager::VibrateStatic_Override(std::int64_t milliseconds, int shakeLevel) {
  // The stored setting is checked only here, so a direct call of VibrateStatic vibrates even when
  // it is 0.
  if (GameFramework::GlobalData::Vibration() != 0) VibrateStatic(milliseconds, shakeLevel);
}

float SDKToolManager::GetEffectsVolume() {
  float v = Routed([](ISDK& sdk) { return sdk.GetEffectsVolume(); }, [] { return SDKToolAndroid::GetEffectsVolume(); });
  CLog::SDKLog("调用代理层getEffectsVolume: 结果为:[" + GameFramework::ObjectsToString(GameFramework::ArgList{v}) + "]");
  return v;
}

bool SDKToolManager::CanShowOppoGameCenterStatic() {
  bool v = Routed([](ISDK& sdk) { return sdk.CanShowOppoGameCenterStatic(); },
                  [] { return SDKToolAndroid::CanShowOppoGameCenterStatic(); });
  CLog::SDKLog(std::string("调用代理层canShowOppoGameCenterStatic: 结果为:[") + (v ? "True" : "False") + "]");
  return v;
}

bool SDKToolManager::IsGameHomeEngine() { return GetGameHomePageEngineStatic() == 1; }

std::int64_t SDKToolManager::GetServerTimeByServerTimeZone() {
  const std::int64_t t = GetServerTimeByServerTimeZoneStatic();
  // A time of 0 is passed on unshifted so that callers can still test for it. Otherwise the
  // difference is subtracted: 1000 with a difference of 300 gives 700.
  return t == 0 ? 0 : t - ServerTimeDifference;
}

std::int64_t SDKToolManager::GetServerTimeStaticZeroZone() { return GetServerTimeStatic(); }

void SDKToolManager::EngineGameStart_Override() { EngineGameStart(); }

void SDKToolManager::AppQuit() { engine::Application::Quit(); }

void SDKToolManager::CleanAllFileCache() {
  CLog::FrameworkLog("CleanAllFileCache清除缓存");
  // Existing is used instead of Instance so that clearing a cache does not create the SDK root.
  // Without an alternative SDK the call only writes its log line.
  auto* root = ZanthSDKManager::Existing();
  if (root && root->OtherPlatformSdk()) root->OtherPlatformSdk()->CleanAllFileCache();
}

}  // namespace ZanthSDK
