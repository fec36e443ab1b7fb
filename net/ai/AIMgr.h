#pragma once
// Hands out chats and polls their requests every frame. One per app: a second
// component in a later scene removes its own object.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "net/ai/AIChat.h"
#include "net/ai/AIChatConfig.h"

namespace GameFramework::AI {

class AIMgr : public engine::Behaviour {
 public:
  static AIMgr* Instance();
  ~AIMgr() override;
  void Awake() override;
  void Update() override;

  AIChat* CreateAIChat();
  // The chat stays listed; dispose it to end its requests.
  void CloseChat(AIChat*) {}
  AIChatConfig config = AIChatConfig::FromEnvironment();
  size_t chatCount() const { return chats.size(); }

 private:
  std::vector<std::unique_ptr<AIChat>> chats;
  static inline AIMgr* s_instance = nullptr;
  static inline bool s_started = false;
};

}  // namespace GameFramework::AI
