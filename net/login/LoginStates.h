#pragma once
// The eight states of the login flow. Each adds its handlers on entry and
// takes them away when it leaves; a state that names a time-out fails when
// its timer (game seconds) reaches it.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/Fsm.h"
#include "framework/FsmState.h"
#include "framework/MsgDispatcher.h"
#include "net/login/LoginProcedureBase.h"

namespace CommonGameModule::Login {

class LoginStateBase : public GameFramework::FsmState<LoginProcedureBase> {
 public:
  using Fsm = GameFramework::IFsm<LoginProcedureBase>;
  // The next entry into the LoginSuccess state completes a successful login.
  static inline bool LoginSuccess = false;

  void OnInit(Fsm* fsm) override { m_ProcedureOwner = fsm; }
  void OnEnter(Fsm* fsm) override;
  void OnLeave(Fsm* fsm, bool isShutdown) override;
  virtual const char* Name() const = 0;

  int LoginTimeOut = 10;
  float timer = 0;

 protected:
  LoginProcedureBase& Owner() const { return *m_ProcedureOwner->Owner(); }
  void FailLogin(LoginFailCode code, const std::string& msg);
  // Handlers added for this visit of the state; all go when it leaves.
  void Listen(const char* message, std::function<void(const GameFramework::ArgList&)> fn);
  void On(int eventId, std::function<void(const std::any& userData)> fn);
  void StopListening();
  Fsm* m_ProcedureOwner = nullptr;

 private:
  std::vector<std::pair<const char*, GameFramework::MsgDispatcher::EventHandler>> listening_;
  std::vector<std::pair<int, GameFramework::FsmEventHandler<LoginProcedureBase>>> events_;
};

class IdelState final : public LoginStateBase {
 public:
  const char* Name() const override { return "IdelState"; }
  void OnEnter(Fsm* fsm) override;
};

class CheckServerConnection final : public LoginStateBase {
 public:
  const char* Name() const override { return "CheckServerConnection"; }
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float elapse, float realElapse) override;

 private:
  void Failed(const std::string& msg);
};

class ServerConnectionOver final : public LoginStateBase {
 public:
  const char* Name() const override { return "ServerConnectionOver"; }
  void OnEnter(Fsm* fsm) override;
};

class LoginSDK final : public LoginStateBase {
 public:
  const char* Name() const override { return "LoginSDK"; }
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float elapse, float realElapse) override;
  void ResetPauseGameStatus();
  bool IsPausedForLogin() const { return paused_; }

 private:
  void StartPauseGameStatus();
  void OnLoginCallback(const SdkLoginCallBackInfo& info);
  void TakeTourist();
  void TakeUser(ZanthSDK::LoginUserData user);
  SdkLoginType kind_ = SdkLoginType::Login;
  bool paused_ = false;
  float pauseLeft_ = 0;
};

class LoginServer final : public LoginStateBase {
 public:
  // How long a bind question may wait for its answer (no answer: do not bind).
  static constexpr float kBindAnswerSeconds = 60;
  const char* Name() const override { return "LoginServer"; }
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float elapse, float realElapse) override;

 private:
  void OnReceiveLogin(const GameFramework::ArgList& args);
  void ContinueLogin();
  void OnBindResult(bool bind);
  void ServerLoginFail(const std::string& msg);
  bool askingBind_ = false;
  float bindWait_ = 0;
};

class LoginSynData final : public LoginStateBase {
 public:
  static constexpr float kSyncSeconds = 30;
  const char* Name() const override { return "LoginSynData"; }
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float elapse, float realElapse) override;

 private:
  void Finish();
  std::string storedUserId_;
};

class CutoverLoginSynData final : public LoginStateBase {
 public:
  const char* Name() const override { return "CutoverLoginSynData"; }
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float elapse, float realElapse) override;

 private:
  void OnBindOver(const GameFramework::ArgList& args);
};

class LoginSuccess final : public LoginStateBase {
 public:
  const char* Name() const override { return "LoginSuccess"; }
  void OnEnter(Fsm* fsm) override;
};

}  // namespace CommonGameModule::Login
