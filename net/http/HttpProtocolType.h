#pragma once
// The game server's protocol ids and the reply codes about the login token.

#include <string>

namespace GameFramework {

enum class HttpProtocolType : int {
  Heart = 1,
  ServerTime = 2,
  Login = 3,
  UpLoadPlayerData = 4,
  GetAllPlayerData = 5,
  GetPlayerData = 6,
  DeletePlayerData = 7,
  GetOtherPlayerData = 8,
  UploadCommonData = 9,
  GetCommonData = 10,
  DeleteCommonData = 11,
  Version = 12,
  UserIsExists = 13,
  CutoverLogin = 14,
  LoginOut = 15,
  UploadUserExt = 16,
  LoginForcedBind = 17,
  DataUploaded = 18,
  GetUserAttachment = 19,
};

struct HttpErrorCode {
  static constexpr int TOKEN_NO = 1004;
  static constexpr int TOKEN_INVALID = 1006;
  static constexpr int TOKEN_Replaced = 1019;
};

// The enumeration name of an id (the number for an unknown one).
std::string HttpProtocolName(int protocolId);
// The path behind the base URL; empty for ids without one.
const char* HttpProtocolPath(int protocolId);

}  // namespace GameFramework
