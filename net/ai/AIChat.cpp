#include "net/ai/AIChat.h"

namespace GameFramework::AI {

void AIChat::Track(std::unique_ptr<AIChatRequest> request) {
  if (!request) return;
  const int id = request->id();
  requests[id] = std::move(request);
}

void AIChat::UpdateRequests() {
  for (auto& [id, request] : requests) {
    const int state = request->Check();
    if (state == 0) continue;
    finishedIds.push_back(id);
    if (state == 1) request->CallBack();
  }
  for (int id : finishedIds) requests.erase(id);
  finishedIds.clear();
}

void AIChat::Dispose() {
  for (auto& [id, request] : requests) request->Dispose();
  requests.clear();
  m_isDisposed = true;
}

}  // namespace GameFramework::AI
