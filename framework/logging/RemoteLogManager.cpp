/*
 * Collects engine log lines from whatever thread they arrive on and uploads them in JSON batches.
 * Awake hooks the log stream, OnLogMessage and AddMessage queue entries under lock_, and Update
 * does the rest on its own turn: it settles finished posts, activates once a device ID is known,
 * then sends a stored or fresh batch. OnPostDone stores the text of a refused batch while there is
 * room, and SendStep sends it again ahead of new lines. When that store is full a countdown
 * starts, at whose end CheckStop clears IsActive.
 */
#include "framework/logging/RemoteLogManager.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <random>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/JsonDepth.h"
#include "engine/net/WebRequest.h"
#include "framework/CLog.h"
#include "framework/LocalClock.h"
#include "framework/TimeHelper.h"
#include "framework/services/SdkServices.h"
#include "framework/settings/FrameworkSettings.h"

namespace GameFramework {
namespace {

engine::Ref<RemoteLogManager> g_instance;
const char* kPrefix = "Engine:";

const char* LogTypeName(engine::LogType t) {
  switch (t) {
    case engine::LogType::Error: return "Error";
    case engine::LogType::Assert: return "Assert";
    case engine::LogType::Warning: return "Warning";
    case engine::LogType::Log: return "Log";
    case engine::LogType::Exception: return "Exception";
  }
  return "Log";
}

std::string NowText() {
  LocalDateTime now = LocalClock::Now();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                now.Minute(), now.Second());
  return buf;
}

std::string Guid32() {
  static thread_local std::mt19937_64 gen{std::random_device{}()};
  char buf[33];
  // Two 16-digit hex halves and the terminator fill the 33 bytes exactly.
  std::snprintf(buf, sizeof buf, "%016llx%016llx", (unsigned long long)gen(), (unsigned long long)gen());
  return buf;
}

nlohmann::ordered_json ToJson(const MsgLogData& m) {
  nlohmann::ordered_json j;
  j["time"] = m.time;
  j["appver"] = m.appver;
  j["pkg"] = m.pkg;
  j["dev_id"] = m.dev_id;
  j["message"] = m.message;
  j["zanth_id"] = m.zanth_id;
  j["seq"] = m.seq;
  return j;
}

}  // namespace

RemoteLogManager* RemoteLogManager::Instance() {
  if (g_instance) return g_instance.Get();
  engine::GameObject* go = engine::GameObject::Find("RemoteLogManager");
  if (!go) go = engine::GameObject::Create("RemoteLogManager");
  RemoteLogManager* m = go->GetComponent<RemoteLogManager>();
  if (!m) m = go->AddComponent<RemoteLogManager>();
  engine::Object::DontDestroyOnLoad(go);
  g_instance = m;
  return m;
}

std::string RemoteLogManager::Endpoint() const {
  return FrameworkSettings::Instance().logCollectorHost + "/api/logs/collect";
}

int RemoteLogManager::PendingCount() {
  std::lock_guard<std::mutex> g(lock_);
  return static_cast<int>(pendingMessages_.size());
}

void RemoteLogManager::Awake() {
  g_instance = this;
  auto& sdk = SdkAppServices().Get();
  appVersion_ = sdk.GetVersionName();
  packageName_ = sdk.GetPackageName();
  zanthId_ = sdk.GetZanthId();
  // The listener is added once even if Awake runs again. It shares ownership of the Sink, not of
  // the manager, so it may outlive the component.
  if (listenerId_ < 0) {
    sink_ = std::make_shared<Sink>();
    sink_->owner = this;
    listenerId_ = engine::Debug::AddThreadedListener(
        [sink = sink_](const std::string& c, const std::string& st, engine::LogType t) {
          // Held through the whole delivery, so OnDestroy cannot clear owner until a running
          // OnLogMessage has returned.
          std::lock_guard<std::mutex> g(sink->lock);
          if (sink->owner) sink->owner->OnLogMessage(c, st, t);
        });
  }
}

void RemoteLogManager::OnDestroy() {
  if (listenerId_ >= 0) engine::Debug::RemoveThreadedListener(listenerId_);
  listenerId_ = -1;
  if (sink_) {
    // A delivery that took the listener before its removal may still come.
    std::lock_guard<std::mutex> g(sink_->lock);
    sink_->owner = nullptr;
  }
  for (auto& p : inFlight_) p.request->Abort();
  inFlight_.clear();
  if (g_instance.Get() == this) g_instance.Reset();
}

void RemoteLogManager::OnLogMessage(const std::string& condition, const std::string& stackTrace,
                                    engine::LogType type) {
  if (!CLog::IsShowLog()) return;
  AddMessage(std::string(kPrefix) + LogTypeName(type) + condition + "\n" + stackTrace + "\n");
}

void RemoteLogManager::AddMessage(const std::string& text) {
  std::lock_guard<std::mutex> g(lock_);
  // With 50 waiting, 50 > 50 is false and a 51st entry still goes in; after that, lines are
  // dropped until BuildBatch empties the queue. seq_ grows only for accepted lines, so a drop
  // leaves no gap in the numbers.
  if (static_cast<int>(pendingMessages_.size()) > kMaxPending) return;
  ++seq_;
  pendingMessages_.push_back(MsgLogData{NowText(), appVersion_, packageName_, deviceId_, text, zanthId_, seq_});
}

void RemoteLogManager::Update() {
  // Runs even while inactive, so that posts already sent are still settled.
  PollPosts();
  TryActivate();
  if (IsActive && CLog::IsShowLog()) {
    SendStep();
    CheckStop();
  }
}

