/*
 * Plain enums, constants and value structs for the login code; the only behaviour declared is the
 * lookup of a failure code's name and LoginExt's conversion to JSON.
 */
#pragma once
// The login flow's vocabulary: kinds, failure codes, progress steps, the
// state machine's event ids, and the records of one login attempt.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/util/LoginUserData.h"

namespace CommonGameModule::Login {

enum class SdkLoginType { CutoverLogin = 0, Login = 1 };

// A new enumerator also needs its own case in LoginFailCodeName, or it is named "unknown".
enum class LoginFailCode {
  unknown = 0,
  ServerConnection = 1,
  LoginSDK = 2,
  LoginServer = 3,
  SynData = 4,
  SDKCutoverLogin = 5,
  ServerCutoverLogin = 6,
  CheckConnectionOften = 7,
  FSMStateError = 8,
};
// The result is a string literal: valid for the whole program and not to be freed.
const char* LoginFailCodeName(LoginFailCode code);

// The first three phases each take three values in the order Begin, Failed, Success, so 4 is phase
// 4 / 3 = 1 (the SDK) with 4 % 3 = 1 (failed). The lobby steps from 9 on do not follow this: 12 is
// a failure too, yet 12 % 3 = 0.
enum class User_LoginProgress {
  E_CheckServerConnection_Begin = 0,
  E_CheckServerConnection_Failed = 1,
  E_CheckServerConnection_Success = 2,
  E_LoginSDK_Begin = 3,
  E_LoginSDK_Failed = 4,
  E_LoginSDK_Success = 5,
  E_LoginServer_Begin = 6,
  E_LoginServer_Failed = 7,
  E_LoginServer_Success = 8,
  E_Lobby_Connect = 9,
  E_Lobby_ConnectFailed = 10,
  E_Lobby_BeginLogin = 11,
  E_Lobby_LoginFailed = 12,
  E_Lobby_LoginSuccess = 13,
};

enum class OSType { Android = 0, IOS = 1, Editor = 2, Other = 3 };

// Plain ints, not an enum class, so they convert to an int event id without a cast.
struct LoginFSMEvent {
  static constexpr int GoCheckServerConnection = 1;
  static constexpr int GoLoginSdk = 2;
  static constexpr int GoCutoverLogin = 3;
  static constexpr int LoginCallback = 4;
  static constexpr int LoginOut = 5;
  static constexpr int LoginBindResult = 6;
  static constexpr int LoginInvalid = 7;
};

struct LoginEvent {
  static constexpr const char* LoginProgress = "LoginProgress";
  static constexpr const char* CutOverLogin = "CutOverLogin";
};

// Everything known about the current account.
struct LoginUseInfo {
  std::int64_t Uid = 0;
  std::string shortId;
  bool IsNewPlayer = false;
  bool IsNewDevice = false;
  std::string UserId, Attachment, Token, userExt, OpenId;
  std::vector<int> haroute;
  int Lobby = 0;
  std::string LobbyHost, Param;
  // nullopt until it is set, which differs from a record with empty fields.
  std::optional<ZanthSDK::LoginUserData> sdkUserData;
};

struct SdkLoginCallBackInfo {
  int Code = 0;
  std::string UserData;
};

// The device and channel text sent as the login request's env.
struct LoginExt {
  std::string os, network, device, appver, deviceModel, nickName, platform, channel, country, userChannel;
  int selectLobby = 0;
  std::string ToJson() const;
};

}  // namespace CommonGameModule::Login
