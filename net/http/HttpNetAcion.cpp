/*
 * Turns game-server replies into bus messages, data-manager updates or calls to
 * GameDataVersionMgr. Handlers are found by protocol id, either in the shared per-id lists or
 * straight from DefaultHandler. HttpResponse first asks HasReadableData whether a code-0 reply
 * carries what its handler needs; the handler then parses the text again through Read. Apart from
 * ReceiveForcedBind and IgnoreReply, the handlers leave their success path on a non-zero code. A
 * login or cutover token goes into the request header before listeners hear of the reply.
 */
#include "net/http/HttpNetAcion.h"

#include "framework/CLog.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/services/TestResets.h"
#include "game/foundation/data/DataManagerPool.h"
#include "net/gamedata/GameDataVersionMgr.h"
#include "net/http/HttpProtocolType.h"
#include "net/http/HttpRecords.h"
#include "net/web/WebRequestManager.h"

namespace GameFramework {

namespace {
using P = HttpProtocolType;

// The lists live in a function-local static, so they exist from the first call on. The second
// static registers the reset once, on that same first call.
std::map<int, std::vector<HttpNetAcion::Handler>>& Lists() {
  static std::map<int, std::vector<HttpNetAcion::Handler>> lists;
  [[maybe_unused]] static const bool reset = TestResets::Add("HttpNetAcion", [] { HttpNetAcion::Clear(); });
  return lists;
}

// The reply's code and its data (an empty object when absent: the response
// handling has already refused a code-0 reply without the data it needs).
struct Reply {
  // The default of -1 makes a text that cannot be parsed look like an error, because the handlers
  // test for a code other than 0.
  int code = -1;
  nlohmann::json data = nlohmann::json::object();
};
// A parsed object without a "code" member gives code 0, not -1, since Envelope reads a missing
// number as 0. Only a text that is no JSON object keeps the -1.
Reply Read(const std::string& text) {
  Reply r;
  auto j = HttpJson::ParseObject(text);
  if (!j) return r;
  r.code = HttpJson::Envelope(*j).code;
  if (auto d = HttpJson::Data(*j)) r.data = *d;
  return r;
}

// A login whose fields have the wrong types is no answer: a uid that is not a
// positive number would log the player into an empty account.
bool LoginFieldsReadable(const nlohmann::json& d) {
  // Int64 turns an unsigned value above the signed 64-bit range into 0, so the test for a positive
  // number refuses that as well as 0, negatives and a uid sent as text.
  auto uid = d.find("uid");
  if (uid == d.end() || !uid->is_number_integer() || HttpJson::Int64(d, "uid") <= 0) return false;
  // An optional field passes when it is absent or null, because LoginInfo then reads its default.
  // It fails only when it is present with another type: a null "token" passes, a "token" of 5 does
  // not.
  auto fits = [&d](const char* key, auto&& test) {
    auto it = d.find(key);
    return it == d.end() || it->is_null() || test(*it);
  };
  for (const char* key : {"shortId", "userId", "attachment", "token", "userExt", "openId", "lobbyHost", "param"})
    if (!fits(key, [](const nlohmann::json& v) { return v.is_string(); })) return false;
  for (const char* key : {"isNewPlayer", "isDataUploaded", "isNewDevice"})
    if (!fits(key, [](const nlohmann::json& v) { return v.is_boolean(); })) return false;
  return fits("lobby", [](const nlohmann::json& v) { return v.is_number_integer(); }) &&
         fits("haroute", [](const nlohmann::json& v) { return v.is_array(); });
}

// Sets the header on the shared web manager, and does nothing while there is no manager instance.
// An empty token is set like any other.
void InstallToken(const std::string& token) {
  if (auto* web = WebRequestManager::Instance()) web->SetRequestHeader("token", token);
}
}  // namespace

// Duplicates are kept: a handler added twice for an id stands in its list twice.
void HttpNetAcion::SetResponseActcion(int protocolId, const Handler& handler) { Lists()[protocolId].push_back(handler); }

void HttpNetAcion::RemoveResponseActcion(int protocolId, const Handler& handler) {
  auto it = Lists().find(protocolId);
  if (it == Lists().end()) {
    CLog::NetLog("NetHtpp:移除失败，集合为空");
    return;
  }
  auto& list = it->second;
  // Runs from the back so that erasing an entry moves only entries already visited. Every equal
  // entry goes, not just the first, and the emptied list stays in the map.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    const bool same = list[static_cast<std::size_t>(i)] == handler;
    CLog::NetLog(std::string("action == handList[i]:") + (same ? "True" : "False"));
    if (same) list.erase(list.begin() + i);
  }
}

