/*
 * Keeps one manager component reachable through a static pointer, whichever comes first:
 * Instance(), which finds or builds the object by name, or Awake() of a component placed in a
 * scene. Both mark the object to survive scene loads. s_started is set in Awake(), so a component
 * that awakes later and is not s_instance gets its object destroyed.
 */
#include "net/ai/AIMgr.h"

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace GameFramework::AI {

AIChatConfig AIChatConfig::FromEnvironment() {
  AIChatConfig c;
  if (const char* host = std::getenv(kHostVariable)) c.host = host;
  if (const char* key = std::getenv(kKeyVariable)) c.ApiKey = key;
  return c;
}

AIMgr* AIMgr::Instance() {
  if (s_instance) return s_instance;
  engine::GameObject* go = engine::GameObject::Find("AIMgr");
  if (!go) go = engine::GameObject::Create("AIMgr");
  AIMgr* mgr = go->GetComponent<AIMgr>();
  if (!mgr) mgr = go->AddComponent<AIMgr>();
  s_instance = mgr;
  engine::Object::DontDestroyOnLoad(go);
  return s_instance;
}

AIMgr::~AIMgr() {
  // A destroyed duplicate is not s_instance, so it leaves the registered one alone.
  if (s_instance == this) {
    s_instance = nullptr;
    s_started = false;
  }
}

void AIMgr::Awake() {
  if (s_started && s_instance != this) {
    engine::Debug::LogWarning("场景里面有多个AIMgr，删除后创建的一个");
    // At the end of this frame: the object is still being built around us.
    engine::Object::Destroy(&gameObject());
    return;
  }
  s_started = true;
  s_instance = this;
  engine::Object::DontDestroyOnLoad(&gameObject());
}

void AIMgr::Update() {
  for (auto& chat : chats)
    if (!chat->isDisposed()) chat->UpdateRequests();
}

AIChat* AIMgr::CreateAIChat() {
  chats.push_back(std::make_unique<AIChat>(&config));
  return chats.back().get();
}

}  // namespace GameFramework::AI
