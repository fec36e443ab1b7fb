/*
 * Follows one web request to its end and extracts the answer. Check must return 1 before CallBack
 * is used, because that is when the reply text is stored.
 */
#include "net/ai/AIChatRequest.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/JsonDepth.h"
#include "engine/core/Debug.h"
#include "net/ai/AIRecords.h"

namespace GameFramework::AI {

std::string FirstChoiceContent(const std::string& reply) {
  // Depth is tested before parsing, so a deeply nested reply is refused without being walked.
  if (engine::JsonDepth::TooDeep(reply)) throw std::runtime_error("reply nested too deep");
  const auto data = nlohmann::json::parse(reply).get<AIRespondData>();
  if (data.choices.empty()) throw std::out_of_range("choices is empty");
  return data.choices.front().message.content;
}

int AIChatRequest::Check() {
  if (!m_webRequest) return 2;
  const auto result = m_webRequest->Result();
  // Errors are tested before IsDone, so a failed request is not taken for a completed one.
  if (result == engine::WebRequestResult::ConnectionError || result == engine::WebRequestResult::ProtocolError) {
    if (m_callBack) m_callBack("<color=#FF0500>[AI:]错误[" + m_webRequest->Error() + "]</color>");
    return 2;
  }
  if (!m_webRequest->IsDone()) return 0;
  responseText = m_webRequest->DownloadText();
  return 1;
}

void AIChatRequest::CallBack() {
  try {
    const std::string content = FirstChoiceContent(responseText);
    if (m_callBack) m_callBack(content);
  } catch (const std::exception& e) {
    // Exceptions thrown by the callback itself also end here.
    engine::Debug::LogWarning(std::string("解析服务器数据错误：") + e.what());
  }
}

void AIChatRequest::Dispose() {
  // The callback is cleared before the abort, so nothing can reach the caller through it
  // afterwards. A second Dispose finds no request and does nothing.
  m_callBack = nullptr;
  if (m_webRequest && !m_webRequest->IsDone()) m_webRequest->Abort();
  m_webRequest.reset();
}

}  // namespace GameFramework::AI
