#pragma once
// Copies every engine log message into batches and posts them as JSON to the
// log-collection endpoint, at most one batch per second of game time. Keeps a
// bounded number of failed batches for resending and switches itself off
// when the collector keeps failing. A component on the persistent engine
// object "RemoteLogManager"; it runs only once some code asks for it.

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"

namespace engine {
class WebRequest;
}

namespace GameFramework {

struct MsgLogData {
  std::string time;  // "yyyy-MM-dd HH:mm:ss", local clock
  std::string appver;
  std::string pkg;
  std::string dev_id;
  std::string message;
  std::string zanth_id;
  int seq = 0;
};

// The collector's answer; code "0" means the batch was accepted.
struct LogCollectReply {
  std::string code;
  std::string msg;
  // False for a body that is not a JSON object.
  static bool TryParse(const std::string& body, LogCollectReply& reply);
};

class RemoteLogManager : public engine::Behaviour {
 public:
  static constexpr int kMaxPending = 50;   // refused while more than this wait
  static constexpr int kMaxFailed = 20;
  static constexpr int kMaxInFlight = 20;
  static constexpr float kStopWindow = 30.f;

  static RemoteLogManager* Instance();

  bool IsActive = false;

  // The endpoint: the collector host of FrameworkSettings + "/api/logs/collect".
  std::string Endpoint() const;
  int PendingCount();
  int FailedCount() const { return static_cast<int>(failedBatches_.size()); }
  int InFlightCount() const { return static_cast<int>(inFlight_.size()); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Entry of the engine's log stream (any thread).
  void OnLogMessage(const std::string& condition, const std::string& stackTrace, engine::LogType type);

 private:
  void AddMessage(const std::string& text);
  void TryActivate();
  void SendStep();
  void CheckStop();
  std::string BuildBatch();
  void PostBatch(const std::string& text);
  void PollPosts();
  void OnPostDone(engine::WebRequest& req, const std::string& text);

  bool activated_ = false;
  std::string appVersion_, packageName_, deviceId_, zanthId_;
  std::mutex lock_;
  std::vector<MsgLogData> pendingMessages_;
  int seq_ = 0;
  std::deque<std::string> failedBatches_;
  float nextSendTime_ = 0;
  float sendInterval_ = 1.f;
  bool failing_ = false;
  float stopTime_ = 0;
  int listenerId_ = -1;
  // The log stream reaches the uploader through this: a line another thread
  // delivers while the uploader goes finds it gone instead of freed.
  struct Sink {
    std::mutex lock;
    RemoteLogManager* owner = nullptr;
  };
  std::shared_ptr<Sink> sink_;
  struct Post {
    std::unique_ptr<engine::WebRequest> request;
    std::string text;
  };
  std::vector<Post> inFlight_;
};

}  // namespace GameFramework
