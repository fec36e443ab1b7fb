#include "framework/GameFrameWorkMono.h"

#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "framework/CLog.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/files/FileManager.h"
#include "framework/settings/FrameworkSettings.h"
#include "framework/ciphers/XXTEAHelper.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
engine::Ref<GameFrameWorkMono>& Cached() {
  static engine::Ref<GameFrameWorkMono> ref;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("GameFrameWorkMono", [] { Cached().Reset(); });
  return ref;
}
}  // namespace

const char* PauseSourceName(PauseSource source) {
  switch (source) {
    case PauseSource::AppFocus: return "AppFocus";
    case PauseSource::AppPause: return "AppPause";
    case PauseSource::ActiveTriggerPause: return "ActiveTriggerPause";
  }
  return "?";
}

GameFrameWorkMono::~GameFrameWorkMono() = default;

GameFrameWorkMono* GameFrameWorkMono::Instance() {
  auto& ref = Cached();
  if (ref) return ref.Get();
  engine::GameObject* go = engine::GameObject::Find("GameFrameWorkMono");
  if (!go) go = engine::GameObject::Create("GameFrameWorkMono");
  engine::Object::DontDestroyOnLoad(go);
  GameFrameWorkMono* mono = go->GetComponent<GameFrameWorkMono>();
  if (!mono) mono = go->AddComponent<GameFrameWorkMono>();
  ref = engine::Ref<GameFrameWorkMono>(mono);
  return mono;
}

void GameFrameWorkMono::Init() {
  engine::Debug::Log("初始化GameFrameWorkMono");
  Instance()->initialized_ = true;
  CLog::SetMainThread(std::this_thread::get_id());
}

void GameFrameWorkMono::SetPause(bool pause, PauseSource source) {
  if (pause) {
    if (state_ == PauseState::Normal) {
      state_ = PauseState::Pause;
      source_ = source;
      MsgDispatcher::SendMessage(GlobalEventType::NewGamePause, {true, source});
    } else if (source > source_) {
      source_ = source;
    }
    return;
  }
  if (state_ == PauseState::Normal || source < source_) return;
  if (source == source_) {
    CLog::FrameworkLog(std::string("GamePause：游戏继续  来源[") + PauseSourceName(source) + "]");
  } else {
    CLog::FrameworkLog(std::string("GamePause：被更高优先级来源解除暂停  来源[") + PauseSourceName(source) +
                       "]  当前状态来源[" + PauseSourceName(source_) + "]");
  }
  state_ = PauseState::Normal;
  MsgDispatcher::SendMessage(GlobalEventType::NewGamePause, {false, source_});
}

void GameFrameWorkMono::OnApplicationFocus(bool hasFocus) {
  if (!initialized_) return;
  if (hasFocus != focus_) {
    focus_ = hasFocus;
    MsgDispatcher::SendMessage(GlobalEventType::GameFocus, {hasFocus});
  }
  SetPause(!hasFocus, PauseSource::AppFocus);
}

void GameFrameWorkMono::OnApplicationPause(bool paused) {
  if (!initialized_) return;
  SetPause(paused, PauseSource::AppPause);
}

void GameFrameWorkMono::LoadDomainConfig() {
  GameFrameWorkMono* self = Instance();
  const std::string& url = FrameworkSettings::Instance().domainTableUrl;
  CLog::FrameworkLog("加载域名表：ReadDomainConfig");
  if (url.empty()) return;  // no location configured: the request could only fail
  self->domainRequest_ = engine::WebRequest::Get(url);
  engine::Ref<GameFrameWorkMono> weak(self);
  engine::WebRequest* req = self->domainRequest_.get();
  req->SendWebRequest()->OnCompleted([weak, req](engine::AsyncOperation&) {
    GameFrameWorkMono* mono = weak.Get();
    if (!mono || mono->domainRequest_.get() != req) return;
    // The request stays held until the next load: it is still completing here.
    engine::WebRequest* request = mono->domainRequest_.get();
    if (request->Result() != engine::WebRequestResult::Success) return;  // silent; the old table stays
    mono->AcceptDomainTable(request->DownloadData());
  });
}

void GameFrameWorkMono::AcceptDomainTable(const std::vector<std::uint8_t>& bytes) {
  try {
    const std::string& key = FrameworkSettings::Instance().domainTableKey;
    std::string text;
    if (key.empty()) {
      text = Tools::FileManager::Instance().DecryptString(bytes);
    } else {
      auto plain = Tools::XXTEAHelper::Decrypt(bytes, key);
      text.assign(plain.begin(), plain.end());
    }
    CLog::FrameworkLog("加载域名表成功");
    domains_ = DomainData::Parse(text);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("加载域名错误:") + e.what());
  }
}

std::string GameFrameWorkMono::GetDomain(const std::string& gameName, DType type, const std::string& businessName) {
  return Instance()->domains_.GetValue(gameName, type, businessName);
}


}  // namespace GameFramework
