#pragma once
// One chat: its requests in flight, polled until each completes or fails.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/ai/AIChatRequest.h"

namespace GameFramework::AI {

class AIChat {
 public:
  ~AIChat() { Dispose(); }
  // Not wired to the service: no request is made and the callback is not called.
  void Ask(const std::string&, std::function<void(const std::string&)>) {}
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
};

}  // namespace GameFramework::AI
