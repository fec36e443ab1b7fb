#include "net/ai/AIChatRequest.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/JsonDepth.h"
#include "engine/core/Debug.h"

namespace GameFramework::AI {

std::string FirstChoiceContent(const std::string& reply) {
  if (engine::JsonDepth::TooDeep(reply)) throw std::runtime_error("reply nested too deep");
  const auto j = nlohmann::json::parse(reply);
  const auto& choices = j.at("choices");
  if (!choices.is_array() || choices.empty()) throw std::out_of_range("choices is empty");
  return choices.at(0).at("message").at("content").get<std::string>();
}

int AIChatRequest::Check() {
  if (!m_webRequest) return 2;
  const auto result = m_webRequest->Result();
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
    engine::Debug::LogWarning(std::string("解析服务器数据错误：") + e.what());
  }
}

void AIChatRequest::Dispose() {
  m_callBack = nullptr;
  if (m_webRequest && !m_webRequest->IsDone()) m_webRequest->Abort();
  m_webRequest.reset();
}

}  // namespace GameFramework::AI
