#pragma once
// Small shared helpers of the SDK: parsing of the Java callbacks' payloads,
// of the platform's key=value login user text, and the stored login user file
// "LoginUserInfo.txt" (XXTEA-enciphered JSON in the user-data folder).

#include <optional>
#include <string>
#include <vector>

#include "sdk/core/util/CallbackData.h"
#include "sdk/core/util/LoginUserData.h"

namespace ZanthSDK {

class Util {
 public:
  static constexpr const char* SaveFileName = "LoginUserInfo.txt";
  static constexpr const char* kDefaultLoginFileKey = "KoLiTaFu";

  // The payload as a map; nullopt when it is not a JSON object.
  static std::optional<CallbackData> DataParse(const std::string& data);
  // The same, a payload that is no object read as one without members.
  static CallbackData DataParseOrEmpty(const std::string& data);
  // A JSON array as one map per element (non-objects as empty maps); nullopt
  // when the text is not an array.
  static std::optional<std::vector<CallbackData>> DataParses(const std::string& data);

  static std::optional<LoginUserData> ResolveUserInfo(const std::string& userStr);

  static std::optional<LoginUserData> ReadLoginUserInfo();
  static void SaveLoginUserInfo(const LoginUserData& loginUserData);
  static void DeleteLoginInfo();
  static void DeleteSDKCashInfo();
  static std::string LoginFilePath();

  // The cipher key of the login file (a setting; files are read only with
  // the key that wrote them).
  static void SetLoginFileKey(std::string key);
  static const std::string& LoginFileKey();
};

}  // namespace ZanthSDK