// The pointer leads into the shared map. Adding lists for other ids leaves it valid, but Clear
// ends its life, and adding or removing a handler of the same id can invalidate iterators into the
// vector.
const std::vector<HttpNetAcion::Handler>* HttpNetAcion::Handlers(int protocolId) {
  auto it = Lists().find(protocolId);
  return it == Lists().end() ? nullptr : &it->second;
}

void HttpNetAcion::Clear() { Lists().clear(); }

void HttpNetAcion::RegisterDefaults() {
  // Each call appends, so a second call without Clear in between leaves two default handlers per
  // id. Ids without a handler of their own receive IgnoreReply and so still have a list.
  for (int id = 1; id <= 17; ++id) SetResponseActcion(id, DefaultHandler(id));
}

HttpNetAcion::Handler HttpNetAcion::DefaultHandler(int protocolId) {
  switch (static_cast<P>(protocolId)) {
    case P::ServerTime: return &ServerTimeNetAction;
    case P::Login: return &LoginNetAction;
    case P::UpLoadPlayerData: return &UpLoadPlayerDataNetAction;
    case P::GetPlayerData: return &GetPlayerDataNetAction;
    case P::GetOtherPlayerData: return &GetOtherPlayerDataNetAction;
    case P::Version: return &ReceiveGameDataVersion;
    case P::CutoverLogin: return &ReceiveCutoverLoginData;
    case P::LoginOut: return &LoginOutNetAction;
    case P::LoginForcedBind: return &ReceiveForcedBind;
    case P::DataUploaded: return &DataUploadedNetAction;
    case P::GetUserAttachment: return &ReceiveUserAttachment;
    default: return &IgnoreReply;
  }
}

// Must stay in step with the handlers. If a handler reads data but its id is not listed here, a
// code-0 reply without data reaches it and its fields silently read as 0 or empty. LoginForcedBind
// and DataUploaded are left out because their handlers never look into the data.
bool HttpNetAcion::ReadsData(int protocolId) {
  switch (static_cast<P>(protocolId)) {
    case P::ServerTime:
    case P::Login:
    case P::UpLoadPlayerData:
    case P::GetPlayerData:
    case P::GetOtherPlayerData:
    case P::Version:
    case P::CutoverLogin:
    case P::LoginOut:
    case P::GetUserAttachment: return true;
    default: return false;
  }
}

bool HttpNetAcion::HasReadableData(int protocolId, const std::string& replyText) {
  if (!ReadsData(protocolId)) return true;
  auto j = HttpJson::ParseObject(replyText);
  // True here means only that there is nothing to refuse: a reply with an error code needs no data
  // and must still reach its handler, and HttpResponse rejects a non-object text before it asks.
  if (!j || HttpJson::Envelope(*j).code != 0) return true;
  auto data = HttpJson::Data(*j);
  if (!data) return false;
  // A clock without the server's time would jump back to 1970.
  if (protocolId == static_cast<int>(P::ServerTime)) {
    auto it = data->find("nowTime");
    return it != data->end() && it->is_number_integer();
  }
  // Both replies deliver a token that ends up in the request header, so both go through the same
  // field test.
  if (protocolId == static_cast<int>(P::Login) || protocolId == static_cast<int>(P::CutoverLogin))
    return LoginFieldsReadable(*data);
  return true;
}

void HttpNetAcion::ServerTimeNetAction(const std::string& text) {
  Reply r = Read(text);
  if (r.code != 0) {
    CLog::Error("ServerTimeNetAction错误", r.code);
    return;
  }
  const long long nowTime = HttpJson::Int64(r.data, "nowTime");
  MsgDispatcher::SendMessage(GlobalEventType::ReceiveServerTime, {nowTime});
  // The managers get the time directly, after the message has been sent.
  for (DataManagerBase* m : DataManagerPool::Instance().Managers()) m->SynServerTime(nowTime);
}

void HttpNetAcion::LoginNetAction(const std::string& text) {
  Reply r = Read(text);
  if (r.code != 0) {
    CLog::Error("LoginNetAction错误", r.code);
    return;
  }
  ResponseLoginInfoData info = HttpJson::LoginInfo(r.data);
  // The token is installed before the message goes out, so a request that a listener starts in
  // answer already carries it.
  InstallToken(info.token);
  MsgDispatcher::SendMessage(GlobalEventType::ReceiveLogin, {info});
}

