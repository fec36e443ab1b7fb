#pragma once
// The request records the game sends (JSON members named and ordered as
// declared, an empty text written as null) and the reply records it reads
// (a member the reply lacks, or one of the wrong kind, reads as its default).

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace GameFramework {

class IRequesData {
 public:
  virtual ~IRequesData() = default;
  virtual nlohmann::ordered_json ToJson() const = 0;
};

struct RequestLogin final : IRequesData {
  std::string userId, userCategory, userExt, phone, channel, env, packVersion, deviceID, packId, os;
  nlohmann::ordered_json ToJson() const override;
};

struct RequestList final : IRequesData {
  std::vector<std::string> keys;
  nlohmann::ordered_json ToJson() const override;
};

struct RequestOtherList final : IRequesData {
  std::int64_t uid = 0;
  std::vector<std::string> keys;
  nlohmann::ordered_json ToJson() const override;
};

struct RequestSendGameData final : IRequesData {
  std::map<std::string, std::string> Datas;
  nlohmann::ordered_json ToJson() const override;
};

struct CutoverLoginData : IRequesData {
  std::string userId, guestUserId;
  std::int64_t guestUid = 0;
  bool keepGuestUserId = false;
  std::string attachment;
  nlohmann::ordered_json ToJson() const override;
};

struct LoginOutData final : IRequesData {
  int mode = 0;
  std::string userId;
  nlohmann::ordered_json ToJson() const override;
};

struct UploadUserExtData final : IRequesData {
  std::string userExt;
  nlohmann::ordered_json ToJson() const override;
};

// Every reply: code 0 is success.
struct IResponseData {
  int code = 0;
  std::string msg;
};

struct ResponseLoginInfoData {
  std::int64_t uid = 0;
  std::string shortId;
  bool isNewPlayer = false, isDataUploaded = false, isNewDevice = false;
  std::string userId, attachment, token, userExt, openId;
  int lobby = 0;
  std::vector<int> haroute;
  std::string lobbyHost, param;
};

struct ResponseBindInfoData {
  std::int64_t uid = 0;
  std::string userId, token, param, lobbyHost;
};

struct UserAttachmentInfo {
  std::string attachment, userId;
};

// The lenient readers of a reply's members.
namespace HttpJson {
// The reply as a JSON object; nullopt for anything else.
std::optional<nlohmann::json> ParseObject(const std::string& text);
IResponseData Envelope(const nlohmann::json& reply);
// The reply's "data" object; nullopt when it has none.
std::optional<nlohmann::json> Data(const nlohmann::json& reply);
std::string Text(const nlohmann::json& j, const char* key);
std::int64_t Int64(const nlohmann::json& j, const char* key);
bool Bool(const nlohmann::json& j, const char* key);
std::map<std::string, int> IntMap(const nlohmann::json& j, const char* key);
std::map<std::string, std::string> TextMap(const nlohmann::json& j, const char* key);
ResponseLoginInfoData LoginInfo(const nlohmann::json& data);
ResponseBindInfoData BindInfo(const nlohmann::json& data);
std::vector<UserAttachmentInfo> Attachments(const nlohmann::json& data);
}  // namespace HttpJson

}  // namespace GameFramework
