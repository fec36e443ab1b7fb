#pragma once
// One chat: its requests in flight, polled until each completes or fails.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/ai/AIChatConfig.h"
#include "net/ai/AIChatRequest.h"

namespace GameFramework::AI {

class AIChat {
 public:
  // Questions go to the service the settings name (none: every question
  // answers with the coloured error text).
  explicit AIChat(const AIChatConfig* config = nullptr) : config_(config) {}
  ~AIChat() { Dispose(); }
  // Posts the question as the user's message; the first answer, or the
  // coloured error text, reaches the callback at a later poll.
  void Ask(const std::string& question, std::function<void(const std::string&)> callBack);
  // Keeps a request until a poll sees it end.
  void Track(std::unique_ptr<AIChatRequest> request);
  // Each ended request reaches its callback once and is dropped.
  void UpdateRequests();
  void Dispose();
  bool isDisposed() const { return m_isDisposed; }
  size_t requestCount() const { return requests.size(); }

 private:
  bool m_isDisposed = false;
  std::map<int, std::unique_ptr<AIChatRequest>> requests;
  std::vector<int> finishedIds;
  const AIChatConfig* config_;
  int nextId_ = 0;
  bool warnedPlainHttp_ = false;
};

}  // namespace GameFramework::AI
