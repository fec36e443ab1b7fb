#pragma once
// One chat-completion request in flight: watches its web request and turns
// the service's reply into the text of the first answer.

#include <functional>
#include <memory>
#include <string>

#include "engine/net/WebRequest.h"

namespace GameFramework::AI {

class AIChatRequest {
 public:
  AIChatRequest(int id, std::unique_ptr<engine::WebRequest> request, std::function<void(const std::string&)> callBack)
      : m_id(id), m_webRequest(std::move(request)), m_callBack(std::move(callBack)) {}
  ~AIChatRequest() { Dispose(); }

  // 0 running, 1 completed (the reply text is kept), 2 failed (the caller
  // got the coloured error text).
  int Check();
  // Hands the first choice's content to the callback; an unreadable reply
  // only logs.
  void CallBack();
  void Dispose();
  int id() const { return m_id; }

 private:
  int m_id;
  std::unique_ptr<engine::WebRequest> m_webRequest;
  std::function<void(const std::string&)> m_callBack;
  std::string responseText;
};

// The first answer of a chat-completions reply; throws when there is none.
std::string FirstChoiceContent(const std::string& reply);

}  // namespace GameFramework::AI
