/*
 * Connects the game to its server by two routes. Send looks up a URL, checks the request's type
 * and later gives the reply to every handler listed for the protocol. The other requests go to the
 * login transmitter, which exists only after Init; before that they do nothing. Update must run
 * each frame for transmitters that batch their work.
 */
#include "net/http/HttpManager.h"

#include "framework/CLog.h"
#include "engine/core/Object.h"
#include "net/base/PersistentComponent.h"
#include "net/http/HttpNetAcion.h"
#include "net/http/HttpProtocolType.h"
#include "net/http/HttpResponse.h"
#include "net/http/HttpUrl.h"
#include "net/web/WebRequestManager.h"

namespace GameFramework {

HttpManager* HttpManager::Instance() { return PersistentComponent<HttpManager>::Instance("HttpManager"); }
HttpManager* HttpManager::Existing() { return PersistentComponent<HttpManager>::Existing(); }

// Forget is called here and in OnDestroy, so it can run twice for the same object.
HttpManager::~HttpManager() { PersistentComponent<HttpManager>::Forget(this); }

void HttpManager::OnDestroy() { PersistentComponent<HttpManager>::Forget(this); }

// Works once; further calls return at once until Dispose lowers the flag. An empty baseUrl leaves
// the address that HttpUrl already has, though the login transmitter still receives the empty
// text.
void HttpManager::Init(const std::string& baseUrl, IProtocolVerify* verify) {
  if (initialised_) return;
  if (!baseUrl.empty()) HttpUrl::BaseUrl() = baseUrl;
  HttpUrl::BuildUrls();
  verify_ = verify;
  HttpNetAcion::RegisterDefaults();
  initialised_ = true;
  loginTransmitter_ = CreateTransmotter<LoginTransmitter>(baseUrl);
  loginTransmitter_->InitProtocol();
}

namespace {
// Three protocols insist on their own request type. A dynamic_cast of null gives null, so a null
// request is refused for them, while for any other id it passes.
bool Accepted(int protocolId, const IRequesData* request) {
  switch (static_cast<HttpProtocolType>(protocolId)) {
    case HttpProtocolType::UpLoadPlayerData: return dynamic_cast<const RequestSendGameData*>(request) != nullptr;
    case HttpProtocolType::Version: return dynamic_cast<const RequestList*>(request) != nullptr;
    case HttpProtocolType::CutoverLogin: return dynamic_cast<const CutoverLoginData*>(request) != nullptr;
    default: return true;
  }
}
std::string RecordName(const IRequesData* request) {
  return request ? request->ToJson().dump() : std::string("null");
}
}  // namespace

void HttpManager::Send(int protocolId, const IRequesData* request) {
  const std::string url = HttpUrl::GetUrl(protocolId);
  if (url.empty()) {
    CLog::Warning("NetHtpp:协议号[" + std::to_string(protocolId) + "]对应的URL为空");
    return;
  }
  // One yes is enough. Without a verifier, Accepted decides alone.
  const bool ok = (verify_ && verify_->VerifyProtocolByRequestData(protocolId, request)) || Accepted(protocolId, request);
  if (!ok) {
    CLog::Warning("NetHtpp:[" + RecordName(request) + "]请求数据不合法协议号[" + std::to_string(protocolId) + "]的规则");
    return;
  }
  CLog::NetLog("Send:[" + std::to_string(protocolId) + "] URL[" + url + "]");
  engine::Ref<HttpManager> self(this);
  // The reply may come after this component is gone, so the callback tests its Ref instead of
  // capturing a bare this.
  auto callBack = [self, protocolId](int code, GameFrameworkEventArgs* args) {
    if (self) self.Get()->OnResponse(protocolId, code, args);
  };
  nlohmann::ordered_json body = request ? request->ToJson() : nlohmann::ordered_json();
  if (auto* web = WebRequestManager::Instance()) web->AddWebRequest(url, body, callBack, std::any(protocolId));
}

void HttpManager::OnResponse(int protocolId, int code, GameFrameworkEventArgs* args) {
  // The manager passes -1 where a transmitter passes its Id; CreateTransmotter never gives a
  // negative one, so the two can't be confused.
  HttpResponse::Handle(-1, protocolId, code, args, [protocolId](const std::string& text) {
    const auto* list = HttpNetAcion::Handlers(protocolId);
    if (!list) {
      CLog::Warning("NetHtpp:协议号" + std::to_string(protocolId) + " 没有找到相应的处理函数了");
      return;
    }
    const auto handlers = *list;  // a handler may change the lists
    for (const auto& h : handlers)
      if (h) h(text);
  });
}

void HttpManager::RequestServerTime() {
  if (loginTransmitter_) loginTransmitter_->RequestServerTime();
}

void HttpManager::UploadUserExtNet(const std::string& userExt) {
  if (!initialised_) {
    CLog::NetLog("请先初始化HttpManager");
    return;
  }
  if (userExt.empty()) {
    CLog::Log("字段不能为空");
    return;
  }
  // Used without a null test, because a finished Init has created the transmitter whenever
  // initialised_ is true.
  loginTransmitter_->UploadUserExtNet(userExt);
}

void HttpManager::QueueUploadPlayerData(const std::string& dataKey, const std::string& json) {
  if (loginTransmitter_) loginTransmitter_->QueueUploadPlayerData(dataKey, json);
}

void HttpManager::UpLoadPlayerData(const std::map<std::string, std::string>& datas) {
  if (loginTransmitter_) loginTransmitter_->UpLoadPlayerData(datas);
}

void HttpManager::RequestPlayerData(const std::vector<std::string>& keys) {
  if (loginTransmitter_) loginTransmitter_->RequestPlayerData(keys);
}

void HttpManager::RequestAllDataVersions() {
  if (loginTransmitter_) loginTransmitter_->RequestAllDataVersions();
}

void HttpManager::RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId,
                                          std::int64_t guestUid) {
  if (loginTransmitter_) loginTransmitter_->RequestCutoverLoginData(userId, guestUserId, guestUid);
}

// The pointer is borrowed from the map and null for an unknown id; don't keep it past Dispose,
// which empties the map.
BaseHttpNetTransmitter* HttpManager::GetTransmotter(int id) const {
  auto it = transmitters_.find(id);
  return it == transmitters_.end() ? nullptr : it->second.get();
}

// Lowering the flag lets a later Init build the URLs, the default handlers and a new login
// transmitter again.
void HttpManager::Dispose() {
  HttpUrl::ClearUrls();
  HttpNetAcion::Clear();
  transmitters_.clear();
  initialised_ = false;
}

// The copied map shares ownership, so a transmitter dropped during the loop stays alive and still
// gets its step; one added meanwhile waits for the next call.
void HttpManager::Update() {
  const auto list = transmitters_;  // an update may add or drop transmitters
  for (const auto& [id, t] : list) t->Update();
}

}  // namespace GameFramework
