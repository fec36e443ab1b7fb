#pragma once
// The login flow: checks that the server answers, takes an SDK user (stored,
// from the platform's login, or a device-bound tourist), logs it in to the
// game server, synchronises the saved records and reports the login
// complete; the same road switches accounts. A game derives from it and
// decides what follows a confirmed connection and a completed login.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/IFsm.h"
#include "framework/MsgDispatcher.h"
#include "framework/settings/ResourceCollection.h"
#include "net/http/HttpRecords.h"
#include "net/login/LoginTypes.h"
#include "sdk/services/user/ILoginProcedure.h"

namespace CommonGameModule::Login {

class LoginOutUI;

class LoginProcedureBase : public ZanthSDK::ILoginProcedure {
 public:
  using Fsm = GameFramework::IFsm<LoginProcedureBase>;

  LoginProcedureBase();
  ~LoginProcedureBase() override;
  LoginProcedureBase(const LoginProcedureBase&) = delete;
  LoginProcedureBase& operator=(const LoginProcedureBase&) = delete;

  // ILoginProcedure.
  void Init(const std::string& url, const std::string& appVersion) override;
  void loginCallback(int code, const std::string& userData) override;
  void LoginInvalid(int code) override;

  void Dispose();
  bool CheckServerConnection();
  void Login();
  void CutoverLogin();
  // Opens the account log-off screen (made on the first call, then reused).
  // Opens the log-off screen, made the first time from the build's template for
  // its domain group when the collection (the build's own when none is given) names one.
  void LogOut(const GameFramework::ResourceCollection* resources = nullptr);
  void GetOtherPlayerData(std::int64_t uid, const std::vector<std::string>& keys);
  void UploadUserExt(const std::string& ext);

  virtual bool NeedSynData() const { return true; }
  virtual bool AllowOldPlayerBindTourist() const { return false; }
  virtual void LoginFail(LoginFailCode code, const std::string& msg);
  virtual void LoginComplete(bool success, const std::string& msg);
  virtual void SuccessToConnectionServer() = 0;
  virtual void FailToConnectionServer(LoginFailCode) {}
  virtual void ShowBindConfirmTips();
  virtual void ShowOldUserBindConfirmTips();
  virtual void OnReceiveOtherPlayerData(std::int64_t, const std::map<std::string, std::string>*) {}
  // The account's attachments as the server listed them.
  virtual void OnReceiveUserAttachments(const std::vector<GameFramework::UserAttachmentInfo>&) {}
  virtual void LoginSuccess() = 0;

  bool IsLogining() const { return isLogining_; }
  // Back at the start: no login runs and none has completed since.
  bool IsIdle() const;
  void SetIsLogining(bool on);

  Fsm* m_Fsm = nullptr;
  bool IsDefaultTouristLogin = false;
  float m_nextCheckTime = 0;
  LoginUseInfo useInfo;
  bool IsSucssLogin = false;
  LoginExt m_loginExt;

  SdkLoginType GetSdkLoginType() const { return sdkLoginType_; }
  const std::optional<LoginUseInfo>& LastUseInfo() const { return lastUseInfo_; }
  std::int64_t LastUid() const { return lastUid_; }
  const std::optional<ZanthSDK::LoginUserData>& SdkUser() const { return useInfo.sdkUserData; }
  std::int64_t Uid() const { return useInfo.Uid; }
  bool IsNewDevice() const { return useInfo.IsNewDevice; }
  const LoginExt& loginServerExt() const { return m_loginExt; }
  LoginOutUI* LogOutScreen() const { return logOutUI_; }

  // The states' access to the flow.
  void SendProgress(User_LoginProgress p);
  void MarkSyncStarted() { syncStarted_ = true; }
  // Points the saves back at the account whose id is stored now; the
  // managers read their records again when a sync had switched them.
  void RestoreStoredAccount();
  static std::string StateName(const char* cls);

 private:
  void OnReceiveLoginOut(const GameFramework::ArgList& args);
  void OnReceiveGetOtherGameData(const GameFramework::ArgList& args);
  void OnReceiveUserAttachment(const GameFramework::ArgList& args);
  void LogOutConfirmed();

  SdkLoginType sdkLoginType_ = SdkLoginType::Login;
  std::optional<LoginUseInfo> lastUseInfo_;
  std::int64_t lastUid_ = 0;
  bool isLogining_ = false;
  bool syncStarted_ = false;
  std::string fsmName_;
  GameFramework::MsgDispatcher::EventHandler onLoginOut_, onOtherData_, onAttachment_;
  LoginOutUI* logOutUI_ = nullptr;

  friend class LoginStateBase;
};

}  // namespace CommonGameModule::Login
