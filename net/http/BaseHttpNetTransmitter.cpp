/*
 * Sends a request to the URL registered for its protocol id and hands the reply's text to the
 * handler of the same id. Replies come back through a weak pointer, so an object not owned by a
 * shared_ptr would never receive one.
 */
#include "net/http/BaseHttpNetTransmitter.h"

#include "framework/CLog.h"
#include "net/http/HttpResponse.h"
#include "net/web/WebRequestManager.h"

namespace GameFramework {

namespace {
std::string Tag(int id) { return "[" + std::to_string(id) + "]"; }
}  // namespace

void BaseHttpNetTransmitter::Dispose() {
  urls_.clear();
  handlers_.clear();
  disposed_ = true;
}

std::string BaseHttpNetTransmitter::UrlOf(int protocolId) const {
  auto it = urls_.find(protocolId);
  return it == urls_.end() ? std::string() : it->second;
}

// The first registration wins: an id already in either table is refused and both entries stay as
// they were.
void BaseHttpNetTransmitter::AddHttpProtocol(int protocolId, const std::string& url, Handler handler) {
  if (urls_.count(protocolId) || handlers_.count(protocolId)) {
    CLog::NetLog(Tag(Id) + "添加协议失败，重复的协议ID[" + std::to_string(protocolId) + "]");
    return;
  }
  urls_[protocolId] = url;
  handlers_[protocolId] = std::move(handler);
}

void BaseHttpNetTransmitter::Send(int protocolId, const IRequesData* request) {
  if (disposed_) {
    CLog::NetLog("http发射器" + Tag(Id) + "已经摧毁");
    return;
  }
  auto it = urls_.find(protocolId);
  if (it == urls_.end()) {
    CLog::NetLog(Tag(Id) + "未找到协议号[" + std::to_string(protocolId) + "] 的地址URL");
    return;
  }
  if (it->second.empty()) {
    CLog::NetLog(Tag(Id) + "协议号[" + std::to_string(protocolId) + "]的地址为空");
    return;
  }
  CLog::NetLog(Tag(Id) + "Send:[" + std::to_string(protocolId) + "] URL[" + it->second + "]");
  std::weak_ptr<BaseHttpNetTransmitter> self = weak_from_this();
  // Pending requests don't keep the transmitter alive. If it is gone the reply is dropped; if it
  // still exists but was disposed, OnResponse stops it. While OnResponse runs, t holds the object.
  auto callBack = [self, protocolId](int code, GameFrameworkEventArgs* args) {
    if (auto t = self.lock()) t->OnResponse(protocolId, code, args);
  };
  // The request is turned into JSON here and isn't kept for the reply, so the caller may destroy
  // it once Send returns.
  nlohmann::ordered_json body = request ? request->ToJson() : nlohmann::ordered_json();
  if (auto* web = WebRequestManager::Instance()) web->AddWebRequest(it->second, body, callBack, std::any(protocolId));
}

void BaseHttpNetTransmitter::OnResponse(int protocolId, int code, GameFrameworkEventArgs* args) {
  if (disposed_) {
    CLog::NetLog("http发射器" + Tag(Id) + "已经摧毁");
    return;
  }
  HttpResponse::Handle(Id, protocolId, code, args, [this, protocolId](const std::string& text) {
    auto it = handlers_.find(protocolId);
    if (it != handlers_.end() && it->second) {
      Handler h = it->second;  // a handler may dispose this transmitter
      h(text);
    }
  });
}

}  // namespace GameFramework
