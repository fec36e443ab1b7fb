/*
 * Runs a login from the connection check to its result, and keeps the account data consistent
 * around it. Init builds the state machine and the message listeners; the calls from the game and
 * the SDK mostly turn into events for the current state, and LoginComplete closes an attempt.
 * Saving is disabled from the start of an attempt until it closes or the flow is disposed. A
 * log-off goes its own way: the screen, the request to the server, then the ReceiveLoginOut
 * message with the result.
 */
#include "net/login/LoginProcedureBase.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"
#include "framework/GlobalEventType.h"
#include "framework/files/GamePath.h"
#include "framework/settings/AppSetting.h"
#include "framework/settings/ResourceCollection.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "net/gamedata/GameDataVersionMgr.h"
#include "net/http/HttpManager.h"
#include "net/http/HttpRecords.h"
#include "net/login/LoginHelper.h"
#include "net/login/LoginOutUI.h"
#include "net/login/LoginStates.h"
#include "sdk/core/util/Util.h"
#include "sdk/services/user/AppUserManager.h"

namespace CommonGameModule::Login {

using namespace GameFramework;

namespace {
ZanthSDK::AppUserManager* Users() { return ZanthSDK::AppUserManager::Instance; }
IFsmManager* Manager() { return GameFrameEntry::GetModule<FsmManager>(); }
}  // namespace

// The values are copied once, so a user channel or lobby set through LoginHelper must be in place
// before the flow is created to be picked up here.
LoginProcedureBase::LoginProcedureBase() {
  m_loginExt.os = LoginHelper::GetOperatingSystem();
  m_loginExt.network = LoginHelper::GetNetType();
  m_loginExt.device = LoginHelper::GetDeviceID();
  m_loginExt.deviceModel = LoginHelper::GetDeviceModel();
  m_loginExt.platform = LoginHelper::GetPlatform();
  m_loginExt.channel = LoginHelper::GetAppChannel();
  m_loginExt.country = LoginHelper::GetCountry();
  m_loginExt.userChannel = LoginHelper::GetUserChannerl();
  m_loginExt.selectLobby = LoginHelper::GetSelectLobby();
}

LoginProcedureBase::~LoginProcedureBase() { Dispose(); }

std::string LoginProcedureBase::StateName(const char* cls) { return std::string("CommonGameModule.Login.") + cls; }

void LoginProcedureBase::Init(const std::string& url, const std::string& appVersion) {
  if (auto* http = HttpManager::Instance()) http->Init(url, nullptr);
  LoginHelper::SetAppVersion(appVersion);
  if (Users()) Users()->LoginProcedure = this;
  useInfo = LoginUseInfo{};
  // The object's address as a name keeps the machines of two living flows apart in the manager.
  // Dispose needs the same name to destroy the machine.
  fsmName_ = std::to_string(reinterpret_cast<std::uintptr_t>(this));
  // The class keyword is needed for CheckServerConnection and LoginSuccess: inside this class
  // those names mean the member functions, which hide the state types.
  m_Fsm = Manager()->CreateFsm<LoginProcedureBase>(
      fsmName_, this,
      MakeStates<LoginProcedureBase>(std::make_unique<IdelState>(), std::make_unique<class CheckServerConnection>(),
                                     std::make_unique<ServerConnectionOver>(), std::make_unique<LoginSDK>(),
                                     std::make_unique<LoginServer>(), std::make_unique<LoginSynData>(),
                                     std::make_unique<CutoverLoginSynData>(), std::make_unique<class LoginSuccess>()));
  m_Fsm->Start<IdelState>();
  // The handlers are kept in members because Dispose must pass the same ones to remove them.
  onLoginOut_ = MsgDispatcher::EventHandler::Bind(this, &LoginProcedureBase::OnReceiveLoginOut);
  onOtherData_ = MsgDispatcher::EventHandler::Bind(this, &LoginProcedureBase::OnReceiveGetOtherGameData);
  onAttachment_ = MsgDispatcher::EventHandler::Bind(this, &LoginProcedureBase::OnReceiveUserAttachment);
  MsgDispatcher::AddEventListener(GlobalEventType::ReceiveLoginOut, onLoginOut_);
  MsgDispatcher::AddEventListener(GlobalEventType::ReceiveGetOtherGameData, onOtherData_);
  MsgDispatcher::AddEventListener(GlobalEventType::ReceiveUserAttachment, onAttachment_);
}

// Runs from the destructor and may run earlier too: the steps check what is still there, so a
// repeated call finds nothing left to undo. The listeners must go before the object does, since
// they are bound to this.
void LoginProcedureBase::Dispose() {
  if (m_Fsm) {
    // By name: a manager that already ended took the machine with it.
    if (auto* manager = GameFrameEntry::HaveModule<FsmManager>()) manager->DestroyFsm<LoginProcedureBase>(fsmName_);
    m_Fsm = nullptr;
  }
  // Init sets the three handlers together, so the first one stands for all of them.
  if (onLoginOut_) {
    MsgDispatcher::RemoveEventListener(GlobalEventType::ReceiveLoginOut, onLoginOut_);
    MsgDispatcher::RemoveEventListener(GlobalEventType::ReceiveGetOtherGameData, onOtherData_);
    MsgDispatcher::RemoveEventListener(GlobalEventType::ReceiveUserAttachment, onAttachment_);
    onLoginOut_ = onOtherData_ = onAttachment_ = nullptr;
  }
  // A newer flow may have registered itself meanwhile; its pointer must stay.
  if (Users() && Users()->LoginProcedure == this) Users()->LoginProcedure = nullptr;
  // A flow that ends in the middle of a login would otherwise leave saving disabled for the rest
  // of the run.
  if (isLogining_) SetIsLogining(false);
  useInfo = LoginUseInfo{};
}

// The flag and the save lock change together, so that records are not saved while they may belong
// to either account. Set isLogining_ through here only.
void LoginProcedureBase::SetIsLogining(bool on) {
  isLogining_ = on;
  DataManagerPool::SetSaveDisabled(on);
}

void LoginProcedureBase::SendProgress(User_LoginProgress p) {
  MsgDispatcher::SendMessage(LoginEvent::LoginProgress, {p});
}

void LoginProcedureBase::loginCallback(int code, const std::string& userData) {
  if (m_Fsm) m_Fsm->FireEvent(this, LoginFSMEvent::LoginCallback, SdkLoginCallBackInfo{code, userData});
}

void LoginProcedureBase::LoginInvalid(int) {
  if (m_Fsm) m_Fsm->FireEvent(this, LoginFSMEvent::LoginInvalid);
}

bool LoginProcedureBase::IsIdle() const {
  return m_Fsm && dynamic_cast<IdelState*>(m_Fsm->CurrentState()) != nullptr;
}

// Starts a check only from the idle state and after the retry time; otherwise it reports the
// reason and returns false. Without a machine the state is null, so idle is false and m_Fsm is not
// used below.
bool LoginProcedureBase::CheckServerConnection() {
  auto* state = m_Fsm ? dynamic_cast<LoginStateBase*>(m_Fsm->CurrentState()) : nullptr;
  CLog::Log(LogTAG::Login, std::string("检查服务器连接时得状态：") + (state ? StateName(state->Name()) : "null"));
  const float now = engine::Time::GameTime();
  const bool idle = dynamic_cast<IdelState*>(state) != nullptr;
  if (now > m_nextCheckTime && idle) {
    SendProgress(User_LoginProgress::E_CheckServerConnection_Begin);
    m_Fsm->FireEvent(this, LoginFSMEvent::GoCheckServerConnection);
    return true;
  }
  // When both conditions fail, the retry time decides the code: CheckConnectionOften is reported
  // and not FSMStateError.
  FailToConnectionServer(now <= m_nextCheckTime ? LoginFailCode::CheckConnectionOften : LoginFailCode::FSMStateError);
  return false;
}

void LoginProcedureBase::Login() {
  SetIsLogining(true);
  // Set before the event, because LoginComplete reads the type to choose what a failure has to
  // undo.
  sdkLoginType_ = SdkLoginType::Login;
  Report::ReportLoginRequest(1);
  if (m_Fsm) m_Fsm->FireEvent(this, LoginFSMEvent::GoLoginSdk);
}

// Switches to another account while remembering the present one. All refusals come before
// SetIsLogining, so a refused switch leaves saving as it was.
void LoginProcedureBase::CutoverLogin() {
  if (!Users() || !Users()->ShowLogin_Override()) {
    CLog::Log(LogTAG::Login, "Login:当前渠道不支持登陆");
    return;
  }
  auto stored = ZanthSDK::Util::ReadLoginUserInfo();
  // After a start without a login useInfo has no SDK user; the stored one fills it, so that the
  // snapshot below is complete.
  if (!useInfo.sdkUserData) useInfo.sdkUserData = stored;
  if (!stored) {
    CLog::Warning("上一个用户未登录到SDK，不能进行切换登陆");
    return;
  }
  const std::string id = GlobalData::LoginUserID();
  if (id.empty()) {
    CLog::Warning("上一个用户UID为空，不能进行切换登陆");
    return;
  }
  // The snapshot is taken before the event, while useInfo still describes the old account.
  // LoginComplete copies it back if the switch fails.
  lastUseInfo_ = useInfo;
  try {
    lastUid_ = std::stoll(id);
  } catch (const std::exception&) {
    // An id that is not a number, or is too large for long long, gives 0 and the switch goes on.
    lastUid_ = 0;
  }
  SetIsLogining(true);
  sdkLoginType_ = SdkLoginType::CutoverLogin;
  Report::ReportLoginRequest(0);
  if (m_Fsm) m_Fsm->FireEvent(this, LoginFSMEvent::GoCutoverLogin);
}

// The caller puts the account's id back first. The path is refreshed before the reload, so that
// the records are read from the restored account's place.
void LoginProcedureBase::RestoreStoredAccount() {
  GamePath::Instance().ReshMineGameDataPath();
  // The sync had loaded the other account's records: read ours again before saving resumes.
  if (syncStarted_) GameDataVersionMgr::ReloadUserManagers();
  syncStarted_ = false;
}

void LoginProcedureBase::LoginFail(LoginFailCode code, const std::string& msg) {
  // The attempt is closed first, so the account is restored and saving is on again before
  // FailToConnectionServer is told.
  LoginComplete(false, msg);
  if (code == LoginFailCode::ServerConnection) {
    // Blocks the next check for 10 seconds of game time: after a failure at 50 a check at 60 is
    // still refused, as the time must be passed and not just reached.
    m_nextCheckTime = engine::Time::GameTime() + 10;
    FailToConnectionServer(LoginFailCode::ServerConnection);
  }
}

// LoginCtrl's override calls this first and then updates the screens. Success lifts the save lock,
// stores the SDK user and saves. A failed plain login resets the account type and reloads records
// only if the sync had begun; a failed switch brings back the whole snapshot.
void LoginProcedureBase::LoginComplete(bool success, const std::string& msg) {
  if (success) {
    SetIsLogining(false);
    syncStarted_ = false;
    IsSucssLogin = true;
    ILoginProcedure::IsLoginInvalid = false;
    if (useInfo.sdkUserData) {
      // The flow reads only the id and the kind: a platform's password is never kept.
      ZanthSDK::LoginUserData stored = *useInfo.sdkUserData;
      stored.password.clear();
      ZanthSDK::Util::SaveLoginUserInfo(stored);
    }
    UserDataPrefs::OnSave();
    LoginSuccess();
    Report::ReportLoginSuccess();
    return;
  }
  if (sdkLoginType_ == SdkLoginType::Login) {
    ILoginProcedure::accountType = ZanthSDK::AccountType::None;
    if (syncStarted_) RestoreStoredAccount();
  } else if (lastUseInfo_) {
    // useInfo comes back first, because the next line takes the old uid from it.
    useInfo = *lastUseInfo_;
    GlobalData::SetLoginUserID(std::to_string(useInfo.Uid));
    RestoreStoredAccount();
    UserDataPrefs::OnSave();
  }
  // Saving resumes only once the records in memory belong to the stored account.
  SetIsLogining(false);
  // A failure without a message is not sent to the analytics.
  if (!msg.empty()) Report::ReportLoginFail(msg);
}

void LoginProcedureBase::ShowBindConfirmTips() {
  CLog::Warning("Login:触发了游客绑定新账号逻辑，登录流程中断，请用户进行是否绑定选择");
}

void LoginProcedureBase::ShowOldUserBindConfirmTips() {
  CLog::Warning("Login:触发了游客绑定已有数据账号逻辑，登录流程中断，请用户进行是否绑定选择");
}

void LoginProcedureBase::GetOtherPlayerData(std::int64_t uid, const std::vector<std::string>& keys) {
  if (auto* http = HttpManager::Instance())
    if (auto* t = http->GetLoginTransmitter()) t->GetOtherPlayerData(uid, keys);
}

// An upload before the first successful login, or during a new attempt, is dropped with a log line
// and not queued, so the caller has to try again.
void LoginProcedureBase::UploadUserExt(const std::string& ext) {
  if (IsSucssLogin && !isLogining_) {
    if (auto* http = HttpManager::Instance()) http->UploadUserExtNet(ext);
    return;
  }
  CLog::Log(LogTAG::Login, "请先登录完");
}

void LoginProcedureBase::OnReceiveGetOtherGameData(const ArgList& args) {
  if (args.size() < 2) {
    CLog::Error("Login:ReceiveGetOtherGameData参数错误");
    return;
  }
  // The pointer form of any_cast needs the exact type and gives null otherwise: a uid sent as int
  // does not match long long. The receiver then gets -1 and no data, while a list that is too
  // short is only logged.
  const auto* uid = std::any_cast<long long>(&args[0]);
  const auto* data = std::any_cast<std::map<std::string, std::string>>(&args[1]);
  if (!uid || !data) {
    CLog::Error("ReceiveGetOtherGameData:bad_any_cast");
    OnReceiveOtherPlayerData(-1, nullptr);
    return;
  }
  OnReceiveOtherPlayerData(*uid, data);
}

void LoginProcedureBase::OnReceiveUserAttachment(const ArgList& args) {
  const auto* list = args.empty() ? nullptr : std::any_cast<std::vector<UserAttachmentInfo>>(&args[0]);
  if (!list) {
    CLog::Error("Login:ReceiveUserAttachment参数错误");
    return;
  }
  OnReceiveUserAttachments(*list);
}

// The first call builds the screen and later calls reuse it, so the resources matter only then. A
// template is used when the collection has a domain group and a name that loads; in the other
// cases made stays null and Create builds its own layout.
void LoginProcedureBase::LogOut(const GameFramework::ResourceCollection* resources) {
  if (!logOutUI_) {
    // Declared outside the inner block because resources points into it until the template name
    // has been read.
    std::optional<GameFramework::ResourceCollection> loaded;
    if (!resources) {
      loaded = GameFramework::ResourceCollection::Load();
      resources = loaded ? &*loaded : nullptr;
    }
    engine::GameObject* made = nullptr;
    if (resources && resources->domainGroup != GameFramework::DomainGroup::None) {
      const std::string& name = LoginOutUI::Portrait() ? resources->LoginoutUIV : resources->LoginoutUIH;
      if (!name.empty())
        if (auto* tpl = engine::Resources::Load<engine::ObjectTemplate>(name)) {
          made = tpl->Instantiate();
          CLog::Log(GameFramework::LogTAG::Login, "注销登录采取域名[" +
                                                     GameFramework::ResourceCollection::GroupName(resources->domainGroup) +
                                                     "]的资源[" + name + "]");
        }
    }
    logOutUI_ = LoginOutUI::Create(made);
  }
  if (!logOutUI_) return;
  // Cancelling leaves the object inactive, so it has to be activated again before Show restarts
  // the countdown.
  logOutUI_->gameObject().SetActive(true);
  logOutUI_->Show([this] { LogOutConfirmed(); });
}

// Tells both the login server and the SDK. The user id is empty when no SDK user is known. The
// screen keeps its overlay until OnReceiveLoginOut brings the answer.
void LoginProcedureBase::LogOutConfirmed() {
  if (auto* http = HttpManager::Instance())
    if (auto* t = http->GetLoginTransmitter())
      t->RequestLoginOut(0, useInfo.sdkUserData ? useInfo.sdkUserData->userId : std::string());
  if (Users()) Users()->DoAccountLoginOffStatic();
}

// State -1 shows the failure panel and keeps the account, 2 removes the account, and other numbers
// change nothing, so the screen goes on waiting.
void LoginProcedureBase::OnReceiveLoginOut(const ArgList& args) {
  const int* state = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
  if (!state) {
    CLog::Error("Login:ReceiveLoginOut参数错误");
    return;
  }
  if (*state == -1) {
    if (logOutUI_) logOutUI_->LoginOutComplete(false);
    return;
  }
  if (*state != 2) return;
  GlobalData::SetLoginUserID("");
  useInfo = LoginUseInfo{};
  // The snapshot goes too, or a later failed switch could bring the removed account back.
  lastUseInfo_.reset();
  lastUid_ = -1;
  ZanthSDK::Util::DeleteLoginInfo();
  UserDataPrefs::OnSave();
  // Comes last, after the emptied account is saved, since the success panel's button quits the
  // game.
  if (logOutUI_) logOutUI_->LoginOutComplete(true);
}

}  // namespace CommonGameModule::Login