// The Update that obtains the ID only stores it; the next one activates. Lines logged before then
// are queued with an empty dev_id. activated_ stays true after CheckStop, so a stopped uploader is
// not switched on again here.
void RemoteLogManager::TryActivate() {
  if (activated_) return;
  if (deviceId_.empty()) {
    std::string id = SdkAppServices()->GetDeviceId();
    // AddMessage reads deviceId_ under this lock from other threads. The lock ends with this
    // block, before the engine log calls below, because such a line can come back into AddMessage
    // and one thread cannot lock a std::mutex twice.
    std::lock_guard<std::mutex> g(lock_);
    deviceId_ = id;
    return;
  }
  engine::Debug::Log("获取到设备ID，激活远端日志");
  IsActive = true;
  activated_ = true;
  engine::Debug::Log("远端日志工具初始化信息appVer=" + appVersion_ + " pkg=" + packageName_ + " zanth_id=" + zanthId_ +
                     " 设备ID=" + deviceId_);
}

void RemoteLogManager::SendStep() {
  if (InFlightCount() > kMaxInFlight) {
    engine::Debug::LogWarning("远程日志：发送数据过多");
    return;
  }
  float now = engine::Time::GameTime();
  if (now < nextSendTime_) return;
  // Moved on before looking for work, so an empty queue is also checked just once per
  // sendInterval_.
  nextSendTime_ = now + sendInterval_;
  std::string text;
  if (!failedBatches_.empty()) {
    text = std::move(failedBatches_.front());
    failedBatches_.pop_front();
  } else if (PendingCount() > 0) {
    text = BuildBatch();
  } else {
    return;
  }
  PostBatch(text);
}

void RemoteLogManager::CheckStop() {
  if (failing_ && engine::Time::GameTime() > stopTime_) {
    engine::Debug::LogWarning("远程日志:发送消息失败次数过多，停止远程日志模块");
    IsActive = false;
  }
}

std::string RemoteLogManager::BuildBatch() {
  std::vector<MsgLogData> data;
  {
    // Swapping keeps the lock short: the JSON is built without holding up threads that log.
    std::lock_guard<std::mutex> g(lock_);
    data.swap(pendingMessages_);
  }
  nlohmann::ordered_json j;
  // The id becomes part of the stored text, so a resent batch carries the same uuid as its first
  // try.
  j["uuid"] = Guid32() + std::to_string(TimeHelper::ToTimestampLong(LocalClock::Now()));
  j["data"] = nlohmann::ordered_json::array();
  for (const auto& m : data) j["data"].push_back(ToJson(m));
  // Log text may hold broken UTF-8; the replace handler substitutes such bytes where the default
  // handler would throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void RemoteLogManager::PostBatch(const std::string& text) {
  auto req = engine::WebRequest::Post(Endpoint(), text, "application/json");
  req->SendWebRequest();
  inFlight_.push_back(Post{std::move(req), text});
}

void RemoteLogManager::PollPosts() {
  for (size_t i = 0; i < inFlight_.size();) {
    if (!inFlight_[i].request->IsDone()) {
      ++i;
      continue;
    }
    // Taken out of the list before it is handled; after the erase, i already stands at the next
    // post.
    Post post = std::move(inFlight_[i]);
    inFlight_.erase(inFlight_.begin() + static_cast<long>(i));
    OnPostDone(*post.request, post.text);
  }
}

bool LogCollectReply::TryParse(const std::string& body, LogCollectReply& reply) {
  // Accepts a string or another JSON value: "0" and 0 both yield "0". A missing key gives an empty
  // string; the contains test must come first because operator[] on a const json needs the key to
  // exist.
  auto text = [](const nlohmann::json& j, const char* key) {
    if (!j.contains(key)) return std::string();
    return j[key].is_string() ? j[key].get<std::string>() : j[key].dump();
  };
  try {
    if (engine::JsonDepth::TooDeep(body)) return false;  // nested too deep to copy safely
    auto j = nlohmann::json::parse(body);
    if (!j.is_object()) return false;
    reply = LogCollectReply{text(j, "code"), text(j, "msg")};
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void RemoteLogManager::OnPostDone(engine::WebRequest& req, const std::string& text) {
  LogCollectReply reply;
  if (req.Result() == engine::WebRequestResult::Success) {
    std::string body = req.DownloadText();
    if (!LogCollectReply::TryParse(body, reply)) {
      reply = LogCollectReply{"9999", "结果发送错误"};
      engine::Debug::LogError("远程日志：解析回执错误：" + body);
    }
  }
  // A transport error (empty reply) goes down the failure branch too.
  if (reply.code == "0") {
    failing_ = false;
    return;
  }
  if (!req.Error().empty()) engine::Debug::LogError("远程日志：发送失败Error:" + req.Error());
  // Up to 20 texts are kept; with the store full, this batch is dropped. The first such drop
  // starts the countdown: at game time 100, stopTime_ becomes 130, and later drops do not push it
  // back. Only an accepted batch clears failing_.
  if (static_cast<int>(failedBatches_.size()) < kMaxFailed) {
    failedBatches_.push_back(text);
  } else if (!failing_) {
    failing_ = true;
    stopTime_ = engine::Time::GameTime() + kStopWindow;
    engine::Debug::LogError("远程日志：已经超过最大失败存储容量");
  }
}

}  // namespace GameFramework
