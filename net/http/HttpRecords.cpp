/*
 * Writes request records as JSON and reads reply members without throwing on missing or mistyped
 * ones. The ToJson methods build ordered objects, while the HttpJson readers check a member's type
 * before they fetch it and otherwise return 0, false or something empty. LoginInfo, BindInfo and
 * Attachments are built on those small readers. Since a default looks the same as a real 0 or
 * empty text, callers that must know the difference have to test the JSON first, as HttpNetAcion
 * does for logins.
 */
#include "net/http/HttpRecords.h"

#include <limits>

#include "engine/core/JsonDepth.h"

namespace GameFramework {

namespace {
nlohmann::ordered_json TextOrNull(const std::string& s) {
  return s.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(s);
}
}  // namespace

nlohmann::ordered_json RequestLogin::ToJson() const {
  // The ordered type keeps insertion order, so the sequence of these assignments is the member
  // order in the request.
  nlohmann::ordered_json j;
  j["userId"] = TextOrNull(userId);
  j["userCategory"] = TextOrNull(userCategory);
  j["userExt"] = TextOrNull(userExt);
  j["phone"] = TextOrNull(phone);
  j["channel"] = TextOrNull(channel);
  j["env"] = TextOrNull(env);
  j["packVersion"] = TextOrNull(packVersion);
  j["deviceID"] = TextOrNull(deviceID);
  j["packId"] = TextOrNull(packId);
  j["os"] = TextOrNull(os);
  return j;
}

nlohmann::ordered_json RequestList::ToJson() const {
  nlohmann::ordered_json j;
  j["keys"] = keys;
  return j;
}

nlohmann::ordered_json RequestOtherList::ToJson() const {
  nlohmann::ordered_json j;
  j["uid"] = uid;
  j["keys"] = keys;
  return j;
}

nlohmann::ordered_json RequestSendGameData::ToJson() const {
  nlohmann::ordered_json j;
  // Created before the loop so that an empty map is sent as {"Datas":{}} and not as an object
  // without the member.
  j["Datas"] = nlohmann::ordered_json::object();
  // Each value is a string that itself holds a record's text, so it is sent as a JSON string, not
  // as a nested object.
  for (const auto& [k, v] : Datas) j["Datas"][k] = v;
  return j;
}

nlohmann::ordered_json CutoverLoginData::ToJson() const {
  nlohmann::ordered_json j;
  j["userId"] = TextOrNull(userId);
  j["guestUserId"] = TextOrNull(guestUserId);
  j["guestUid"] = guestUid;
  j["keepGuestUserId"] = keepGuestUserId;
  j["attachment"] = TextOrNull(attachment);
  return j;
}

nlohmann::ordered_json LoginOutData::ToJson() const {
  nlohmann::ordered_json j;
  j["mode"] = mode;
  j["userId"] = TextOrNull(userId);
  return j;
}

nlohmann::ordered_json UploadUserExtData::ToJson() const {
  nlohmann::ordered_json j;
  j["userExt"] = TextOrNull(userExt);
  return j;
}

namespace HttpJson {

std::optional<nlohmann::json> ParseObject(const std::string& text) {
  nlohmann::json j = engine::JsonDepth::Parse(text, "Http: server reply");
  // Text that cannot be parsed arrives as a discarded value, and valid JSON such as [1] or 5 is
  // refused as well, so callers can look up members without a further check.
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

std::string Text(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  // The type test comes first because get would throw on a number or null.
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::int64_t Int64(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return 0;
  // An unsigned value beyond the signed range would wrap to a negative number: 9223372036854775808
  // gives 0 here. A value with a fraction part, even 5.0, is not an integer to the library and
  // gives 0 one line earlier.
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return 0;
  return it->get<std::int64_t>();
}

bool Bool(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

namespace {
// Out-of-range values become 0 and are not cut down to their low bits, which would turn 4294967297
// into 1.
int ToInt(std::int64_t v) {
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(v);
}
}  // namespace

// A reply without a "code" reads as code 0, that is as success, so the check for its data has to
// catch an empty object.
IResponseData Envelope(const nlohmann::json& reply) { return {ToInt(Int64(reply, "code")), Text(reply, "msg")}; }

std::optional<nlohmann::json> Data(const nlohmann::json& reply) {
  auto it = reply.find("data");
  if (it == reply.end() || !it->is_object()) return std::nullopt;
  // Returns a copy, so the result stays valid after the parsed reply is gone.
  return *it;
}

// Entries of another type are left out, not set to 0: {"a":3,"b":"4"} gives only a. A caller can
// thus tell a missing version from version 0.
std::map<std::string, int> IntMap(const nlohmann::json& j, const char* key) {
  std::map<std::string, int> out;
  auto it = j.find(key);
  if (it == j.end() || !it->is_object()) return out;
  for (auto e = it->begin(); e != it->end(); ++e)
    if (e->is_number_integer()) out[e.key()] = ToInt(e->get<std::int64_t>());
  return out;
}

std::map<std::string, std::string> TextMap(const nlohmann::json& j, const char* key) {
  std::map<std::string, std::string> out;
  auto it = j.find(key);
  if (it == j.end() || !it->is_object()) return out;
  for (auto e = it->begin(); e != it->end(); ++e)
    if (e->is_string()) out[e.key()] = e->get<std::string>();
  return out;
}

ResponseLoginInfoData LoginInfo(const nlohmann::json& d) {
  ResponseLoginInfoData r;
  r.uid = Int64(d, "uid");
  r.shortId = Text(d, "shortId");
  r.isNewPlayer = Bool(d, "isNewPlayer");
  r.isDataUploaded = Bool(d, "isDataUploaded");
  r.isNewDevice = Bool(d, "isNewDevice");
  r.userId = Text(d, "userId");
  r.attachment = Text(d, "attachment");
  r.token = Text(d, "token");
  r.userExt = Text(d, "userExt");
  r.openId = Text(d, "openId");
  r.lobby = ToInt(Int64(d, "lobby"));
  if (auto it = d.find("haroute"); it != d.end() && it->is_array())
    for (const auto& v : *it)
      if (v.is_number_integer()) r.haroute.push_back(ToInt(v.get<std::int64_t>()));
  r.lobbyHost = Text(d, "lobbyHost");
  r.param = Text(d, "param");
  return r;
}

ResponseBindInfoData BindInfo(const nlohmann::json& d) {
  // The values are matched by position, so they must follow the member order of
  // ResponseBindInfoData. Swapping two of the texts would still compile.
  return {Int64(d, "uid"), Text(d, "userId"), Text(d, "token"), Text(d, "param"), Text(d, "lobbyHost")};
}

std::vector<UserAttachmentInfo> Attachments(const nlohmann::json& d) {
  std::vector<UserAttachmentInfo> out;
  auto it = d.find("list");
  if (it == d.end() || !it->is_array()) return out;
  for (const auto& e : *it)
    if (e.is_object()) out.push_back({Text(e, "attachment"), Text(e, "userId")});
  return out;
}

}  // namespace HttpJson

}  // namespace GameFramework
