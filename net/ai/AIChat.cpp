/*
 * Sends each question as a web request and keeps it in a map by id until UpdateRequests, which the
 * owner must keep calling, sees it end. Failures are reported inside the request's Check,
 * successes through its CallBack.
 */
#include "net/ai/AIChat.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "net/ai/AIRecords.h"

namespace GameFramework::AI {

void AIChat::Ask(const std::string& question, std::function<void(const std::string&)> callBack) {
  if (m_isDisposed) return;
  const std::string url = config_ ? config_->Url() : std::string();
  if (url.empty()) {
    engine::Debug::LogWarning(std::string("AIChat: no chat service is set (") + AIChatConfig::kHostVariable + ")");
    // Without an address the error text arrives before Ask returns, not at a later poll.
    if (callBack) callBack("<color=#FF0500>[AI:]错误[no chat service]</color>");
    return;
  }
  const AIPostData body{{MessagesData{"user", question}}};
  auto request = engine::WebRequest::Post(url, nlohmann::json(body).dump(), "application/json");
  request->SetTimeout(config_->Timeout);
  // The key travels only encrypted; a plain address (the loopback server) gets none.
  if (url.rfind("https://", 0) == 0) {
    if (!config_->ApiKey.empty()) request->SetRequestHeader("api-key", config_->ApiKey);
  } else if (!config_->ApiKey.empty() && !warnedPlainHttp_) {
    warnedPlainHttp_ = true;
    engine::Debug::LogWarning("AIChat: the chat service address is not HTTPS; the key is not sent");
  }
  request->SendWebRequest();
  const int id = ++nextId_;
  Track(std::make_unique<AIChatRequest>(id, std::move(request), std::move(callBack)));
}

void AIChat::Track(std::unique_ptr<AIChatRequest> request) {
  if (!request) return;
  // The id is read first because the move on the next line empties the pointer.
  const int id = request->id();
  requests[id] = std::move(request);
}

void AIChat::UpdateRequests() {
  for (auto& [id, request] : requests) {
    const int state = request->Check();
    if (state == 0) continue;
    // Ids are gathered and erased after the loop, since erasing the current element would
    // invalidate the iterator. State 2 needs no CallBack: Check has already delivered the error.
    finishedIds.push_back(id);
    if (state == 1) request->CallBack();
  }
  for (int id : finishedIds) requests.erase(id);
  finishedIds.clear();
}

void AIChat::Dispose() {
  for (auto& [id, request] : requests) request->Dispose();
  requests.clear();
  // Later questions are dropped without a callback.
  m_isDisposed = true;
}

}  // namespace GameFramework::AI
