/*
 * Supplies the values that describe the device and app to the login server, and sends the login
 * analytics. The SDK-backed getters ask the SDK singletons on each call and give an empty string
 * while those are absent; the settable values live in one static record. ReportLoginServer stores
 * the uid that the later result reports repeat, so it has to run before them.
 */
#include "net/login/LoginHelper.h"

#include "framework/services/TestResets.h"
#include "net/base/LoginReportSend.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/tools/SDKToolManager.h"

namespace CommonGameModule::Login {

using GameFramework::LoginReportSend;
namespace JP = GameFramework::LoginJP;

namespace {
struct Values {
  std::string appVersion = "1.15.0";
  std::string userChannel;
  int selectLobby = 0;
};
Values& V() {
  static Values v;
  // The static's initializer registers the reset once, on first use. The lambda clears Report::uid
  // as well, because that value lives outside Values.
  [[maybe_unused]] static const bool reset =
      GameFramework::TestResets::Add("LoginHelper", [] {
        V() = Values{};
        Report::uid.clear();
      });
  return v;
}
ZanthSDK::AppInfoManager* App() { return ZanthSDK::AppInfoManager::Instance; }
}  // namespace

// The desktop stands in for the phone: a Linux host with no model name.
std::string LoginHelper::GetOperatingSystem() { return "Linux"; }
std::string LoginHelper::GetNetType() {
  return ZanthSDK::SDKToolManager::Instance ? ZanthSDK::SDKToolManager::Instance->GetNetworkTypeStatic() : std::string();
}
std::string LoginHelper::GetDeviceID() { return App() ? App()->GetDeviceId() : std::string(); }
std::string LoginHelper::GetDeviceModel() { return "desktop"; }
std::string LoginHelper::GetPlatform() { return {}; }
std::string LoginHelper::GetAppChannel() { return App() ? App()->GetAppChannel() : std::string(); }
std::string LoginHelper::GetCountry() { return App() ? App()->GetOsCountryCode() : std::string(); }
std::string LoginHelper::GetPackageName() { return App() ? App()->GetPackageName() : std::string(); }
std::string LoginHelper::GetVersionName() { return App() ? App()->GetVersionName() : std::string(); }
// An empty version is ignored and keeps the current one: LoginControl passes "" to Init, which
// leaves "1.15.0" in place.
void LoginHelper::SetAppVersion(const std::string& v) {
  if (!v.empty()) V().appVersion = v;
}
const std::string& LoginHelper::GetAppVersion() { return V().appVersion; }
void LoginHelper::SetUserChannel(const std::string& c) { V().userChannel = c; }
const std::string& LoginHelper::GetUserChannerl() { return V().userChannel; }
void LoginHelper::SetSelectLobby(int n) { V().selectLobby = n; }
int LoginHelper::GetSelectLobby() { return V().selectLobby; }

// Empty until the first ReportLoginServer, then the uid of the latest one.
std::string Report::uid;

// LoginProcedureBase sends 1 for a plain login and 0 for an account switch.
void Report::ReportLoginRequest(int type) {
  LoginReportSend::Send<JP::login_request>([&](auto& r) { r.login_type = type; });
}
void Report::ReportLoginSdk(int result, const std::string& msg) {
  LoginReportSend::Send<JP::login_sdk>([&](auto& r) {
    r.login_result = result;
    r.login_errormsg = msg;
  });
}
void Report::ReportLoginStartServer(const std::string& userId) {
  LoginReportSend::Send<JP::login_startserver>([&](auto& r) { r.login_usreid = userId; });
}
void Report::ReportLoginServer(long long id, int result, const std::string& msg, bool isNewDevice, bool isNewPlayer) {
  // Stored before sending, since this event and the later ones read the uid from here. The
  // parameter is called id so that it does not hide the static.
  uid = std::to_string(id);
  LoginReportSend::Send<JP::login_server>([&](auto& r) {
    r.login_uid = uid;
    r.login_result = result;
    r.login_errormsg = msg;
    r.login_isnewdevice = isNewDevice ? 1 : 0;
    r.login_isnewplayer = isNewPlayer ? 1 : 0;
  });
}
void Report::ReportLoginRegister() {
  LoginReportSend::Send<JP::login_register>([&](auto& r) { r.login_uid = uid; });
}
void Report::ReportLoginBind() {
  LoginReportSend::Send<JP::login_bind>([&](auto& r) { r.login_uid = uid; });
}
void Report::ReportLoginSynDataFsmSuccess() {
  LoginReportSend::Send<JP::login_syndata_fsmsuccess>([&](auto& r) { r.login_uid = uid; });
}
void Report::ReportLoginSuccess() {
  LoginReportSend::Send<JP::login_success>([&](auto& r) { r.login_uid = uid; });
}
// The uid is that of the last server answer, so a failure before the first answer carries an empty
// one, and a later failure can carry the uid of an earlier login.
void Report::ReportLoginFail(const std::string& msg) {
  LoginReportSend::Send<JP::login_fail>([&](auto& r) {
    r.login_uid = uid;
    r.login_errormsg = msg;
  });
}
// The enter and leave events carry the state's name and no uid, so they can be sent before the
// server has named the user.
void Report::ReportLoginEnterFsm(const std::string& name) {
  LoginReportSend::Send<JP::login_enterfsm>([&](auto& r) { r.login_fsmname = name; });
}
void Report::ReportLoginLeaveFsm(const std::string& name) {
  LoginReportSend::Send<JP::login_leavefsm>([&](auto& r) { r.login_fsmname = name; });
}

}  // namespace CommonGameModule::Login
