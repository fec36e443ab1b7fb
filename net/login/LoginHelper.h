#pragma once
// The device and channel values of the login request, from the SDK, and the
// settable app version, user channel and lobby.

#include <string>

#include "net/login/LoginTypes.h"

namespace CommonGameModule::Login {

class LoginHelper {
 public:
  static std::string GetOperatingSystem();
  static std::string GetNetType();
  static std::string GetDeviceID();
  static std::string GetDeviceModel();
  static std::string GetPlatform();
  static std::string GetAppChannel();
  static std::string GetCountry();
  static std::string GetPackageName();
  static std::string GetVersionName();
  static OSType GetOSType() { return OSType::Android; }
  static void SetAppVersion(const std::string& v);
  static const std::string& GetAppVersion();
  static void SetUserChannel(const std::string& c);
  static const std::string& GetUserChannerl();
  static void SetSelectLobby(int n);
  static int GetSelectLobby();
};

// The login analytics; every event but the first carries the uid of the last login_server.
class Report {
 public:
  static std::string uid;
  static void ReportLoginRequest(int type);
  static void ReportLoginSdk(int result, const std::string& msg);
  static void ReportLoginStartServer(const std::string& userId);
  static void ReportLoginServer(long long uid, int result, const std::string& msg, bool isNewDevice, bool isNewPlayer);
  static void ReportLoginRegister();
  static void ReportLoginBind();
  static void ReportLoginSynDataFsmSuccess();
  static void ReportLoginSuccess();
  static void ReportLoginFail(const std::string& msg);
  static void ReportLoginEnterFsm(const std::string& name);
  static void ReportLoginLeaveFsm(const std::string& name);
};

}  // namespace CommonGameModule::Login