void HttpNetAcion::UpLoadPlayerDataNetAction(const std::string& text) {
  Reply r = Read(text);
  if (r.code != 0) {
    CLog::Warning("UpLoadPlayerDataNetAction错误", r.code);
    return;
  }
  GameDataVersionMgr::Instance().OnDataUploaded(HttpJson::IntMap(r.data, "version"));
}

// Joins two maps of the reply by record key. With data {"a":"x","b":"y"} and version {"a":7},
// record a gets version 7 and b keeps -1 with a log line. A version whose key has no data is
// dropped.
void HttpNetAcion::GetPlayerDataNetAction(const std::string& text) {
  Reply r = Read(text);
  if (r.code != 0) {
    CLog::Error("GetPlayerDataNetAction错误", r.code);
    return;
  }
  const auto versions = HttpJson::IntMap(r.data, "version");
  std::vector<GameDataRecord> records;
  for (const auto& [key, json] : HttpJson::TextMap(r.data, "data")) {
    GameDataRecord rec{key, json, -1};
    if (auto it = versions.find(key); it != versions.end())
      rec.versionNumber = it->second;
    else
      CLog::Log("GameData:[" + key + "]数据的服务器版本未找到");
    records.push_back(std::move(rec));
  }
  GameDataVersionMgr::Instance().OnReceivePlayerData(records);
}

void HttpNetAcion::GetOtherPlayerDataNetAction(const std::string& text) {
  Reply r = Read(text);
  if (r.code != 0) {
    CLog::Error("GetOtherPlayerDataNetAction错误", r.code);
    return;
  }
  MsgDispatcher::SendMessage(GlobalEventType::ReceiveGetOtherGameData,
                             {static_cast<long long>(HttpJson::Int64(r.data, "uid")), HttpJson::TextMap(r.data, "data")});
}

void HttpNetAcion::ReceiveGameDataVersion(const std::string& text) {
  Reply r = Read(text);
  if (r.code != 0) {
    CLog::Error("ReceiveGameDataVersion错误", r.code);
    return;
  }
  GameDataVersionMgr::Instance().OnReceiveServerVersions(HttpJson::IntMap(r.data, "version"));
}

void HttpNetAcion::ReceiveCutoverLoginData(const std::string& text) {
  Reply r = Read(text);
  if (r.code != 0) {
    CLog::Warning("ReceiveCutoverLoginData错误", r.code);
    return;
  }
  InstallToken(HttpJson::Text(r.data, "token"));
  // Listeners receive the whole reply text, not a parsed record, and have to parse it themselves.
  MsgDispatcher::SendMessage(GlobalEventType::ServerBindOver, {text});
}

// Sends the text for any code and leaves the token header as it is, so a listener has to read the
// code from the text to tell success from refusal.
void HttpNetAcion::ReceiveForcedBind(const std::string& text) {
  MsgDispatcher::SendMessage(GlobalEventType::ServerBindOver, {text});
}

void HttpNetAcion::LoginOutNetAction(const std::string& text) {
  Reply r = Read(text);
  if (r.code != 0) {
    CLog::Error("LoginOutNetActionc错误", r.code);
    // A refused request is announced too, as -1, so whoever waits for the outcome gets a message
    // either way. On success a missing "state" reads as 0.
    MsgDispatcher::SendMessage(GlobalEventType::ReceiveLoginOut, {-1});
    return;
  }
  MsgDispatcher::SendMessage(GlobalEventType::ReceiveLoginOut,
                             {static_cast<int>(HttpJson::Int64(r.data, "state"))});
}

void HttpNetAcion::DataUploadedNetAction(const std::string& text) {
  Reply r = Read(text);
  if (r.code != 0) {
    CLog::Error("DataUploadedNetAction错误", r.code);
    return;
  }
  MsgDispatcher::SendMessage(GlobalEventType::ReceiveDataUploaded);
}

void HttpNetAcion::ReceiveUserAttachment(const std::string& text) {
  Reply r = Read(text);
  if (r.code != 0) {
    CLog::Error("ReceiveUserAttachment错误", r.code);
    return;
  }
  MsgDispatcher::SendMessage(GlobalEventType::ReceiveUserAttachment, {HttpJson::Attachments(r.data)});
}

// Stands in for ids that need no reaction, so DefaultHandler can return a callable handler for any
// number.
void HttpNetAcion::IgnoreReply(const std::string&) {}

}  // namespace GameFramework
