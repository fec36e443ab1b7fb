/*
 * Moves a login through a state machine: each state registers its handlers on entry, sends a
 * request or waits for an event, and picks the next state from the reply. The usual path runs from
 * IdelState through the connection check, LoginSDK, LoginServer and LoginSynData to LoginSuccess,
 * with CutoverLoginSynData replacing LoginSynData when a tourist is bound to an account. The
 * states share the owner's useInfo, which LoginSDK resets and LoginServer fills, and the static
 * LoginSuccess flag, which must be set before the final state is entered. Errors and time-outs end
 * in FailLogin.
 */
#include "net/login/LoginStates.h"

#include <climits>

#include "framework/CLog.h"
#include "framework/GlobalEventType.h"
#include "framework/files/GamePath.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/data/GlobalData.h"
#include "net/base/NetLogMask.h"
#include "net/gamedata/GameDataVersionMgr.h"
#include "net/http/HttpManager.h"
#include "net/http/HttpProtocolType.h"
#include "net/http/HttpRecords.h"
#include "net/login/LoginHelper.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "sdk/core/util/Util.h"
#include "sdk/services/user/AppUserManager.h"

namespace CommonGameModule::Login {

using GameFramework::ArgList;
using GameFramework::CLog;
using GameFramework::GlobalData;
using GameFramework::GlobalEventType;
using GameFramework::LogTAG;
using GameFramework::MsgDispatcher;
using Handler = GameFramework::MsgDispatcher::EventHandler;
using FsmHandler = GameFramework::FsmEventHandler<LoginProcedureBase>;

namespace {
ZanthSDK::AppUserManager* Users() { return ZanthSDK::AppUserManager::Instance; }
bool ChannelOffersLogin() { return Users() && Users()->ShowLogin_Override(); }
// An absent user is not a tourist, so callers comparing old and new users must check separately
// that an old one exists.
bool IsTourist(const std::optional<ZanthSDK::LoginUserData>& u) { return u && u->type == "0"; }
}  // namespace

// ---- base ----

void LoginStateBase::OnEnter(Fsm*) {
  const std::string name = LoginProcedureBase::StateName(Name());
  Report::ReportLoginEnterFsm(name);
  // State objects are entered again and again, so timer and limit start afresh here; LoginServer
  // raises its limit during a visit. A derived OnEnter must call this first.
  timer = 0;
  LoginTimeOut = 10;
  CLog::LogProcedure("Enter '" + name + "' procedure.");
}

void LoginStateBase::OnLeave(Fsm*, bool) {
  // Handlers capture this state, so they go before anything else; a late reply then cannot drive a
  // state that has been left.
  StopListening();
  const std::string name = LoginProcedureBase::StateName(Name());
  Report::ReportLoginLeaveFsm(name);
  CLog::LogProcedure("Leave '" + name + "' procedure.");
}

// The same handler is registered and remembered, because removal needs it again. Only the message
// pointer is kept, so the text must outlive the visit, as a constant does.
void LoginStateBase::Listen(const char* message, std::function<void(const ArgList&)> fn) {
  Handler h(std::move(fn));
  MsgDispatcher::AddEventListener(message, h);
  listening_.emplace_back(message, h);
}

// Wraps the callback so that states see just the event's user data, not the machine or the sender.
void LoginStateBase::On(int eventId, std::function<void(const std::any&)> fn) {
  FsmHandler h([fn = std::move(fn)](Fsm*, const std::any&, const std::any& userData) { fn(userData); });
  SubscribeEvent(eventId, h);
  events_.emplace_back(eventId, h);
}

void LoginStateBase::StopListening() {
  for (auto& [message, handler] : listening_) MsgDispatcher::RemoveEventListener(message, handler);
  listening_.clear();
  for (auto& [id, handler] : events_) UnsubscribeEvent(id, handler);
  events_.clear();
}

// Common end of every failure. A first login returns to IdelState and passes the given code on. A
// switch goes to the LoginSuccess state instead, and the owner hears SDKCutoverLogin whatever the
// cause: a bind time-out enters as ServerCutoverLogin, is logged so, and is reported as
// SDKCutoverLogin.
void LoginStateBase::FailLogin(LoginFailCode code, const std::string& msg) {
  LoginProcedureBase& owner = Owner();
  owner.SendProgress(User_LoginProgress::E_LoginSDK_Failed);
  if (owner.GetSdkLoginType() == SdkLoginType::Login) {
    CLog::Log(LogTAG::Login, std::string("Login:登陆流程失败：") + LoginFailCodeName(code));
    timer = 0;
    ChangeState<IdelState>(m_ProcedureOwner);
    owner.LoginFail(code, msg);
  } else {
    CLog::Log(LogTAG::Login, std::string("Login:切换登陆流程失败：") + LoginFailCodeName(code));
    // Must be cleared before the state change: the flag may still be true from the earlier login,
    // and LoginSuccess would then report this failed switch as complete.
    LoginStateBase::LoginSuccess = false;
    // The class needs its namespace here, since inside a state the bare name means the static
    // flag.
    ChangeState<Login::LoginSuccess>(m_ProcedureOwner);
    owner.LoginFail(LoginFailCode::SDKCutoverLogin, msg);
  }
}

// ---- IdelState ----

void IdelState::OnEnter(Fsm* fsm) {
  LoginStateBase::OnEnter(fsm);
  On(LoginFSMEvent::GoCheckServerConnection, [this](const std::any&) { ChangeState<CheckServerConnection>(m_ProcedureOwner); });
}

// ---- CheckServerConnection ----

void CheckServerConnection::OnEnter(Fsm* fsm) {
  LoginStateBase::OnEnter(fsm);
  // Registered before the request is sent, so even an immediate reply finds its listener.
  // Receiving the server time is itself the proof of a connection.
  Listen(GlobalEventType::ReceiveServerTime, [this](const ArgList&) {
    Owner().SendProgress(User_LoginProgress::E_CheckServerConnection_Success);
    LoginProcedureBase& owner = Owner();
    ChangeState<ServerConnectionOver>(m_ProcedureOwner);
    owner.SuccessToConnectionServer();
  });
  // A missing tool manager counts as no network and fails at once. With a network but no
  // HttpManager nothing is sent, and the time-out ends the visit after 10 seconds.
  auto* tools = ZanthSDK::SDKToolManager::Instance;
  if (tools && tools->GetNetworkingStateStatic() != 0) {
    if (auto* http = GameFramework::HttpManager::Instance()) http->RequestServerTime();
    return;
  }
  CLog::Log(LogTAG::Login, "Login:App没网");
  Failed("");
}

void CheckServerConnection::OnUpdate(Fsm*, float elapse, float) {
  timer += elapse;
  if (timer >= static_cast<float>(LoginTimeOut)) Failed("检查服务器连接超时");
}

void CheckServerConnection::Failed(const std::string& msg) {
  Owner().SendProgress(User_LoginProgress::E_CheckServerConnection_Failed);
  FailLogin(LoginFailCode::ServerConnection, msg);
}

// ---- ServerConnectionOver ----

void ServerConnectionOver::OnEnter(Fsm* fsm) {
  LoginStateBase::OnEnter(fsm);
  // Both events lead to the same state; LoginSDK tells a login from a switch by asking the owner's
  // GetSdkLoginType, so that must be set before the event is fired.
  On(LoginFSMEvent::GoLoginSdk, [this](const std::any&) { ChangeState<LoginSDK>(m_ProcedureOwner); });
  On(LoginFSMEvent::GoCutoverLogin, [this](const std::any&) { ChangeState<LoginSDK>(m_ProcedureOwner); });
}

// ---- LoginSDK ----

void LoginSDK::OnEnter(Fsm* fsm) {
  LoginStateBase::OnEnter(fsm);
  Owner().SendProgress(User_LoginProgress::E_LoginSDK_Begin);
  paused_ = false;
  // The pointer form of any_cast gives null for data of another type, so such an event is ignored
  // instead of throwing.
  On(LoginFSMEvent::LoginCallback, [this](const std::any& data) {
    if (const auto* info = std::any_cast<SdkLoginCallBackInfo>(&data)) OnLoginCallback(*info);
  });
  kind_ = Owner().GetSdkLoginType();
  // A switch never looks at the stored user, which would just log the same account in again; it
  // waits for the callback.
  if (kind_ == SdkLoginType::CutoverLogin) {
    if (Users()) Users()->LoginComStatic(static_cast<int>(kind_));
    StartPauseGameStatus();
    MsgDispatcher::SendMessage(LoginEvent::CutOverLogin);
    return;
  }
  // A stored user goes straight to the game server, with no SDK call and no pause.
  if (auto stored = ZanthSDK::Util::ReadLoginUserInfo()) {
    CLog::Log("Login:本地保存了用户信息，跳过SDK登陆 UserID=" + GameFramework::NetLogMask::MaskValue(stored->userId));
    TakeUser(*stored);
    return;
  }
  CLog::Log("Login:用户本地信息为null，主动拉起登陆");
  const bool channel = ChannelOffersLogin();
  const bool native = GameFramework::AppSetting::IsXYXNativeMode();
  if (!channel) CLog::Log("Login:渠道没有登陆，采用默认游客登陆");
  // The tourist default wins over the channel's login only outside native mode. With
  // IsDefaultTouristLogin set and a channel login on offer, non-native mode takes the tourist,
  // while native mode opens the channel's login.
  if (!native && Owner().IsDefaultTouristLogin) {
    CLog::Log("Login:默认的登陆方式是游客");
    TakeTourist();
  } else if (channel) {
    if (Users()) Users()->Login(static_cast<int>(kind_));
    StartPauseGameStatus();
  } else {
    TakeTourist();
  }
}

// Pauses the game while the SDK has control, for at most 60 seconds of real time. A second call
// neither pauses again nor extends the limit.
void LoginSDK::StartPauseGameStatus() {
  if (paused_) return;
  CLog::Log("<color=red>StartPauseGameStatus GamePauseStatus=: False</color>");
  pauseLeft_ = 60;
  paused_ = true;
  GlobalData::PauseGame(true);
}

// May be called repeatedly: a login callback with a user gets here twice, from OnLoginCallback and
// from TakeUser, and the second call only logs.
void LoginSDK::ResetPauseGameStatus() {
  CLog::Log(std::string("<color=red>reset GamePausestatus11: GamePauseStatsu= ") + (paused_ ? "True" : "False") +
            "</color>");
  if (!paused_) return;
  CLog::Log("<color=red>reset GamePausestatus: GamePauseStatsu= True</color>");
  paused_ = false;
  pauseLeft_ = 0;
  GlobalData::PauseGame(false);
}

void LoginSDK::OnLoginCallback(const SdkLoginCallBackInfo& info) {
  ResetPauseGameStatus();
  std::optional<ZanthSDK::LoginUserData> user;
  if (info.Code == 1) {
    Report::ReportLoginSdk(1, "");
    // Code 1 alone is not enough; the data must also resolve to a user with a non-empty id.
    user = ZanthSDK::Util::ResolveUserInfo(info.UserData);
    if (user && !user->userId.empty()) {
      TakeUser(*user);
      return;
    }
    // A success without a user is no login: handled as a failed callback.
    CLog::Warning("Login:SDK登录成功但没有用户信息，按登录失败处理");
  }
  // A first login falls back to the tourist, so an SDK failure does not stop it. A switch must not
  // do this, or the player would land in an account they did not choose.
  if (kind_ == SdkLoginType::Login) {
    TakeTourist();
    return;
  }
  Report::ReportLoginSdk(0, "");
  FailLogin(LoginFailCode::LoginSDK, "SDK登录失败：" + std::to_string(info.Code));
}

// Type "0" is what IsTourist tests for, and the device id serves as user id, so no SDK call is
// needed.
void LoginSDK::TakeTourist() {
  ZanthSDK::LoginUserData tourist;
  tourist.type = "0";
  tourist.userId = LoginHelper::GetDeviceID();
  TakeUser(tourist);
}

void LoginSDK::TakeUser(ZanthSDK::LoginUserData user) {
  ResetPauseGameStatus();
  // Starting from an empty record keeps the uid, token and lobby data of an earlier login out of
  // this one.
  Owner().useInfo = LoginUseInfo{};
  Owner().useInfo.sdkUserData = std::move(user);
  ChangeState<LoginServer>(m_ProcedureOwner);
}

void LoginSDK::OnUpdate(Fsm*, float elapse, float realElapse) {
  // The pause is counted in real seconds, and the login timer stands still meanwhile. Without a
  // callback, 60 real seconds pass, the game resumes, and 10 more game seconds lead to the
  // failure.
  if (paused_) {
    pauseLeft_ -= realElapse;
    if (pauseLeft_ <= 0) ResetPauseGameStatus();
    return;
  }
  timer += elapse;
  if (timer >= static_cast<float>(LoginTimeOut))
    FailLogin(kind_ == SdkLoginType::Login ? LoginFailCode::LoginSDK : LoginFailCode::SDKCutoverLogin,
              "登录或者切换登录超时");
}

// ---- LoginServer ----

void LoginServer::OnEnter(Fsm* fsm) {
  LoginStateBase::OnEnter(fsm);
  askingBind_ = false;
  bindWait_ = 0;
  // Must precede the Send at the end of this method, so that the reply cannot arrive unheard.
  Listen(GlobalEventType::ReceiveLogin, [this](const ArgList& args) { OnReceiveLogin(args); });
  On(LoginFSMEvent::LoginBindResult, [this](const std::any& data) {
    const bool* bind = std::any_cast<bool>(&data);
    OnBindResult(bind && *bind);
  });
  LoginProcedureBase& owner = Owner();
  const LoginExt& ext = owner.m_loginExt;
  CLog::Log(LogTAG::Login, "platform: " + ext.platform);
  if (!ext.channel.empty()) CLog::Log(LogTAG::Login, "channel: " + ext.channel);
  if (!ext.country.empty()) CLog::Log(LogTAG::Login, "country: " + ext.country);
  const std::string env = ext.ToJson();
  CLog::Log(LogTAG::Login, "loginExtStr: " + GameFramework::NetLogMask::MaskText(env));
  GameFramework::RequestLogin request;
  const auto& user = owner.useInfo.sdkUserData;
  request.userId = user ? user->userId : std::string();
  request.channel = user ? user->type : std::string();
  request.env = env;
  request.packVersion = LoginHelper::GetAppVersion();
  request.deviceID = LoginHelper::GetDeviceID();
  request.packId = LoginHelper::GetAppChannel();
  request.os = "Android";
  CLog::Log("Login:发送登陆请求：" + GameFramework::NetLogMask::MaskValue(request.userId));
  owner.SendProgress(User_LoginProgress::E_LoginServer_Begin);
  Report::ReportLoginStartServer(request.userId);
  // Without an HttpManager no request goes out, and OnUpdate fails the login when the timer
  // reaches LoginTimeOut.
  if (auto* http = GameFramework::HttpManager::Instance())
    http->Send(static_cast<int>(GameFramework::HttpProtocolType::Login), &request);
}

void LoginServer::OnReceiveLogin(const ArgList& args) {
  const auto* info = args.empty() ? nullptr : std::any_cast<GameFramework::ResponseLoginInfoData>(&args[0]);
  if (!info) {
    CLog::Error("Login:ReceiveLogin参数错误");
    ServerLoginFail("ReceiveLogin参数错误");
    return;
  }
  LoginProcedureBase& owner = Owner();
  owner.SendProgress(User_LoginProgress::E_LoginServer_Success);
  // The server has answered, so its time-out no longer applies; a bind question has its own limit
  // in bindWait_.
  LoginTimeOut = INT_MAX;
  LoginUseInfo& u = owner.useInfo;
  u.Uid = info->uid;
  u.shortId = info->shortId;
  // New here means that no data was uploaded yet, which is not the reply's own isNewPlayer. An
  // account registered earlier but never uploaded has isNewPlayer false, yet counts as new for the
  // sync.
  u.IsNewPlayer = !info->isDataUploaded;
  u.IsNewDevice = info->isNewDevice;
  u.UserId = info->userId;
  u.Attachment = info->attachment;
  u.Token = info->token;
  u.userExt = info->userExt;
  u.OpenId = info->openId;
  u.Lobby = info->lobby;
  u.LobbyHost = info->lobbyHost;
  u.Param = info->param;
  u.haroute = info->haroute;
  Report::ReportLoginServer(info->uid, 1, "", info->isNewDevice, info->isNewPlayer);
  if (info->isNewPlayer) Report::ReportLoginRegister();
  // True only when a previous login exists, it was a tourist, and the present user is not: type
  // "0" followed by any other type. Tourist to tourist, or no previous login, asks nothing.
  const bool touristToAccount = owner.LastUseInfo() && IsTourist(owner.LastUseInfo()->sdkUserData) &&
                                !IsTourist(u.sdkUserData);
  using ZanthSDK::AccountType;
  // Has to be set before the bind question, because ContinueLogin reads it once the answer is no.
  ZanthSDK::ILoginProcedure::accountType =
      owner.NeedSynData() ? (IsTourist(u.sdkUserData) ? AccountType::Tourist : AccountType::Account)
                          : AccountType::OnlyLogin;
  // A newly registered account always gets the question; an existing one only if the game allows
  // it, which by default it does not. Returning here leaves the state waiting for LoginBindResult.
  if (touristToAccount) {
    if (info->isNewPlayer) {
      askingBind_ = true;
      owner.ShowBindConfirmTips();
      return;
    }
    if (owner.AllowOldPlayerBindTourist()) {
      askingBind_ = true;
      owner.ShowOldUserBindConfirmTips();
      return;
    }
  }
  ContinueLogin();
}

void LoginServer::ContinueLogin() {
  if (ZanthSDK::ILoginProcedure::accountType != ZanthSDK::AccountType::OnlyLogin) {
    ChangeState<LoginSynData>(m_ProcedureOwner);
    return;
  }
  // Without a sync, the uid is stored here directly and LoginSynData is skipped.
  GlobalData::SetLoginUserID(std::to_string(Owner().useInfo.Uid));
  LoginStateBase::LoginSuccess = true;
  ChangeState<Login::LoginSuccess>(m_ProcedureOwner);
}

void LoginServer::OnBindResult(bool bind) {
  // Only the first answer counts. One that comes when no question is open, or after another, is
  // dropped.
  if (!askingBind_) return;
  askingBind_ = false;
  if (bind)
    ChangeState<CutoverLoginSynData>(m_ProcedureOwner);
  else
    ContinueLogin();
}

void LoginServer::OnUpdate(Fsm*, float elapse, float) {
  if (askingBind_) {
    // An unanswered question counts as "do not bind": saving must not stay off.
    bindWait_ += elapse;
    if (bindWait_ >= kBindAnswerSeconds) {
      CLog::Warning("Login:绑定询问无回答，按不绑定处理");
      OnBindResult(false);
    }
    return;
  }
  timer += elapse;
  if (timer >= static_cast<float>(LoginTimeOut)) ServerLoginFail("登录服务器超时");
}

// Reports the failure with uid 0, then lets FailLogin choose the next state.
void LoginServer::ServerLoginFail(const std::string& msg) {
  Owner().SendProgress(User_LoginProgress::E_LoginServer_Failed);
  Report::ReportLoginServer(0, 0, "", false, false);
  FailLogin(LoginFailCode::LoginServer, msg);
}

// ---- LoginSynData ----

void LoginSynData::OnEnter(Fsm* fsm) {
  LoginStateBase::OnEnter(fsm);
  Listen(GlobalEventType::LoginSynDataOver, [this](const ArgList&) {
    Report::ReportLoginSynDataFsmSuccess();
    // A new player's records must first be marked as uploaded, so the login finishes only on
    // ReceiveDataUploaded; others finish right away. Both waits share the one 30-second timer.
    if (Owner().useInfo.IsNewPlayer) {
      if (auto* http = GameFramework::HttpManager::Instance())
        if (auto* t = http->GetLoginTransmitter()) t->RequestDataUploaded();
      return;
    }
    Finish();
  });
  Listen(GlobalEventType::ReceiveDataUploaded, [this](const ArgList&) { Finish(); });
  // Remembered before UserLogin starts the sync, so that a time-out can put the former id back.
  storedUserId_ = GlobalData::LoginUserID();
  Owner().MarkSyncStarted();
  GameFramework::GameDataVersionMgr::Instance().UserLogin(Owner().useInfo.Uid, Owner().useInfo.IsNewDevice,
                                                          Owner().useInfo.IsNewPlayer);
}

void LoginSynData::Finish() {
  LoginStateBase::LoginSuccess = true;
  ChangeState<Login::LoginSuccess>(m_ProcedureOwner);
}

void LoginSynData::OnUpdate(Fsm*, float elapse, float) {
  timer += elapse;
  if (timer < kSyncSeconds) return;
  // The order matters: RestoreStoredAccount points the saves at whichever id is stored at that
  // moment, so the former id must be back first.
  GlobalData::SetLoginUserID(storedUserId_);
  GameFramework::GameDataVersionMgr::Instance().CloseSynData();
  Owner().RestoreStoredAccount();
  FailLogin(LoginFailCode::SynData, "同步数据超时");
}

// ---- CutoverLoginSynData ----

void CutoverLoginSynData::OnEnter(Fsm* fsm) {
  LoginStateBase::OnEnter(fsm);
  Listen(GlobalEventType::ServerBindOver, [this](const ArgList& args) { OnBindOver(args); });
  LoginProcedureBase& owner = Owner();
  const auto& last = owner.LastUseInfo();
  // The tourist being bound is the previous login's user; its id is empty if that login kept no
  // SDK user.
  const std::string guest = last && last->sdkUserData ? last->sdkUserData->userId : std::string();
  if (auto* http = GameFramework::HttpManager::Instance())
    if (auto* t = http->GetLoginTransmitter())
      t->RequestCutoverLoginData(owner.SdkUser() ? owner.SdkUser()->userId : std::string(), guest, owner.LastUid());
}

void CutoverLoginSynData::OnBindOver(const ArgList& args) {
  const auto* text = args.empty() ? nullptr : std::any_cast<std::string>(&args[0]);
  // A message without text changes nothing: the state keeps waiting, and OnUpdate fails the bind
  // when the timer runs out.
  if (!text) {
    CLog::Error("Login:ReceiveLogin参数错误");
    return;
  }
  Report::ReportLoginBind();
  // Param and LobbyHost are replaced only if the reply parses and holds data; otherwise the values
  // from LoginServer stay.
  if (auto reply = GameFramework::HttpJson::ParseObject(*text))
    if (auto data = GameFramework::HttpJson::Data(*reply)) {
      const auto bind = GameFramework::HttpJson::BindInfo(*data);
      Owner().useInfo.Param = bind.param;
      Owner().useInfo.LobbyHost = bind.lobbyHost;
    }
  LoginStateBase::LoginSuccess = true;
  ChangeState<Login::LoginSuccess>(m_ProcedureOwner);
}

void CutoverLoginSynData::OnUpdate(Fsm*, float elapse, float) {
  timer += elapse;
  if (timer >= static_cast<float>(LoginTimeOut)) FailLogin(LoginFailCode::ServerCutoverLogin, "绑定数据超时");
}

// ---- LoginSuccess ----

void LoginSuccess::OnEnter(Fsm* fsm) {
  LoginStateBase::OnEnter(fsm);
  // Handlers come before LoginComplete, so a switch or log-out requested from within that call is
  // already heard.
  On(LoginFSMEvent::GoCutoverLogin, [this](const std::any&) { ChangeState<LoginSDK>(m_ProcedureOwner); });
  On(LoginFSMEvent::LoginOut, [this](const std::any&) { ChangeState<IdelState>(m_ProcedureOwner); });
  On(LoginFSMEvent::LoginInvalid, [this](const std::any&) { ChangeState<IdelState>(m_ProcedureOwner); });
  // After a failed switch the flag is false: the state is entered just to wait for the next event,
  // and completion is not reported again.
  if (LoginStateBase::LoginSuccess) Owner().LoginComplete(true, "");
}

}  // namespace CommonGameModule::Login
