/*
 * Performs a transfer with the engine's WebRequest and polls for its end once per frame. Both
 * Request forms go through Send, which clears the last reply and collects the new one in body_
 * through a sink. Update then releases the request, reports the exchange and raises either
 * complete or error. The request is released before the handlers run, because they may reset this
 * helper or send again.
 */
#include "net/web/WebRequestAgentHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "framework/CLog.h"
#include "net/base/NetSettings.h"
#include "net/web/NetReport.h"

namespace GameFramework {

// Keeps the object alive across scene loads, so that a transfer does not end with its scene.
void WebRequestAgentHelperBase::Awake() { engine::Object::DontDestroyOnLoad(&gameObject()); }

// Defined here, where WebRequest is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
EngineWebRequestAgentHelper::EngineWebRequestAgentHelper() = default;
EngineWebRequestAgentHelper::~EngineWebRequestAgentHelper() = default;

void EngineWebRequestAgentHelper::Request(const std::string& uri, const std::optional<HeaderMap>& headers) {
  // Without both handlers the outcome could not be delivered, so nothing is sent.
  if (complete_.Empty() || error_.Empty()) {
    CLog::Error("Web request agent helper handler is invalid.");
    return;
  }
  Send(engine::WebRequest::Get(uri), headers);
}

void EngineWebRequestAgentHelper::Request(const std::string& uri, const ByteArray& postData,
                                          const std::optional<HeaderMap>& headers) {
  if (complete_.Empty() || error_.Empty()) return;
  auto request = std::make_unique<engine::WebRequest>(uri, engine::WebRequest::kPost);
  request->SetUploadData(std::string(postData.begin(), postData.end()));
  Send(std::move(request), headers);
}

void EngineWebRequestAgentHelper::Send(std::unique_ptr<engine::WebRequest> request,
                                       const std::optional<HeaderMap>& headers) {
  // Replacing the pointer destroys a previous request, so a helper has at most one.
  request_ = std::move(request);
  body_.clear();
  tooLarge_ = false;
  // Set before the caller's headers, which follow in the map's order.
  request_->SetRequestHeader("Content-Type", "application/json;charset=UTF-8");
  if (headers)
    for (const auto& [name, value] : *headers) request_->SetRequestHeader(name, value);
  // The reply is kept here, up to the limit: a larger one stops the transfer.
  const std::uint64_t limit = NetSettings::Instance().webReplyLimitBytes;
  request_->SetBodySink([this, limit](const char* data, std::size_t n) {
    // The chunk is checked before it is stored, so body_ never exceeds the limit. With a limit of
    // 100 and 90 bytes held, 10 more are accepted and 11 are refused whole.
    if (body_.size() + n > limit) {
      tooLarge_ = true;
      return false;
    }
    body_.insert(body_.end(), data, data + n);
    return true;
  });
  sentAt_ = engine::Time::RealtimeSinceStartup();
  request_->SendWebRequest();
}

void EngineWebRequestAgentHelper::Update() {
  if (!request_ || !request_->IsDone()) return;
  const int elapsedMs = static_cast<int>((engine::Time::RealtimeSinceStartup() - sentAt_) * 1000.0f);
  // Address, result and error text are taken out before the request is destroyed.
  const std::string url = request_->Url();
  const auto result = request_->Result();
  if (tooLarge_ || result != engine::WebRequestResult::Success) {
    std::string error = request_->Error();
    // Code 2 marks a protocol error and 1 the other failures. An oversized reply gets 1 and its
    // own text, whatever result the stopped transfer gave.
    int code = result == engine::WebRequestResult::ProtocolError ? 2 : 1;
    if (tooLarge_) {
      error = "Reply larger than " + std::to_string(NetSettings::Instance().webReplyLimitBytes) + " bytes";
      code = 1;
    }
    // The request is finished with here; a handler may reset or reuse us.
    request_.reset();
    NetReport::GameNetInfo(0, url, "0", code, error, elapsedMs);
    auto e = WebRequestAgentHelperErrorEventArgs::Create(error);
    error_.Invoke(*e);
    e->Clear();
    return;
  }
  request_.reset();
  NetReport::GameNetInfo(0, url, "1", 0, "", elapsedMs);
  // Moves the bytes into the event, so a handler that resets the helper does not touch them.
  auto e = WebRequestAgentHelperCompleteEventArgs::Create(std::move(body_));
  // A moved-from vector has no specified content; clearing makes it empty for certain.
  body_.clear();
  complete_.Invoke(*e);
  e->Clear();
}

void EngineWebRequestAgentHelper::Reset() {
  request_.reset();  // aborts a transfer still running
  body_.clear();
  tooLarge_ = false;
}

void EngineWebRequestAgentHelper::Dispose() {
  // The flag makes a repeated call do nothing.
  if (disposed_) return;
  disposed_ = true;
  request_.reset();
}

void EngineWebRequestAgentHelper::Shutdown() {
  CLog::Log("摧毁下载辅助器");
  Dispose();
  if (IsAttached()) engine::Object::Destroy(&gameObject());
}

}  // namespace GameFramework
